#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

#include "app/main_window.h"
#include "app/status_bar.h"
#include "app/status_pane.h"
#include "app/style_choice.h"
#include "app/style_form.h"
#include "image_compare.h"
#include "rant/builtin_styles.h"
#include "rant/rant_card.h"
#include "rant/rant_composer.h"
#include "skin/embedded_skin.h"
#include "skin/skin_store.h"
#include "skin/widgets/skin_edit.h"
#include "skin/widgets/skin_memo.h"
#include "skin/widgets/skin_radio_group.h"
#include "skin/widgets/skin_radio_item.h"

using namespace vornaxel;

namespace {

constexpr char kMondayStyle[] = R"(name = "周一体"
lines = ["{day}又是周一啊！！！"]
[[questions]]
key = "day"
label = "今天"
)";

QString crLfText(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) text += line + QStringLiteral("\r\n");
  return text;
}

class StyleChooserTest : public ::testing::Test {
 protected:
  void SetUp() override { window = openWindow(); }

  std::unique_ptr<RantWindow> openWindow() {
    auto opened = std::make_unique<RantWindow>();
    // Nothing listens there, so every showing falls back at once and writes only here.
    opened->setPromoPlace({"http://127.0.0.1:9/", promoFolder.path() + "/"});
    opened->keepStylesIn(dataFolder.path() + QLatin1Char('/'));
    return opened;
  }

