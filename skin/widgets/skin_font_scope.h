#pragma once

#include <QFont>
#include <string_view>

namespace vornaxel {

class SkinStore;

// While a SkinFontScope lives, skinned controls built on this thread start with the font their
// skin section gives (when `store` holds a skin with that section) instead of their stored
// font, which the skin would replace as soon as they are bound. Every new face is looked up,
// loaded and laid out again, so a font set only to be replaced is start-up time spent for
// nothing. Binding the control (setSkinStore) still takes up everything else of the skin.
class SkinFontScope {
 public:
  explicit SkinFontScope(const SkinStore* store);
  ~SkinFontScope();
  SkinFontScope(const SkinFontScope&) = delete;
  SkinFontScope& operator=(const SkinFontScope&) = delete;

  // The font of section `sectionName` in the skin of the innermost scope; `stored()` without a
  // scope, a skin or that section. Called only then: a stored font is made in an installed
  // family, which may have to be worked out first.
  static QFont fontFor(std::string_view sectionName, QFont (*stored)());

 private:
  const SkinStore* store_;
  const SkinStore* outer_;
};

}  // namespace vornaxel
