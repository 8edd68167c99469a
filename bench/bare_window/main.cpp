// A bare Qt window with one label. With VORNAXEL_PRINT_FIRST_PAINT set it prints
// "first-paint <ns>" (CLOCK_MONOTONIC) when the label is first painted and "first-frame <ns>"
// when that first frame is complete, as the program does.
// The label shows its first argument, or "Vornaxel" without one; a Chinese text makes the
// window load a CJK font as the program must.
#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <chrono>
#include <cstdio>

#include "app/first_frame_stamp.h"

namespace {

class StampingLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    if (!stamped_ && qEnvironmentVariableIsSet("VORNAXEL_PRINT_FIRST_PAINT")) {
      stamped_ = true;
      const auto now = std::chrono::steady_clock::now().time_since_epoch();
      std::printf("first-paint %lld\n",
                  static_cast<long long>(
                      std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
      std::fflush(stdout);
    }
  }

 private:
  bool stamped_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  StampingLabel label(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Vornaxel"));
  label.resize(601, 562);
  vornaxel::stampFirstFrame(&label);
  label.show();
  return app.exec();
}