  void showActive() {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  template <typename T>
  T* child(const char* name) const {
    return window->findChild<T*>(QString::fromLatin1(name));
  }

  QString stylePath(const char* fileName) const {
    return dataFolder.path() + QStringLiteral("/styles/") + QString::fromUtf8(fileName);
  }

  void writeStyle(const char* fileName, const QByteArray& bytes) const {
    QFile file(stylePath(fileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  QStringList menuIds() const {
    QStringList ids;
    for (const QAction* action : window->styleMenu()->actions()) {
      if (action->isCheckable()) ids.append(action->data().toString());
    }
    return ids;
  }

  // Opens the chooser with Alt+S and, inside the menu's own event loop, goes down to the item
  // at `index` and presses Return, as a person at the keyboard does.
  void chooseWithKeyboard(int index) {
    bool menuOpened = false;
    QTimer::singleShot(0, [&] {
      QWidget* menu = QApplication::activePopupWidget();
      menuOpened = menu == window->styleMenu();
      if (menu == nullptr) return;
      for (int i = 0; i <= index; ++i) QTest::keyClick(menu, Qt::Key_Down);
      QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(menuOpened);
    // The offscreen platform activates the popup when it shows and does not hand activation
    // back when it closes; a desktop does.
    QCoreApplication::processEvents();
    window->activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == window.get());
  }

  QString statusMessage() const { return child<StatusBar>("statusBar")->shownMessage(); }

  QTemporaryDir promoFolder;
  QTemporaryDir dataFolder;
  std::unique_ptr<RantWindow> window;
};

TEST_F(StyleChooserTest, KeyboardChoiceShowsTheStyleComposesItAndIsRememberedAcrossRuns) {
  showActive();
  EXPECT_EQ(window->currentStyle().id, "classic");
  auto* button = child<QPushButton>("styleButton");
  EXPECT_EQ(button->accessibleName(), QStringLiteral("咆哮体风格"));
  EXPECT_TRUE(button->text().startsWith(classicStyle().name));
  QTest::keyClicks(child<SkinEdit>("answerEdit_profession"), QStringLiteral("IT"));

  const RantStyle& exam = builtinStyles().at(1);
  chooseWithKeyboard(1);
  ASSERT_EQ(window->currentStyle().id, exam.id);
  EXPECT_TRUE(button->text().startsWith(exam.name));
  auto* form = child<StyleForm>("styleForm");
  EXPECT_TRUE(form->isVisible());
  // One form for every style: the classic questions make way for this style's.
  for (const char* classicControl : {"answerEdit_profession", "answerEdit_hobby"}) {
    EXPECT_EQ(window->findChild<QWidget*>(classicControl), nullptr) << classicControl;
  }

  // Typed into the form with the keyboard, composed with Ctrl+Return.
  QList<QLineEdit*> edits;
  for (QWidget* stop : form->focusChain()) {
    if (auto* edit = qobject_cast<QLineEdit*>(stop)) edits.append(edit);
  }
  ASSERT_EQ(edits.size(), exam.questions.size());
  QTest::keyClicks(edits.front(), QStringLiteral("Math"));
  QTest::keyClick(edits.front(), Qt::Key_Return, Qt::ControlModifier);
  StyleAnswers answers;
  answers.byKey.insert(exam.questions.front().key, QStringLiteral("Math"));
  auto* pane = child<SkinMemo>("rantPane");
  EXPECT_EQ(pane->textWithCrLf(), crLfText(fillStyle(exam, answers)));

  // 重新咆哮 empties this style's answers; the classic answers wait untouched.
  QTest::mouseClick(child<QPushButton>("resetButton"), Qt::LeftButton);
  EXPECT_TRUE(edits.front()->text().isEmpty());
  EXPECT_EQ(pane->textWithCrLf(), usageLine() + QStringLiteral("\r\n"));
  chooseWithKeyboard(0);
  EXPECT_EQ(window->currentStyle().id, "classic");
  EXPECT_EQ(child<SkinEdit>("answerEdit_profession")->text(), QStringLiteral("IT"));
  EXPECT_TRUE(child<SkinRadioGroup>("genderGroup")->isVisible());

  // The last choice, and only that, starts the next run.
  chooseWithKeyboard(2);
  EXPECT_EQ(window->currentStyle().id, builtinStyles().at(2).id);
  window.reset();
  EXPECT_EQ(readChosenStyle(dataFolder.path() + QLatin1Char('/')), builtinStyles().at(2).id);
  window = openWindow();
  EXPECT_EQ(window->currentStyle().id, builtinStyles().at(2).id);
}

// Another style's gender choice comes before the pane and its questions after it, as the
// classic style's do.
TEST_F(StyleChooserTest, TabVisitsTheStylesGenderThePaneAndThenItsQuestions) {
  showActive();
  const auto withGender = std::find_if(
      builtinStyles().begin(), builtinStyles().end(),
      [](const RantStyle& style) { return style.id != "classic" && style.gender.has_value(); });
  ASSERT_NE(withGender, builtinStyles().end());
  ASSERT_TRUE(window->chooseStyle(withGender->id));
  const QList<QWidget*> formStops = child<StyleForm>("styleForm")->focusChain();
  const qsizetype choices = withGender->gender->choices.size();
  QList<QWidget*> expected{child<QWidget>("styleButton")};
  expected << formStops.mid(0, choices) << child<QWidget>("rantPane") << formStops.mid(choices)
           << child<QWidget>("composeButton") << child<QWidget>("resetButton");
  child<QWidget>("styleButton")->setFocus();
  for (qsizetype i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), expected[i]) << "step " << i;
  }
}

// A style's texts are shown as written: an '&' marks no keyboard shortcut and a description
// that looks like HTML is not drawn as HTML.
TEST_F(StyleChooserTest, StyleTextsMakeNoShortcutsAndNoMarkup) {
  writeStyle("rd.toml", R"(name = "R&D<b>体"
description = "<i>x</i> & y"
lines = ["{q}{gender}"]
[gender]
label = "性别"
choices = [ { label = "C", word = "c" }, { label = "A&B", word = "ab" } ]
[[questions]]
key = "q"
label = "Q&E"
)");
  window = openWindow();
  showActive();
  ASSERT_TRUE(window->chooseStyle(QStringLiteral("rd")));
  auto* compose = child<QWidget>("composeButton");

  bool menuOpened = false;
  QTimer::singleShot(0, [&] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      menuOpened = true;
      popup->close();
    }
  });
  for (const Qt::Key key : {Qt::Key_D, Qt::Key_B, Qt::Key_E}) {
    compose->setFocus();
    QTest::keyClick(window.get(), key, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), compose)
        << "Alt+" << QKeySequence(key).toString().toStdString();
  }
  EXPECT_FALSE(menuOpened);
  EXPECT_EQ(child<StyleForm>("styleForm")->answers().genderChoice, 0);

  const QList<QAction*> actions = window->styleMenu()->actions();
  const auto rd = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
    return action->data().toString() == QStringLiteral("rd");
  });
  ASSERT_NE(rd, actions.end());
  EXPECT_TRUE(QKeySequence::mnemonic((*rd)->text()).isEmpty());
  QTextDocument toolTip;
  toolTip.setHtml((*rd)->toolTip());
  EXPECT_EQ(toolTip.toPlainText(), QStringLiteral("<i>x</i> & y"));
}

