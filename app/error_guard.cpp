/*
 * Turns exceptions into error boxes: explicitly guarded handlers and the application's event
 * delivery both pass their work through one shared try block.
 */
#include "app/error_guard.h"

#include <QMessageBox>
#include <exception>

namespace vornaxel {

void showErrorBox(QWidget* parent, const QString& message) {
  QMessageBox::critical(parent, QApplication::applicationDisplayName(), message, QMessageBox::Ok);
}

namespace {

// Exception messages of ours are UTF-8.
template <typename Body>
void catchAndReport(QWidget* parent, Body&& body) {
  try {
    body();
  } catch (const std::exception& e) {
    showErrorBox(parent, QString::fromUtf8(e.what()));
  } catch (...) {
    // Anything not derived from std::exception has no message to read, hence the fixed text.
    showErrorBox(parent, QApplication::translate("vornaxel::ErrorGuard", "Unknown error"));
  }
}

}  // namespace

void runGuarded(QWidget* parent, const std::function<void()>& handler) {
  catchAndReport(parent, handler);
}

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  // Stays false when the delivery throws, so Qt is told that the interrupted event was not
  // handled.
  bool handled = false;
  catchAndReport(QApplication::activeWindow(),
                 [&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

}  // namespace vornaxel
