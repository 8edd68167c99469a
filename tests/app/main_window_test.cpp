/*
 * Drives the real main window with synthetic keys, clicks, input method commits and menu actions,
 * then checks the pane's text, the clipboard, the focus and the widget geometry. The fixture
 * builds a fresh window for each test, points its promotion at an address where nothing answers,
 * and finds widgets by object name. Tests that depend on focus or on visible layout call
 * showActive() first. Answers go from the edits and the radio group into the pane when the compose
 * button is clicked, and the menu's actions then work on the pane's text.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDesktopServices>
#include <QInputMethodEvent>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QUrl>
#include <functional>

#include "app/main_window.h"
#include "app/status_pane.h"
#include "common/data_folder.h"
#include "promo/link_image.h"
#include "promo/promotion_refresh.h"
#include "rant/rant_composer.h"
#include "skin/widgets/skin_button.h"
#include "skin/widgets/skin_edit.h"
#include "skin/widgets/skin_memo.h"
#include "skin/widgets/skin_panel.h"
#include "skin/widgets/skin_radio_group.h"
#include "vornaxel/config.h"

using namespace vornaxel;

namespace {

// Ends every line with CR LF, the last one included: "a" and "b" give "a\r\nb\r\n", and an empty
// list gives an empty string. This is the form in which the pane's text is compared.
QString withCrLf(const QStringList& lines) {
  QString text;
  for (const auto& line : lines) {
    text += line + "\r\n";
  }
  return text;
}

// Receives what the window hands to the desktop to open.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  // QDesktopServices calls this by the name given as a string, so it must stay a slot named open
  // that takes a QUrl; the compiler would not notice a rename.
  void open(const QUrl& url) { urls.push_back(url); }
};

// Gives each test its own window and folder, so text, answers and the chosen radio button never
// carry over from one test to the next. The clipboard belongs to the application and does carry
// over.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<RantWindow>();
    // Nothing listens there, so every showing falls back at once and writes only here.
    window->setPromoPlace({"http://127.0.0.1:9/", promoFolder.path() + "/"});
    memo = child<SkinMemo>("rantPane");
    gender = child<SkinRadioGroup>("genderGroup");
  }

  template <typename T>
  T* child(const char* name) {
    // The search covers all descendants and matches both type and object name. A miss is reported
    // under the name, but the function still returns, with null.
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  void showActive() {
    window->show();
    window->activateWindow();
    // Keyboard focus settles only once the window is active, and activation can arrive later than
    // show(), so the wait has to come before keys are sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // Chinese arrives the way an input method delivers it: as committed text.
  void type(const char* edit, const char* utf8) {
    SkinEdit* box = child<SkinEdit>(edit);
    box->setFocus();
    QInputMethodEvent event;
    event.setCommitString(QString::fromUtf8(utf8));
    QApplication::sendEvent(box, &event);
  }

  // The click lands on the button's centre as a press and a release, so it takes the path of a
  // real click instead of calling the handler directly.
  void click(const char* button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }

  QString usageText() { return usageLine() + "\r\n"; }

  // Declared before the window and so destroyed after it: the folder still exists while the window
  // is being torn down.
  QTemporaryDir promoFolder;
  std::unique_ptr<RantWindow> window;
  // Both pointers refer to widgets inside the window, which owns them; they are valid only as long
  // as it lives.
  SkinMemo* memo = nullptr;
  SkinRadioGroup* gender = nullptr;
};

TEST_F(MainWindowTest, StartsResetWithTitleAndDockedBanner) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Vornaxel——开始咆哮吧！"));
  // The two must agree, because the error boxes take their title from the display name.
  EXPECT_EQ(QApplication::applicationDisplayName(), window->windowTitle());
  EXPECT_EQ(memo->textWithCrLf(), usageText());
  for (const char* name : {"answerEdit_profession", "answerEdit_since", "answerEdit_opinion",
                           "answerEdit_event", "answerEdit_hobby"}) {
    EXPECT_TRUE(child<SkinEdit>(name)->text().isEmpty()) << name;
  }
  EXPECT_EQ(gender->itemIndex(), 0);
  EXPECT_TRUE(gender->itemButton(0)->isChecked());
  EXPECT_EQ(window->clientArea()->size(), QSize(593, 531));

  auto* banner = child<LinkImage>("paneBanner");
  EXPECT_EQ(banner->parentWidget(), memo);
  EXPECT_EQ(banner->geometry(), QRect(0, 240, 361, 113));
  EXPECT_EQ(banner->cursor().shape(), Qt::PointingHandCursor);
}

// The banner lies over the text's bottom strip, not over the scroll bar: once a loaded banner
// has taken its height of 48 and docked again, the down arrow is still what a click meets.
TEST_F(MainWindowTest, PaneBannerLeavesTheScrollBarOnTop) {
  showActive();
  auto* banner = child<LinkImage>("paneBanner");
  banner->resize(banner->width(), 48);
  QCoreApplication::processEvents();
  // The lower edge stays where it was at the start: 240 + 113 and 305 + 48 both give 353. A lower
  // banner therefore moves down instead of leaving a gap beneath it.
  EXPECT_EQ(banner->geometry(), QRect(0, 305, 361, 48));
  QScrollBar* scrollBar = memo->verticalScrollBar();
  const QPoint downArrow =
      scrollBar->mapTo(memo, QPoint(scrollBar->width() / 2, scrollBar->height() - 3));
  QWidget* hit = memo->childAt(downArrow);
  // childAt() returns the topmost child at that point. The banner itself, or something inside it,
  // would mean that the banner covers the arrow.
  EXPECT_TRUE(hit != nullptr && hit != banner && !banner->isAncestorOf(hit));
}

TEST_F(MainWindowTest, ComposesTheRantFromWhatWasTyped) {
  showActive();
  type("answerEdit_profession", "程序员");
  type("answerEdit_since", "2008");
  type("answerEdit_opinion", "苦逼");
  type("answerEdit_event", "加班");
  type("answerEdit_hobby", "睡觉");
  QTest::mouseClick(gender->itemButton(1), Qt::LeftButton);
  // Text already in the pane must be replaced by composing, not kept in front of the rant.
  memo->setPlainText(QStringLiteral("typed by hand"));

  click("composeButton");
  // The leading 1 is the index of the radio button clicked above; the strings follow in the order
  // in which the edits were filled.
  const RantAnswers answers{1, "程序员", "2008", "苦逼", "加班", "睡觉"};
  const QString expected = withCrLf(rantLines(answers));
  EXPECT_EQ(memo->textWithCrLf(), expected);

  click("composeButton");
  EXPECT_EQ(memo->textWithCrLf(), expected) << "a second click must not add to the first";
  EXPECT_EQ(gender->itemIndex(), 1);
  EXPECT_FALSE(gender->itemButton(0)->isChecked());
}

TEST_F(MainWindowTest, CopyPutsThePaneOnTheClipboardAndLeavesThePaneAlone) {
  showActive();
  click("composeButton");
  const QString rant = memo->textWithCrLf();

  window->rantMenu()->actions().at(0)->trigger();  // 复制
  EXPECT_EQ(QApplication::clipboard()->text(), rant);
  EXPECT_EQ(memo->textWithCrLf(), rant);
  // Copying must not leave the whole text selected, or the next key typed in the pane would
  // replace it.
  EXPECT_FALSE(memo->textCursor().hasSelection());
  EXPECT_TRUE(memo->textCursor().atEnd());
  // The rant's last line ends in a space, which has to survive the copy along with the final line
  // end.
  EXPECT_TRUE(QApplication::clipboard()->text().endsWith(QStringLiteral(" \r\n")));

  // The person's own edits are what gets copied.
  memo->setPlainText(QStringLiteral("改过的\n"));
  window->rantMenu()->actions().at(0)->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("改过的\r\n"));
}

// The clipboard gets the pane's characters one for one; only line ends become CR LF.
TEST_F(MainWindowTest, CopyKeepsEveryCharacterOfThePane) {
  struct Case {
    const char* name;
    QString pane, clipboard;
  };
  const QChar nbsp(0x00A0), lineSeparator(0x2028), bom(0xFEFF);
  // QTextDocument's toPlainText() would turn the no-break space into an ordinary one and the line
  // separator into a line end, so the first two cases fail if the copy is made that way. The third
  // shows that no line end is added where the pane has none.
  const Case cases[] = {
      {"no-break space", QString("a") + nbsp + "b\n", QString("a") + nbsp + "b\r\n"},
      {"line separator", QString("a") + lineSeparator + "b\n",
       QString("a") + lineSeparator + "b\r\n"},
      {"leading U+FEFF, tab, no final line end", QString(bom) + "x\ty", QString(bom) + "x\ty"},
      {"empty lines", "\n\n", "\r\n\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    memo->setPlainText(c.pane);
    window->rantMenu()->actions().at(0)->trigger();  // 复制
    EXPECT_EQ(QApplication::clipboard()->text(), c.clipboard);
    // The raw text keeps special characters as they are and marks block ends with U+2029. Turning
    // only those into line feeds gives back what was set, which proves that copying did not alter
    // the pane.
    EXPECT_EQ(
        memo->document()->toRawText().replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n')),
        c.pane);
  }
}

// Long answers, typed into the real window, reach the rant whole, up to what the command line
// takes (64 KiB of UTF-8, so 21,845 UTF-16 units); a box takes no more than that.
TEST_F(MainWindowTest, AnswersTakeAnyLengthTheCommandLineTakes) {
  showActive();
  const QString longAnswer(21000, QLatin1Char('x'));
  SkinEdit* profession = child<SkinEdit>("answerEdit_profession");
  profession->setFocus();
  QInputMethodEvent event;
  event.setCommitString(longAnswer);
  QApplication::sendEvent(profession, &event);
  // The caret stands behind the committed text, so these keys add to its end and bring the length
  // to 21,002, still under the limit.
  QTest::keyClicks(profession, "yz");
  EXPECT_EQ(profession->text(), longAnswer + "yz");
  click("composeButton");
  EXPECT_TRUE(memo->textWithCrLf().contains(longAnswer + "yz"));

  QInputMethodEvent more;
  more.setCommitString(longAnswer);
  QApplication::sendEvent(profession, &more);
  // The second commit would make 42,002 units, so the box cuts it at 65,536 / 3 = 21,845. One
  // UTF-16 unit needs at most three bytes of UTF-8, so even a full box stays within 64 KiB.
  EXPECT_EQ(profession->text().size(), 64 * 1024 / 3);
}

TEST_F(MainWindowTest, CopyOnAnEmptyPaneChangesNothing) {
  // A known text goes in first, so that an untouched clipboard can be told from one overwritten
  // with nothing.
  QApplication::clipboard()->setText(QStringLiteral("kept"));
  window->rantMenu()->actions().at(1)->trigger();  // 清空
  EXPECT_EQ(memo->textWithCrLf(), "");
  window->rantMenu()->actions().at(0)->trigger();  // 复制
  EXPECT_EQ(memo->textWithCrLf(), "");
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

TEST_F(MainWindowTest, ClearAndResetKeepWhatTheyShould) {
  showActive();
  QTest::keyClicks(child<SkinEdit>("answerEdit_profession"), QStringLiteral("IT"));
  QTest::mouseClick(gender->itemButton(1), Qt::LeftButton);
  click("composeButton");
  const QString rant = memo->textWithCrLf();

  window->rantMenu()->actions().at(1)->trigger();  // 清空
  EXPECT_EQ(memo->textWithCrLf(), "");
  EXPECT_EQ(child<SkinEdit>("answerEdit_profession")->text(), QStringLiteral("IT"));
  click("composeButton");
  // The same rant comes out again only if clearing the pane left the answers and the radio choice
  // alone.
  EXPECT_EQ(memo->textWithCrLf(), rant);

  click("resetButton");  // 重新咆哮
  EXPECT_EQ(memo->textWithCrLf(), usageText());
  EXPECT_TRUE(child<SkinEdit>("answerEdit_profession")->text().isEmpty());
  // Resetting empties the answers and brings back the usage line, yet the second radio button
  // stays chosen; only a new window starts at index 0.
  EXPECT_EQ(gender->itemIndex(), 1);
}

TEST_F(MainWindowTest, RightClickOpensOurMenuOnThePane) {
  showActive();
  QMenu* menu = window->rantMenu();
  // The count includes the separator. Other tests reach the actions by position, so the order
  // checked here is one they rely on.
  ASSERT_EQ(menu->actions().size(), 5);
  EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("复制"));
  EXPECT_EQ(menu->actions().at(1)->text(), QStringLiteral("清空"));
  EXPECT_TRUE(menu->actions().at(2)->isSeparator());
  EXPECT_EQ(menu->actions().at(3)->text(), QStringLiteral("复制为图片"));
  EXPECT_EQ(menu->actions().at(4)->text(), QStringLiteral("保存为图片…"));
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                          memo->viewport()->mapToGlobal(QPoint(20, 20)));
  QApplication::sendEvent(memo->viewport(), &event);
  EXPECT_TRUE(menu->isVisible());
  menu->hide();
}

// Every item of the pane's menu works on its text: an empty pane offers none of them, and any
// text, a space included, offers them all, however the pane came to be so.
TEST_F(MainWindowTest, MenuItemsAreOfferedOnlyWhileThePaneHoldsText) {
  showActive();
  QMenu* menu = window->rantMenu();
  // Lists the enabled state of each action in menu order, leaving out the separator, so the result
  // has four entries like the two lists it is compared with.
  const auto offered = [menu] {
    std::vector<bool> enabled;
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator()) {
        enabled.push_back(action->isEnabled());
      }
    }
    return enabled;
  };
  const std::vector<bool> all(4, true), none(4, false);
  struct Step {
    const char* name;
    std::function<void()> act;
    bool hasText;
  };
  // The steps form a chain, each starting from the pane the one before left: Backspace empties it
  // only because the step before typed a single space. Reordering them changes what they test.
  const Step steps[] = {
      {"started with the usage line", [] {}, true},
      {"清空", [&] { menu->actions().at(1)->trigger(); }, false},
      {"composed", [&] { click("composeButton"); }, true},
      {"everything selected and deleted",
       [&] {
         memo->setFocus();
         QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClick(memo, Qt::Key_Delete);
       },
       false},
      {"a space typed", [&] { QTest::keyClick(memo, Qt::Key_Space); }, true},
      {"typed away with Backspace", [&] { QTest::keyClick(memo, Qt::Key_Backspace); }, false},
      {"重新咆哮", [&] { click("resetButton"); }, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    ASSERT_EQ(memo->document()->isEmpty(), !step.hasText);
    // Checked before the menu opens as well, so the actions have to follow each change of the text
    // and not just be updated on opening.
    EXPECT_EQ(offered(), step.hasText ? all : none);
    // As the menu opens, too.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                            memo->viewport()->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(memo->viewport(), &event);
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(offered(), step.hasText ? all : none);
    menu->hide();
  }
}

TEST_F(MainWindowTest, TabVisitsTheHiddenFolderButtonFirstAndThePaneBeforeTheInputs) {
  showActive();
  // The first button is repeated at the end, so the twelve Tab presses also prove that the focus
  // wraps round. The pane is one of the stops, so Tab must leave it and not be typed into it.
  const std::vector<QWidget*> expected = {child<QWidget>("openFolderButton"),
                                          child<QWidget>("styleButton"),
                                          gender->itemButton(0),
                                          gender->itemButton(1),
                                          memo,
                                          child<QWidget>("answerEdit_profession"),
                                          child<QWidget>("answerEdit_since"),
                                          child<QWidget>("answerEdit_opinion"),
                                          child<QWidget>("answerEdit_event"),
                                          child<QWidget>("answerEdit_hobby"),
                                          child<QWidget>("composeButton"),
                                          child<QWidget>("resetButton"),
                                          child<QWidget>("openFolderButton")};
  EXPECT_EQ(QApplication::focusWidget(), expected.front());
  for (std::size_t i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), expected[i])
        << "step " << i << " reached " << QApplication::focusWidget()->objectName().toStdString();
  }
}

TEST_F(MainWindowTest, FolderButtonIsHiddenFromTheMouseButAnswersSpace) {
  showActive();
  QWidget* client = window->clientArea();
  EXPECT_EQ(client->childAt(350, 28), child<QWidget>("headerPanel"));
  EXPECT_EQ(client->childAt(400, 28), child<QWidget>("headerBanner"));

  UrlCatcher catcher;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
  QTest::keyClick(child<QWidget>("openFolderButton"), Qt::Key_Space);
  // The catcher is a local object, so the handler is removed before it goes out of scope, and
  // before the assertion below, which may leave the test early.
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  ASSERT_EQ(catcher.urls.size(), 1);
  EXPECT_EQ(catcher.urls.front(), QUrl::fromLocalFile(dataFolder()));
}

TEST_F(MainWindowTest, WideningMovesTheRightHandPartsOnly) {
  showActive();
  auto* email = child<StatusPane>("emailPane");
  EXPECT_EQ(email->text(), QStringLiteral("官方Email:") +
                               QString::fromUtf8(vornaxel::config::kContactEmail.data()));
  EXPECT_TRUE(child<StatusPane>("versionPane")->text().isEmpty());
  const QRect memoBefore = memo->geometry();
  // The e-mail pane is widened to its whole text; the bar's right edge is the client's, 593.
  const int emailWidth = email->width();
  EXPECT_GE(emailWidth, 193);
  EXPECT_GT(emailWidth, email->fontMetrics().horizontalAdvance(email->text()) + 2);
  EXPECT_EQ(email->geometry(), QRect(593 - emailWidth, 0, emailWidth, 19));

  window->resize(window->width() + 100, window->height());
  // The panes are laid out leftwards from the client's new right edge, 693. With an e-mail pane
  // 193 wide, it would start at 500, the 150 wide clock at 350 and the 100 wide version pane at
  // 250.
  EXPECT_EQ(email->geometry(), QRect(693 - emailWidth, 0, emailWidth, 19));
  EXPECT_EQ(child<QWidget>("clockPane")->geometry(), QRect(543 - emailWidth, 0, 150, 19));
  EXPECT_EQ(child<QWidget>("versionPane")->geometry(), QRect(443 - emailWidth, 0, 100, 19));
  EXPECT_EQ(child<QWidget>("webAddressPane")->geometry(), QRect(0, 0, 169, 19));
  // Showing loaded the banner, which made it 48 high.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->promotion()->bannersLoaded(); }, 10000));
  // The right edge is at 465 + 227 = 692, one pixel inside the widened client.
  EXPECT_EQ(child<QWidget>("headerBanner")->geometry(), QRect(465, 1, 227, 48));
  EXPECT_EQ(child<QWidget>("headerPanel")->width(), 693);
  EXPECT_EQ(memo->geometry(), memoBefore);
}

}  // namespace

#include "main_window_test.moc"
