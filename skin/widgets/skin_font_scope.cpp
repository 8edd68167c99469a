/*
 * Keeps a per-thread pointer to the store in scope. Each scope saves the pointer it replaces and
 * puts it back when destroyed, so nested scopes must end in reverse order.
 */
#include "skin/widgets/skin_font_scope.h"

#include "skin/skin_store.h"
#include "skin/widgets/skin_face.h"

namespace vornaxel {

namespace {

thread_local const SkinStore* storeInScope = nullptr;

}  // namespace

SkinFontScope::SkinFontScope(const SkinStore* store) : store_(store), outer_(storeInScope) {
  storeInScope = store_;
}

SkinFontScope::~SkinFontScope() { storeInScope = outer_; }

QFont SkinFontScope::fontFor(std::string_view sectionName, QFont (*stored)()) {
  // The shared pointer keeps the section alive while its font is made.
  const std::shared_ptr<const SkinData> skin =
      storeInScope != nullptr ? storeInScope->skin() : nullptr;
  const SkinControlDesc* section = skin ? skin->findControl(sectionName) : nullptr;
  return section != nullptr ? fontOfSkin(section->font) : stored();
}

}  // namespace vornaxel
