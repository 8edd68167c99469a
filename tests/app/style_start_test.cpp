/*
 * Checks that a large style folder does not hold up the window's first frame, and that later
 * changes to the folder cost only the reading of the changed files. The fixture fills a temporary
 * folder with styles before a test body runs; the window tests then point a window at it and look
 * at the style menu, either from an event filter at the first paint or right after opening the
 * menu. The last test drives the folder watch without a window and counts its reads through a
 * signal spy.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "app/style_choice.h"
#include "app/style_form.h"
#include "app/style_watch.h"
#include "rant/builtin_styles.h"

using namespace vornaxel;

namespace {

// The text carries no id: a style is found by its file name without the ending, so the same bytes
// can be written under many names.
constexpr char kStyle[] = R"(name = "周一体"
lines = ["{day}又是周一啊！！！"]
[[questions]]
key = "day"
label = "今天"
)";
constexpr int kFiles = 300;

// Only checkable actions stand for styles; other menu entries are left out of the counts.
QStringList styleIds(const QMenu& menu) {
  QStringList ids;
  for (const QAction* action : menu.actions()) {
    if (action->isCheckable()) ids.append(action->data().toString());
  }
  return ids;
}

// A data folder whose style folder holds a few hundred styles, s000 to s299.
class StyleStart : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(styleFolder()));
    for (int i = 0; i < kFiles; ++i) {
      // Padded with zeros to three digits, so 7 becomes s007.toml.
      writeStyle(QStringLiteral("s%1.toml").arg(i, 3, 10, QLatin1Char('0')), kStyle);
    }
  }

  // Paths are joined by plain concatenation, so the folder strings must end in a slash.
  QString data() const { return dataFolder.path() + QLatin1Char('/'); }
  QString styleFolder() const { return data() + QStringLiteral("styles/"); }

  void writeStyle(const QString& fileName, const QByteArray& bytes) const {
    QFile file(styleFolder() + fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  std::unique_ptr<RantWindow> openWindow() const {
    auto window = std::make_unique<RantWindow>();
    // Nothing listens there, so showing the window fetches nothing and writes only here.
    window->setPromoPlace({"http://127.0.0.1:9/", promoFolder.path() + "/"});
    window->keepStylesIn(data());
    return window;
  }

  QTemporaryDir dataFolder;
  QTemporaryDir promoFolder;
};

// What the window's first frame showed.
class FirstFrame : public QObject {
 public:
  // The filter sees the window's events before the window does, so it must be installed before
  // show() or the first paint could be missed.
  explicit FirstFrame(RantWindow* window) : window_(window) { window->installEventFilter(this); }

  bool painted = false;
  QString styleId;
  bool formShown = false;
  // Starts at -1 so that a frame never seen differs from a menu with no styles, which gives 0.
  qsizetype stylesListed = -1;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted) {
      painted = true;
      styleId = window_->currentStyle().id;
      formShown = window_->findChild<StyleForm*>(QStringLiteral("styleForm"))->isVisibleTo(window_);
      stylesListed = styleIds(*window_->styleMenu()).size();
    }
    // False lets the event go on to the window, which still paints itself.
    return false;
  }

 private:
  RantWindow* window_;
};

TEST_F(StyleStart, TheFirstFrameShowsTheChosenStyleAndTheFolderIsReadAfterIt) {
  ASSERT_TRUE(rememberChosenStyle(data(), QStringLiteral("s150")));
  const std::unique_ptr<RantWindow> window = openWindow();
  FirstFrame first(window.get());
  window->show();
  QTRY_VERIFY(first.painted);
  EXPECT_EQ(first.styleId, QStringLiteral("s150"));
  EXPECT_TRUE(first.formShown);
  EXPECT_EQ(first.stylesListed, 0) << "the folder was read before the first frame";

  // The built-in styles arrive in the menu together with the folder's, since the first frame
  // listed none at all.
  QTRY_COMPARE(styleIds(*window->styleMenu()).size(), builtinStyles().size() + kFiles);
  EXPECT_EQ(window->currentStyle().id, QStringLiteral("s150"));
}

TEST_F(StyleStart, TheChooserOpenedBeforeTheFolderIsReadListsEveryStyle) {
  const std::unique_ptr<RantWindow> window = openWindow();
  QMenu* menu = window->styleMenu();
  menu->popup(QPoint(0, 0));
  // No event loop runs between popup() and this count, so the list must be complete by the time
  // popup() returns.
  EXPECT_EQ(styleIds(*menu).size(), builtinStyles().size() + kFiles);
  menu->close();
}

// Once read, a change reads the changed files alone, and the shelf is what reading the whole
// folder again would give.
TEST_F(StyleStart, AChangedFileIsReadAlone) {
  StyleFolderWatch watch;
  QSignalSpy reads(&watch, &StyleFolderWatch::filesRead);
  watch.watch(styleFolder());
  ASSERT_EQ(reads.size(), 1);
  // watch() has read the folder before it returns. Taking the signal out of the spy leaves only
  // the reads caused by the changes below.
  EXPECT_EQ(reads.takeFirst().at(0).toStringList().size(), kFiles);

  // 一 and 二 are both three bytes in UTF-8, so the file keeps its size and the change has to be
  // noticed by something else.
  writeStyle(QStringLiteral("s007.toml"), QByteArray(kStyle).replace("周一体", "周二体"));
  QTRY_VERIFY(watch.shelf().find(QStringLiteral("s007"))->name == QStringLiteral("周二体"));
  // The style asks only for day, so the placeholder {night} gets this new file refused. A refused
  // file still counts as read.
  writeStyle(QStringLiteral("a.toml"), QByteArray(kStyle).replace("{day}", "{night}"));
  QTRY_VERIFY(watch.shelf().findRefused(QStringLiteral("a")) != nullptr);
  ASSERT_TRUE(QFile::remove(styleFolder() + QStringLiteral("s100.toml")));
  QTRY_VERIFY(watch.shelf().find(QStringLiteral("s100")) == nullptr);

  QStringList read;
  for (const QList<QVariant>& pass : reads) read += pass.at(0).toStringList();
  // One write may be noticed more than once, so repeats are dropped; the order of first reading
  // stays. The removed s100.toml must not appear, as its removal calls for no read.
  read.removeDuplicates();
  EXPECT_EQ(read, (QStringList{styleFolder() + QStringLiteral("s007.toml"),
                               styleFolder() + QStringLiteral("a.toml")}));
  EXPECT_TRUE(watch.shelf() == readStyleShelf(styleFolder()));
}

}  // namespace
