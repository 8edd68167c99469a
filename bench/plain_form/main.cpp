// The program's window drawn by plain Qt: the same layout, controls, texts and fonts, without the
// skin, the skinned frame or the banners. The yardstick of bench/startup_time.sh: the program's
// start-up is measured against what Qt alone needs to show this window. With
// VORNAXEL_PRINT_FIRST_PAINT set it prints "first-paint <ns>" and "first-frame <ns>" as the
// program does.
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/form_column.h"
#include "app/start_up_stamps.h"
#include "classic_column.h"
#include "rant/program_title.h"
#include "rant/rant_composer.h"
#include "skin/widgets/control_font.h"
#include "ui_plain_form.h"
#include "vornaxel/config.h"

namespace {

QString fromSetting(std::string_view value) {
  return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

// The classic style's questions in plain Qt controls, where the program's style form puts them.
void addClassicColumn(QScrollArea& form) {
  constexpr int kLeft = 8;
  constexpr int kWidth = 153;
  constexpr int kLabelHeight = 13;
  constexpr int kEditHeight = 18;
  auto* content = new QWidget;
  const vornaxel::StoredColumn& stored = vornaxel::classicStoredColumn();
  auto* group = new QGroupBox(QString::fromUtf8(kGenderLabel), content);
  group->setGeometry(kLeft, 0, kWidth, stored.groupHeight);
  auto* genders = new QHBoxLayout(group);
  for (const char* item : kGenderItems) {
    genders->addWidget(new QRadioButton(QString::fromUtf8(item)));
  }
  static_cast<QRadioButton*>(genders->itemAt(0)->widget())->setChecked(true);
  vornaxel::ColumnMeasures measures{stored.groupHeight, {}, kLabelHeight, kEditHeight};
  measures.labelHeights.fill(kLabelHeight, static_cast<qsizetype>(std::size(kQuestionLabels)));
  const vornaxel::ColumnPlaces places = vornaxel::placeColumn(measures, &stored);
  int i = 0;
  for (const char* question : kQuestionLabels) {
    auto* label = new QLabel(QString::fromUtf8(question), content);
    label->setGeometry(kLeft, places.labelTops[i], kWidth, kLabelHeight);
    auto* edit = new QLineEdit(content);
    edit->setGeometry(kLeft, places.editTops[i], kWidth, kEditHeight);
    label->setBuddy(edit);
    ++i;
  }
  content->resize(form.width(), places.height);
  form.setFrameShape(QFrame::NoFrame);
  form.setWidget(content);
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
  addClassicColumn(*ui.styleForm);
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
