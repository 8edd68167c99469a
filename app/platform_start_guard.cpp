/*
 * Swaps in a message handler for the guard's lifetime that queues ordinary messages and turns a
 * fatal one into a short line and exit code 1. The destructor puts the former handler back and
 * replays the queue in order. The state is file-wide because a Qt message handler is a plain
 * function without a user pointer.
 */
#include "app/platform_start_guard.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace vornaxel {

namespace {

// Owns copies of category and text, since the context's pointers need not outlive the handler
// call.
struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage>* heldMessages = nullptr;

[[noreturn]] void exitWithoutWindow() {
  // One set variable is enough to blame the platform start instead of a missing display.
  const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY") &&
                         qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                         qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
  const char* line =
      noDisplay ? "vornaxel: cannot open the window: no display (DISPLAY is not set); "
                  "--print, --gbk and --image need none.\n"
                : "vornaxel: cannot open the window: Qt's platform could not start on this "
                  "display; --print, --gbk and --image need none.\n";
  std::fputs(line, stderr);
  std::fflush(stderr);
  // Half-built Qt objects are better left to the system than to their destructors.
  std::_Exit(1);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // Qt aborts once a fatal message's handler returns, so this branch must not return.
  if (type == QtFatalMsg) {
    exitWithoutWindow();
  }
  heldMessages->append({type, QByteArray(context.category), text});
}

}  // namespace

PlatformStartGuard::PlatformStartGuard() {
  heldMessages = new QList<HeldMessage>;
  previousHandler = qInstallMessageHandler(holdMessage);
}

PlatformStartGuard::~PlatformStartGuard() {
  // Restored before the replay, so that nothing is appended to the list while it is walked.
  qInstallMessageHandler(previousHandler);
  for (const HeldMessage& message : *heldMessages) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    if (previousHandler != nullptr) {
      previousHandler(message.type, context, message.text);
    } else {
      const QByteArray line = qFormatLogMessage(message.type, context, message.text).toLocal8Bit();
      std::fprintf(stderr, "%s\n", line.constData());
    }
  }
  delete heldMessages;
  heldMessages = nullptr;
}

}  // namespace vornaxel
