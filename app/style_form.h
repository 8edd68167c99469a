#pragma once

#include <QList>
#include <QPointer>
#include <QScrollArea>

#include "rant/rant_style.h"
#include "rant/style_engine.h"

namespace vornaxel {

class SkinEdit;
class SkinLabel;
class SkinRadioGroup;
class SkinStore;
struct StoredColumn;

// The questions of one rant style in the skin's own controls, in the window's left column: the
// gender choice (when the style has one), then a label over an edit per question; the classic
// style's where the window always had them. The
// controls sit kColumnLeft pixels in from the form's left edge, the first at its top edge, so
// the form placed at the classic column's left and top lines them up with it. The skin behind
// shows through; a vertical scroll bar comes when the questions do not fit.
class StyleForm : public QScrollArea {
  Q_OBJECT

 public:
  static constexpr int kColumnLeft = 8;
  static constexpr int kColumnWidth = 153;

  explicit StyleForm(QWidget* parent = nullptr);

  // Controls built now and later take up this store's skin.
  void setSkinStore(SkinStore* store);
  // Replaces the controls with those `style` asks for: the first gender choice selected and
  // every answer empty.
  void showStyle(const RantStyle& style);

  // Every question's answer by key, and the chosen gender (-1 without a gender table).
  StyleAnswers answers() const;
  // Answers of keys the style does not ask are ignored; a question without one is emptied.
  void setAnswers(const StyleAnswers& answers);
  // Empties every answer; the gender choice stays.
  void clearAnswers();

  // The form's tab stops in order: the gender items, then the edits.
  QList<QWidget*> focusChain() const;

 protected:
  bool viewportEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Prompt {
    QString key;
    SkinLabel* label = nullptr;
    SkinEdit* edit = nullptr;
  };

  void layOutContent();
  void fitContentToViewport();
  void bringIntoView(QWidget* focused);
  int heldLabelHeight() const;

  QPointer<SkinStore> store_;
  QMetaObject::Connection storeConnection_;
  QWidget* content_ = nullptr;
  SkinRadioGroup* genderGroup_ = nullptr;
  QList<Prompt> prompts_;
  const StoredColumn* storedColumn_ = nullptr;
  int contentHeight_ = 0;
};

}  // namespace vornaxel
