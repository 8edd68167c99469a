#include "skin/widgets/skin_edit.h"

#include "common/gbk_text.h"
#include "skin/widgets/control_font.h"

namespace vornaxel {

SkinEdit::SkinEdit(QWidget* parent) : QLineEdit(parent) {
  setFont(defaultControlFont());
  QPalette pal = palette();
  pal.setColor(QPalette::Text, Qt::black);
  setPalette(pal);
}

std::string SkinEdit::gbkText() const { return toGbk(text()); }

void SkinEdit::setGbkText(const std::string& text) { setText(fromGbk(text)); }

}  // namespace vornaxel
