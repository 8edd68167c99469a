#include "skin/skin_store.h"

#include "skin/skin_error.h"
#include "skin/skin_loader.h"

namespace vornaxel {

SkinStore::SkinStore(QObject* parent) : QObject(parent) {}

void SkinStore::setSkinList(SkinList* list) {
  if (list == list_) return;
  list_ = list;
  loadCurrentItem();
}

void SkinStore::setSkinIndex(int index) {
  if (index == index_) return;
  if (list_ && (index < 0 || index >= list_->count())) return;
  index_ = index;
  loadCurrentItem();
}

void SkinStore::loadCurrentItem() {
  if (!list_ || index_ < 0 || index_ >= list_->count()) return;
  const SkinItem& item = list_->item(index_);
  if (!item.holdsSkin()) return;

  const bool held = skin_ != nullptr;
  skin_.reset();
  try {
    skin_ = std::make_shared<const SkinData>(loadSkinData(item.compressedImage));
    lastError_.clear();
  } catch (const SkinError& e) {
    lastError_ = QString::fromUtf8(e.what());
    if (!held) return;
  }
  emit skinLoaded();
}

const SkinObjectDesc* SkinStore::findObject(std::string_view name) const {
  return skin_ ? skin_->findObject(name) : nullptr;
}

const SkinControlDesc* SkinStore::findControl(std::string_view name) const {
  return skin_ ? skin_->findControl(name) : nullptr;
}

}  // namespace vornaxel
