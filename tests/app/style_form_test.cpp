#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <vector>

#include "app/style_form.h"
#include "rant/style_file.h"
#include "skin/embedded_skin.h"
#include "skin/skin_store.h"
#include "skin/widgets/skin_edit.h"
#include "skin/widgets/skin_label.h"
#include "skin/widgets/skin_radio_group.h"

using namespace vornaxel;

namespace {

struct Question {
  QString key;
  QString label;
  QString example;
};

// A style file asking `questions`, with a gender table of five choices (three rows in two
// columns) when `withGender`.
RantStyle readTestStyle(const std::vector<Question>& questions, bool withGender) {
  QString text = QStringLiteral("name = \"测试咆哮体\"\nlines = [\"");
  for (const Question& question : questions) {
    text += QStringLiteral("{%1}").arg(question.key);
  }
  text += QStringLiteral("\"]\n");
  if (withGender) {
    text += QStringLiteral(
        "[gender]\nlabel = \"您的性别\"\n"
        "choices = [{ label = \"男\", word = \"老子\" }, { label = \"女\", word = \"老娘\" },"
        " { label = \"保密\", word = \"本人\" }, { label = \"喵\", word = \"本喵\" },"
        " { label = \"汪\", word = \"本汪\" }]\n");
  }
  for (const Question& question : questions) {
    text += QStringLiteral("[[questions]]\nkey = \"%1\"\nlabel = \"%2\"\nexample = \"%3\"\n")
                .arg(question.key, question.label, question.example);
  }
  StyleReading reading = readStyle(text.toUtf8(), QStringLiteral("test.toml"));
  EXPECT_TRUE(reading.messages.isEmpty()) << reading.messages.join('\n').toStdString();
  return reading.style.value_or(RantStyle{});
}

// Questions q1, q2, ... with a gender table.
RantStyle numberedStyle(int count) {
  std::vector<Question> questions;
  for (int i = 1; i <= count; ++i) {
    questions.push_back({QStringLiteral("q%1").arg(i), QStringLiteral("第%1个问题").arg(i),
                         QStringLiteral("例子%1").arg(i)});
  }
  return readTestStyle(questions, /*withGender=*/true);
}

const std::vector<Question> kOvertime = {
    {"job", "您的职业", "程序员"},
    {"hours", "你第一次因为这份工作熬夜到凌晨是几点钟", "三"},
    {"boss", "老板的口头禅", "加油"},
};

// The form in a window of its own, at the size the window's left column gives it.
class StyleFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store = createWindowSkin(&host).store;
    ASSERT_FALSE(store->isEmpty());
    host.resize(400, 520);
    form = new StyleForm(&host);
    form->setGeometry(0, 64, 185, 440);
    form->setSkinStore(store);
  }

  void showActive() {
    host.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
  }

  SkinEdit* edit(const QString& key) const {
    return form->findChild<SkinEdit*>(QStringLiteral("answerEdit_") + key);
  }
  SkinLabel* label(const QString& key) const {
    return form->findChild<SkinLabel*>(QStringLiteral("answerLabel_") + key);
  }

  QWidget host;
  SkinStore* store = nullptr;
  StyleForm* form = nullptr;
};

