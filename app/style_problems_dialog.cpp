/*
 * Builds a read-only text window over the given lines and returns while it is still open, since
 * show() does not wait for an answer.
 */
#include "app/style_problems_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vornaxel {

QDialog* showStyleProblems(QWidget* parent, const QStringList& lines) {
  auto* dialog = new QDialog(parent);
  dialog->setObjectName(QStringLiteral("styleProblemsDialog"));
  // Closing deletes the dialog and its child widgets, so the returned pointer must not be used
  // after that.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(
      QCoreApplication::translate("vornaxel::StyleProblemsDialog", "Errors in style files"));
  auto* text = new QPlainTextEdit(dialog);
  text->setObjectName(QStringLiteral("styleProblemsText"));
  text->setReadOnly(true);
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
  text->setPlainText(lines.join(QLatin1Char('\n')));
  auto* buttons = new QDialogButtonBox(dialog);
  QPushButton* close =
      buttons->addButton(QCoreApplication::translate("vornaxel::StyleProblemsDialog", "Close"),
                         QDialogButtonBox::RejectRole);
  // The button box's own rejected signal is left unconnected; this connection is what lets the
  // button close the dialog.
  QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(text);
  layout->addWidget(buttons);
  dialog->resize(560, 320);
  dialog->show();
  return dialog;
}

}  // namespace vornaxel