TEST_F(StyleChooserTest, ThePictureNamesTheChosenStyle) {
  ASSERT_TRUE(window->chooseStyle(builtinStyles().at(1).id));
  window->composeRant();
  window->rantMenu()->findChild<QAction*>(QStringLiteral("copyPictureAction"))->trigger();
  const QImage png = QImage::fromData(
      QApplication::clipboard()->mimeData()->data(QStringLiteral("image/png")), "png");

  QObject owner;
  const WindowSkin skin = createWindowSkin(&owner);
  RantCardStyle card = rantCardStyle(skin.store->skin().get());
  card.title = rantCardTitle(builtinStyles().at(1).name);
  const QImage expected = renderRantCard(child<SkinMemo>("rantPane")->textWithCrLf(), card,
                                         2 * window->devicePixelRatioF());
  // Two drawings of anti-aliased text: within a unit or two of rounding, on a few pixels.
  EXPECT_TRUE(
      test::imagesNearlyEqual(png, expected, 2, expected.width() * expected.height() / 100));
}

// The folder is read again while the window runs: a style added, saved, broken and removed.
TEST_F(StyleChooserTest, FollowsTheStyleFolderWhileTheWindowRuns) {
  showActive();
  writeStyle("周一.toml", kMondayStyle);
  QTRY_VERIFY(menuIds().contains(QStringLiteral("周一")));
  EXPECT_EQ(menuIds().size(), builtinStyles().size() + 1);
  ASSERT_TRUE(window->chooseStyle(QStringLiteral("周一")));
  auto* form = child<StyleForm>("styleForm");
  StyleAnswers typed;
  typed.byKey.insert(QStringLiteral("day"), QStringLiteral("今天"));
  form->setAnswers(typed);

  // Saved with another line: the new text composes, and what was typed stays.
  writeStyle("周一.toml", QByteArray(kMondayStyle).replace("又是周一", "还是周一"));
  QTRY_COMPARE(fillStyle(window->currentStyle(), typed),
               QStringList{QStringLiteral("今天还是周一啊！！！")});
  window->composeRant();
  EXPECT_EQ(child<SkinMemo>("rantPane")->textWithCrLf(),
            QStringLiteral("今天还是周一啊！！！\r\n"));

  // Broken while chosen: it stays in force as it last read, and its message stands.
  writeStyle("周一.toml", QByteArray(kMondayStyle).replace("{day}", "{night}"));
  // In the window's language, the file by its name (its folder would push the reason out of the
  // bar), at the placeholder.
  QTRY_VERIFY(statusMessage().contains(QStringLiteral("未知的占位符 {night}")));
  EXPECT_TRUE(statusMessage().startsWith(QStringLiteral("周一.toml:2:11: ")))
      << statusMessage().toStdString();
  EXPECT_EQ(window->currentStyle().id, QStringLiteral("周一"));
  EXPECT_EQ(form->answers().byKey.value(QStringLiteral("day")), QStringLiteral("今天"));
  EXPECT_FALSE(menuIds().contains(QStringLiteral("周一")));

  // Mended: chosen again without a word.
  writeStyle("周一.toml", kMondayStyle);
  QTRY_VERIFY(menuIds().contains(QStringLiteral("周一")));
  QTRY_VERIFY(statusMessage().isEmpty());

  // A file with a built-in style's id is refused as it arrives.
  writeStyle("classic.toml", kMondayStyle);
  QTRY_VERIFY(statusMessage().contains(QStringLiteral("是内置风格的名字")));
  EXPECT_EQ(menuIds().count(QStringLiteral("classic")), 1);

  // Removed while chosen: the classic style takes over.
  ASSERT_TRUE(QFile::remove(stylePath("周一.toml")));
  QTRY_COMPARE(window->currentStyle().id, QStringLiteral("classic"));
  EXPECT_FALSE(menuIds().contains(QStringLiteral("周一")));
  EXPECT_TRUE(child<QWidget>("answerEdit_profession")->isVisible());
}

