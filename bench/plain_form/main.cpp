// The program's window drawn by plain Qt: the same layout, controls, texts and fonts, without the
// skin, the skinned frame or the banners. The yardstick of bench/startup_time.sh: the program's
// start-up is measured against what Qt alone needs to show this window. With
// VORNAXEL_PRINT_FIRST_PAINT set it prints "first-paint <ns>" and "first-frame <ns>" as the
// program does.
#include <QApplication>
#include <QHBoxLayout>
#include <QRadioButton>

#include "app/start_up_stamps.h"
#include "gender_items.h"
#include "rant/program_title.h"
#include "rant/rant_composer.h"
#include "skin/widgets/control_font.h"
#include "ui_plain_form.h"
#include "vornaxel/config.h"

namespace {

QString fromSetting(std::string_view value) {
  return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QString::fromUtf8(vornaxel::kProgramTitle));
  window.setFont(vornaxel::controlFont(QStringLiteral("MS Sans Serif"), -11));
  auto* client = new QWidget(&window);
  // Arial 14 is the font the skin gives every control.
  client->setFont(vornaxel::defaultControlFont());
  Ui::RantWindow ui;
  ui.setupUi(client);
  // The program's header panel paints its face over the open-folder button laid out beneath it.
  ui.headerPanel->setAutoFillBackground(true);
  auto* genders = new QHBoxLayout(ui.genderGroup);
  for (const char* item : kGenderItems) {
    genders->addWidget(new QRadioButton(QString::fromUtf8(item)));
  }
  static_cast<QRadioButton*>(genders->itemAt(0)->widget())->setChecked(true);
  ui.webAddressPane->setText(fromSetting(vornaxel::config::kWebAddress));
  ui.emailPane->setText(QStringLiteral("官方Email:") +
                        fromSetting(vornaxel::config::kContactEmail));
  ui.rantPane->setPlainText(vornaxel::usageLine());
  window.resize(601, 562);
  client->setGeometry(4, 27, 593, 531);
  vornaxel::stampStartUp(&window);
  window.show();
  return app.exec();
}
