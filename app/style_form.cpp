#include "app/style_form.h"

#include <QEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>

#include "app/form_column.h"
#include "app/literal_text.h"
#include "rant/rant_size.h"
#include "skin/skin_store.h"
#include "skin/widgets/skin_edit.h"
#include "skin/widgets/skin_font_scope.h"
#include "skin/widgets/skin_label.h"
#include "skin/widgets/skin_radio_group.h"

namespace vornaxel {

namespace {

// The classic column's stored sizes: a group of one row is 65 high, each further row 22.
constexpr int kGenderColumns = 2;
constexpr int kGroupOneRowHeight = 65;
constexpr int kGroupRowHeight = 22;
constexpr int kLabelHeight = 13;
constexpr int kEditHeight = 18;
// Room kept around a control scrolled into view, so its neighbours hint there is more.
constexpr int kViewMargin = 4;

int groupHeight(qsizetype choiceCount) {
  const auto rows = static_cast<int>((choiceCount + kGenderColumns - 1) / kGenderColumns);
  return kGroupOneRowHeight + (std::max(rows, 1) - 1) * kGroupRowHeight;
}

}  // namespace

StyleForm::StyleForm(QWidget* parent) : QScrollArea(parent) {
  setObjectName(QStringLiteral("styleForm"));
  // The window's skin is the background: no frame, nothing filled.
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(false);
  viewport()->setAutoFillBackground(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setWidgetResizable(false);
  // Tab goes straight to the questions, not to the area holding them.
  setFocusPolicy(Qt::NoFocus);
}

void StyleForm::setSkinStore(SkinStore* store) {
  if (store == store_) {
    return;
  }
  QObject::disconnect(storeConnection_);
  store_ = store;
  if (store != nullptr) {
    // Queued: every control takes up a reloaded skin first, and with it the heights the
    // layout reads.
    storeConnection_ = connect(store, &SkinStore::skinLoaded, this, &StyleForm::layOutContent,
                               Qt::QueuedConnection);
  }
  if (genderGroup_ != nullptr) {
    genderGroup_->setSkinStore(store);
  }
  for (const Prompt& prompt : std::as_const(prompts_)) {
    prompt.label->setSkinStore(store);
    prompt.edit->setSkinStore(store);
  }
  layOutContent();
}

void StyleForm::showStyle(const RantStyle& style) {
  delete takeWidget();
  genderGroup_ = nullptr;
  prompts_.clear();
  storedColumn_ = storedColumnFor(style);

  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("styleFormContent"));
  {
    // The controls start in the skin's fonts rather than in fonts the skin would replace.
    const SkinFontScope skinFonts(store_);
    if (style.gender) {
      genderGroup_ = new SkinRadioGroup(content);
      genderGroup_->setObjectName(QStringLiteral("genderGroup"));
      genderGroup_->setCaption(style.gender->label);
      genderGroup_->setColumns(kGenderColumns);
      // A style's choices read across, in the order its file gives them.
      genderGroup_->setOrder(SkinRadioGroup::Order::RowsFirst);
      genderGroup_->setItemIndex(0);
      QStringList labels;
      for (const GenderChoice& choice : style.gender->choices) {
        labels.push_back(withoutMnemonic(choice.label));
      }
      genderGroup_->resize(kColumnWidth, groupHeight(labels.size()));
      genderGroup_->setItems(labels);
      genderGroup_->setAccessibleName(style.gender->label);
      for (int i = 0; i < labels.size(); ++i) {
        genderGroup_->itemButton(i)->setAccessibleName(labels[i]);
      }
    }
    for (const StyleQuestion& question : style.questions) {
      Prompt prompt;
      prompt.key = question.key;
      prompt.label = new SkinLabel(content);
      prompt.label->setObjectName(QStringLiteral("answerLabel_") + question.key);
      prompt.label->setText(withoutMnemonic(question.label));
      // A label's text is the style's, shown as written.
      prompt.label->setTextFormat(Qt::PlainText);
      prompt.label->resize(kColumnWidth, kLabelHeight);
      prompt.edit = new SkinEdit(content);
      prompt.edit->setObjectName(QStringLiteral("answerEdit_") + question.key);
      prompt.edit->resize(kColumnWidth, kEditHeight);
      prompt.edit->setMaxLength(kMaxAnswerCharacters);
      prompt.edit->setPlaceholderText(question.example);
      prompt.edit->setAccessibleName(question.label);
      prompt.label->setBuddy(prompt.edit);
      prompts_.push_back(prompt);
    }
  }
  setWidget(content);
  // setWidget fills the content's background; the skin behind must show.
  content->setAutoFillBackground(false);
  if (genderGroup_ != nullptr) {
    genderGroup_->setSkinStore(store_);
  }
  for (const Prompt& prompt : std::as_const(prompts_)) {
    prompt.label->setSkinStore(store_);
    prompt.edit->setSkinStore(store_);
  }
  const QList<QWidget*> chain = focusChain();
  for (QWidget* stop : chain) {
    stop->installEventFilter(this);
  }
  for (qsizetype i = 1; i < chain.size(); ++i) {
    QWidget::setTabOrder(chain[i - 1], chain[i]);
  }
  layOutContent();
  verticalScrollBar()->setValue(0);
}

StyleAnswers StyleForm::answers() const {
  StyleAnswers answers;
  for (const Prompt& prompt : prompts_) {
    answers.byKey.insert(prompt.key, prompt.edit->text());
  }
  answers.genderChoice = genderGroup_ != nullptr ? genderGroup_->itemIndex() : -1;
  return answers;
}

void StyleForm::setAnswers(const StyleAnswers& answers) {
  for (const Prompt& prompt : std::as_const(prompts_)) {
    prompt.edit->setText(answers.byKey.value(prompt.key));
  }
  if (genderGroup_ != nullptr) {
    const bool chosen =
        answers.genderChoice >= 0 && answers.genderChoice < genderGroup_->items().size();
    genderGroup_->setItemIndex(chosen ? static_cast<int>(answers.genderChoice) : -1);
  }
}

void StyleForm::clearAnswers() {
  for (const Prompt& prompt : std::as_const(prompts_)) {
    prompt.edit->clear();
  }
}

QList<QWidget*> StyleForm::focusChain() const {
  QList<QWidget*> chain;
  if (genderGroup_ != nullptr) {
    for (int i = 0; i < genderGroup_->items().size(); ++i) {
      chain.push_back(genderGroup_->itemButton(i));
    }
  }
  for (const Prompt& prompt : prompts_) {
    chain.push_back(prompt.edit);
  }
  return chain;
}

int StyleForm::heldLabelHeight() const {
  // A skinned label is held at its face's height; the layout keeps that for a label of one line.
  const std::shared_ptr<const SkinData> skin = store_ ? store_->skin() : nullptr;
  const SkinControlDesc* section = skin && !prompts_.isEmpty()
                                       ? skin->findControl(prompts_.front().label->skinSection())
                                       : nullptr;
  if (section != nullptr &&
      (section->resizeMode == ResizeMode::Horizontal || section->resizeMode == ResizeMode::Fixed)) {
    return section->skinRect.height();
  }
  return kLabelHeight;
}

void StyleForm::layOutContent() {
  if (widget() == nullptr) {
    return;
  }
  ColumnMeasures measures;
  measures.groupHeight = genderGroup_ != nullptr ? genderGroup_->height() : 0;
  measures.oneLineLabelHeight = heldLabelHeight();
  measures.editHeight = prompts_.isEmpty() ? 0 : prompts_.front().edit->height();
  for (const Prompt& prompt : std::as_const(prompts_)) {
    SkinLabel* label = prompt.label;
    label->setWordWrap(false);
    int height = measures.oneLineLabelHeight;
    if (label->sizeHint().width() > kColumnWidth) {
      label->setWordWrap(true);
      height = std::max(height, label->heightForWidth(kColumnWidth));
    }
    measures.labelHeights.append(height);
  }
  const ColumnPlaces places = placeColumn(measures, storedColumn_);
  if (genderGroup_ != nullptr) {
    genderGroup_->setGeometry(kColumnLeft, 0, kColumnWidth, genderGroup_->height());
  }
  for (qsizetype i = 0; i < prompts_.size(); ++i) {
    const Prompt& prompt = prompts_[i];
    prompt.label->setFixedHeight(measures.labelHeights[i]);
    prompt.label->setGeometry(kColumnLeft, places.labelTops[i], kColumnWidth,
                              measures.labelHeights[i]);
    prompt.edit->setGeometry(kColumnLeft, places.editTops[i], kColumnWidth, prompt.edit->height());
  }
  contentHeight_ = places.height;
  fitContentToViewport();
}

void StyleForm::fitContentToViewport() {
  if (QWidget* content = widget(); content != nullptr) {
    content->resize(viewport()->width(), contentHeight_);
  }
}

void StyleForm::bringIntoView(QWidget* focused) {
  // An edit comes into view with its label, an item with its whole group.
  QRect area = focused->geometry();
  if (genderGroup_ != nullptr && focused->parentWidget() == genderGroup_) {
    area = genderGroup_->geometry();
  }
  for (const Prompt& prompt : std::as_const(prompts_)) {
    if (prompt.edit == focused) {
      area = prompt.label->geometry().united(prompt.edit->geometry());
    }
  }
  const QPoint centre = area.center();
  ensureVisible(centre.x(), centre.y(), area.width() / 2 + kViewMargin,
                area.height() / 2 + kViewMargin);
}

bool StyleForm::viewportEvent(QEvent* event) {
  // The content is always as wide as the viewport, which narrows when the scroll bar comes.
  if (event->type() == QEvent::Resize) {
    fitContentToViewport();
  }
  return QScrollArea::viewportEvent(event);
}

bool StyleForm::eventFilter(QObject* watched, QEvent* event) {
  // Focus may arrive from outside the form, by the window's tab order or a click, where the
  // scroll area's own following of Tab never sees it.
  if (event->type() == QEvent::FocusIn) {
    if (auto* stop = qobject_cast<QWidget*>(watched); stop != nullptr) {
      bringIntoView(stop);
    }
  }
  return QScrollArea::eventFilter(watched, event);
}

}  // namespace vornaxel