// Style files with mistakes: at start the status bar says how many there are, its tooltip and
// the chooser's list of errors name every mistake by file, not folder. The style chosen in an
// earlier run whose file broke meanwhile keeps its message standing until its file is mended,
// and then comes into force.
TEST_F(StyleChooserTest, RefusedFilesAreCountedListedAndTheChosenOneAwaited) {
  writeStyle("周一.toml", kMondayStyle);
  window = openWindow();
  ASSERT_TRUE(window->chooseStyle(QStringLiteral("周一")));
  writeStyle("周一.toml", QByteArray(kMondayStyle).replace("{day}", "{night}"));
  writeStyle("周二.toml", "name = 2\n");

  window = openWindow();
  showActive();
  // Said once the first frame is out: the folder is read after it.
  QTRY_COMPARE(statusMessage(), QStringLiteral("2 个风格文件有错误"));
  EXPECT_EQ(window->currentStyle().id, QStringLiteral("classic"));
  const QString tip = child<StatusPane>("statusMessage")->toolTip();
  EXPECT_TRUE(tip.contains(QStringLiteral("周一.toml:2:")) &&
              tip.contains(QStringLiteral("周二.toml:1:")))
      << tip.toStdString();
  EXPECT_FALSE(tip.contains(dataFolder.path())) << tip.toStdString();

  // The menu is filled as it opens.
  auto* listErrors = window->styleMenu()->findChild<QAction*>("styleProblemsAction");
  ASSERT_NE(listErrors, nullptr);
  EXPECT_EQ(listErrors->text(), QStringLiteral("风格文件的错误…"));
  listErrors->trigger();
  auto* dialog = child<QDialog>("styleProblemsDialog");
  ASSERT_NE(dialog, nullptr);
  const QStringList lines =
      dialog->findChild<QPlainTextEdit*>("styleProblemsText")->toPlainText().split('\n');
  ASSERT_GE(lines.size(), 2);
  EXPECT_TRUE(lines.front().startsWith(QStringLiteral("周一.toml:2:")));
  EXPECT_TRUE(lines.back().startsWith(QStringLiteral("周二.toml:")));
  for (const QString& line : lines) {
    EXPECT_TRUE(line.startsWith(QStringLiteral("周一.toml:")) ||
                line.startsWith(QStringLiteral("周二.toml:")))
        << line.toStdString();
  }
  dialog->close();

  // Once the count has had its time, the chosen style's own message stands.
  auto* bar = child<StatusBar>("statusBar");
  bar->withdrawMessage(bar->shownMessage());
  EXPECT_TRUE(statusMessage().startsWith(QStringLiteral("周一.toml:2:")))
      << statusMessage().toStdString();

  writeStyle("周一.toml", kMondayStyle);
  QTRY_COMPARE(window->currentStyle().id, QStringLiteral("周一"));
  EXPECT_TRUE(statusMessage().isEmpty()) << statusMessage().toStdString();
}

// A name, caption or choice too long for its place is cut with "…" and shown whole in its
// tooltip; the chooser keeps its "▾". Choices read across, in the file's order.
TEST_F(StyleChooserTest, LongNamesAreCutWithTheWholeNameInATooltip) {
  const QString name = QString(30, QChar(u'长'));
  const QString caption = QString(20, QChar(u'题'));
  const QString choice = QString(15, QChar(u'选'));
  writeStyle("long.toml", QStringLiteral("name = \"%1\"\nlines = [\"{a}\"]\n"
                                         "[gender]\nlabel = \"%2\"\n"
                                         "choices = [{label = \"%3\", word = \"x\"}, "
                                         "{label = \"b\", word = \"y\"}, "
                                         "{label = \"c\", word = \"z\"}]\n"
                                         "[[questions]]\nkey = \"a\"\nlabel = \"A\"\n")
                              .arg(name, caption, choice)
                              .toUtf8());
  QTRY_VERIFY(menuIds().contains(QStringLiteral("long")));
  auto* button = child<QPushButton>("styleButton");
  const QString ownTip = button->toolTip();
  ASSERT_TRUE(window->chooseStyle(QStringLiteral("long")));

  EXPECT_TRUE(button->text().endsWith(QStringLiteral("… ▾"))) << button->text().toStdString();
  EXPECT_TRUE(button->toolTip().contains(name));
  const QAction* item = nullptr;
  for (const QAction* action : window->styleMenu()->actions()) {
    if (action->data().toString() == QStringLiteral("long")) item = action;
  }
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->text().endsWith(QStringLiteral("…"))) << item->text().toStdString();
  EXPECT_TRUE(item->toolTip().contains(name));

  auto* group = child<SkinRadioGroup>("genderGroup");
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(group->shownCaption().endsWith(QStringLiteral("…")));
  EXPECT_EQ(group->toolTip(), caption);
  auto* first = static_cast<SkinRadioItem*>(group->itemButton(0));
  EXPECT_TRUE(first->shownText().endsWith(QStringLiteral("…")));
  EXPECT_EQ(first->toolTip(), choice);
  EXPECT_EQ(static_cast<SkinRadioItem*>(group->itemButton(1))->shownText(), QStringLiteral("b"));
  EXPECT_TRUE(group->itemButton(1)->toolTip().isEmpty());
  EXPECT_EQ(group->itemButton(1)->y(), first->y());
  EXPECT_EQ(group->itemButton(2)->x(), first->x());
  EXPECT_GT(group->itemButton(2)->y(), first->y());

  // A name that fits leaves the chooser its own tooltip.
  ASSERT_TRUE(window->chooseStyle(QStringLiteral("classic")));
  EXPECT_FALSE(button->text().contains(QStringLiteral("…")));
  EXPECT_EQ(button->toolTip(), ownTip);
}