TEST_F(StyleFormTest, ShowsEachQuestionAsASkinnedLabelOverItsEdit) {
  form->showStyle(readTestStyle(kOvertime, /*withGender=*/true));
  auto* group = form->findChild<SkinRadioGroup*>();
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(group->isSkinned());
  EXPECT_EQ(group->caption(), QStringLiteral("您的性别"));
  EXPECT_EQ(group->items(), QStringList({"男", "女", "保密", "喵", "汪"}));
  EXPECT_EQ(group->itemIndex(), 0);
  EXPECT_EQ(group->columns(), 2);
  // The group grows with its rows: every item whole, inside it, as tall as its text needs.
  for (int i = 0; i < group->items().size(); ++i) {
    QRadioButton* item = group->itemButton(i);
    EXPECT_TRUE(group->rect().contains(item->geometry())) << i;
    EXPECT_GE(item->height(), item->sizeHint().height()) << i;
  }

  int below = group->geometry().bottom();
  for (const Question& question : kOvertime) {
    SCOPED_TRACE(question.key.toStdString());
    SkinLabel* prompt = label(question.key);
    SkinEdit* box = edit(question.key);
    ASSERT_NE(prompt, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(prompt->isSkinned());
    EXPECT_TRUE(box->isSkinned());
    EXPECT_EQ(prompt->text(), question.label);
    EXPECT_EQ(prompt->buddy(), box);
    EXPECT_EQ(box->placeholderText(), question.example);
    EXPECT_EQ(box->accessibleName(), prompt->text());
    // The classic column: same left edge and width, every control below the one before.
    for (QWidget* control : {static_cast<QWidget*>(prompt), static_cast<QWidget*>(box)}) {
      EXPECT_EQ(control->x(), StyleForm::kColumnLeft);
      EXPECT_EQ(control->width(), StyleForm::kColumnWidth);
      EXPECT_GT(control->y(), below);
      below = control->geometry().bottom();
    }
  }
  // Too long for one line, the label wraps and grows instead of being cut.
  EXPECT_TRUE(label("hours")->wordWrap());
  EXPECT_GT(label("hours")->height(), label("job")->height());
  EXPECT_FALSE(label("job")->wordWrap());
  EXPECT_EQ(form->widget()->width(), form->viewport()->width());
}

TEST_F(StyleFormTest, ControlsTakeUpAStoreSetAfterTheStyle) {
  StyleForm late(&host);
  late.showStyle(readTestStyle(kOvertime, /*withGender=*/true));
  EXPECT_FALSE(late.findChild<SkinEdit*>()->isSkinned());
  late.setSkinStore(store);
  EXPECT_TRUE(late.findChild<SkinRadioGroup*>()->isSkinned());
  for (auto* box : late.findChildren<SkinEdit*>()) {
    EXPECT_TRUE(box->isSkinned()) << box->objectName().toStdString();
  }
  for (auto* prompt : late.findChildren<SkinLabel*>()) {
    EXPECT_TRUE(prompt->isSkinned()) << prompt->objectName().toStdString();
  }
}

TEST_F(StyleFormTest, AnswersTypedChosenAndSetRoundTrip) {
  form->showStyle(readTestStyle(kOvertime, /*withGender=*/true));
  showActive();
  QTest::keyClicks(edit("job"), QStringLiteral("tester"));
  QTest::keyClicks(edit("hours"), QStringLiteral("3"));
  // The second choice, by keyboard: Tab from the first item, then Space.
  const QList<QWidget*> chain = form->focusChain();
  chain[0]->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), chain[1]);
  QTest::keyClick(chain[1], Qt::Key_Space);

  StyleAnswers answers = form->answers();
  EXPECT_EQ(answers.genderChoice, 1);
  EXPECT_EQ(answers.byKey,
            (QHash<QString, QString>{{"job", "tester"}, {"hours", "3"}, {"boss", ""}}));

  StyleAnswers set;
  set.byKey = {{"job", QStringLiteral("程序员")},
               {"boss", QStringLiteral("加油")},
               {"salary", QStringLiteral("不问")}};
  set.genderChoice = 2;
  form->setAnswers(set);
  answers = form->answers();
  EXPECT_EQ(answers.genderChoice, 2);
  EXPECT_TRUE(qobject_cast<QRadioButton*>(chain[2])->isChecked());
  // A key the style does not ask is dropped; a question without an answer is emptied.
  EXPECT_EQ(answers.byKey,
            (QHash<QString, QString>{{"job", "程序员"}, {"hours", ""}, {"boss", "加油"}}));

  form->clearAnswers();
  answers = form->answers();
  EXPECT_EQ(answers.genderChoice, 2);
  EXPECT_EQ(answers.byKey, (QHash<QString, QString>{{"job", ""}, {"hours", ""}, {"boss", ""}}));
}

TEST_F(StyleFormTest, WithoutAGenderTableTheFormAsksNone) {
  form->showStyle(readTestStyle(kOvertime, /*withGender=*/true));
  form->showStyle(readTestStyle(kOvertime, /*withGender=*/false));
  EXPECT_EQ(form->findChild<SkinRadioGroup*>(), nullptr);
  EXPECT_EQ(form->findChildren<SkinEdit*>().size(), 3);
  EXPECT_EQ(form->answers().genderChoice, -1);
  EXPECT_EQ(form->focusChain(), (QList<QWidget*>{edit("job"), edit("hours"), edit("boss")}));
}

// With the questions more than the column holds, a scroll bar comes, and Tab walks the form in
// its focus chain's order, bringing each edit it reaches into view with its label.
TEST_F(StyleFormTest, TabWalksTheChainAndScrollsEachStopIntoView) {
  struct Case {
    int questions;
    bool scrolls;
  };
  for (const Case& c : {Case{2, false}, Case{12, true}}) {
    SCOPED_TRACE(c.questions);
    form->showStyle(numberedStyle(c.questions));
    showActive();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->verticalScrollBar()->isVisible(), c.scrolls);
    EXPECT_EQ(form->widget()->width(), form->viewport()->width());

    const QList<QWidget*> chain = form->focusChain();
    ASSERT_EQ(chain.size(), 5 + c.questions);
    EXPECT_EQ(chain[0], form->findChild<SkinRadioGroup*>()->itemButton(0));
    chain[0]->setFocus();
    for (qsizetype i = 1; i < chain.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      ASSERT_EQ(QApplication::focusWidget(), chain[i]) << i;
      if (i >= 5) {
        const QString key = QStringLiteral("q%1").arg(i - 4);
        EXPECT_EQ(chain[i]->objectName(), QStringLiteral("answerEdit_") + key);
        const QRect seen = form->viewport()->rect();
        for (QWidget* control : {chain[i], static_cast<QWidget*>(label(key))}) {
          const QRect shown(control->mapTo(form->viewport(), QPoint(0, 0)), control->size());
          EXPECT_TRUE(seen.contains(shown)) << key.toStdString();
        }
      }
    }
    EXPECT_EQ(form->verticalScrollBar()->value() > 0, c.scrolls);

    // Arriving from outside the form, by the window's tab order, brings the edit into view too.
    chain.first()->setFocus();
    form->verticalScrollBar()->setValue(0);
    chain.last()->setFocus(Qt::TabFocusReason);
    const QRect last(chain.last()->mapTo(form->viewport(), QPoint(0, 0)), chain.last()->size());
    EXPECT_TRUE(form->viewport()->rect().contains(last));
  }
}

}  // namespace
