#pragma once

#include <QApplication>
#include <functional>

class QWidget;

namespace vornaxel {

// The standard error box: `message`, the application title as caption, an error icon, OK.
void showErrorBox(QWidget* parent, const QString& message);

// Runs one event handler. An exception leaving it is shown in the standard error box with its
// message, and the program carries on.
void runGuarded(QWidget* parent, const std::function<void()>& handler);

// The application object: the last line of defence, so that no exception ever crosses Qt's
// event loop, whatever event handler it comes from.
class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace vornaxel