// A style of many placeholders cannot freeze the window: a rant over 1 MiB is refused before it
// is made, with the pane left as it was, and one just under it composes at once. The answer boxes
// take no more than the command line does.
TEST_F(StyleChooserTest, ARantOverTheBoundIsRefusedAndOneUnderItComposes) {
  QByteArray line = "\"" + QByteArray("{a}").repeated(166) + "\"";
  QByteArray lines;
  for (int i = 0; i < 60; ++i) lines += (i ? ", " : "") + line;
  writeStyle("many.toml",
             "name = \"多\"\nlines = [" + lines + "]\n[[questions]]\nkey = \"a\"\nlabel = \"A\"\n");
  QTRY_VERIFY(menuIds().contains(QStringLiteral("many")));
  ASSERT_TRUE(window->chooseStyle(QStringLiteral("many")));
  auto* answer = child<QLineEdit>("answerEdit_a");
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->maxLength(), 64 * 1024 / 3);
  auto* pane = child<SkinMemo>("rantPane");

  answer->setText(QString(1024, QLatin1Char('x')));
  const QString before = pane->toPlainText();
  QElapsedTimer clock;
  clock.start();
  try {
    window->composeRant();
    ADD_FAILURE() << "a rant of 10 MB was composed";
  } catch (const std::runtime_error& refusal) {
    EXPECT_TRUE(QString::fromUtf8(refusal.what()).contains(QStringLiteral("1 MiB")))
        << refusal.what();
  }
  EXPECT_EQ(pane->toPlainText(), before);

  // 60 lines of 166 answers of 100 bytes: 996,060 bytes, just under the bound.
  answer->setText(QString(100, QLatin1Char('x')));
  window->composeRant();
  EXPECT_GE(pane->document()->characterCount(), 996000);
  EXPECT_LT(clock.elapsed(), 5000) << "the window froze";
}

// Two styles of one name are told apart by their ids; a menu of more styles than the screen
// holds stays on it and scrolls to its last item.
TEST_F(StyleChooserTest, EveryStyleStaysReachable) {
  constexpr int kFiles = 300;
  for (int i = 0; i < kFiles; ++i) {
    writeStyle(QStringLiteral("s%1.toml").arg(i, 3, 10, QLatin1Char('0')).toUtf8().constData(),
               kMondayStyle);
  }
  QTRY_COMPARE(menuIds().size(), builtinStyles().size() + kFiles);
  QStringList texts;
  for (const QAction* action : window->styleMenu()->actions()) texts << action->text();
  EXPECT_TRUE(texts.contains(QStringLiteral("周一体 (s000)")));
  EXPECT_TRUE(texts.contains(QStringLiteral("周一体 (s299)")));

  showActive();
  QMenu* menu = window->styleMenu();
  menu->popup(window->mapToGlobal(QPoint(8, 12)));
  QTRY_VERIFY(menu->isVisible());
  const QRect screen = window->screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(menu->geometry())) << menu->height() << " > " << screen.height();
  QAction* last = nullptr;
  for (QAction* action : menu->actions()) {
    if (action->isCheckable()) last = action;
  }
  menu->setActiveAction(last);
  QTRY_VERIFY(menu->rect().contains(menu->actionGeometry(last)));
  menu->close();
}

}  // namespace
