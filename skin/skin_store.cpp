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

void SkinStore::setSkinList(SkinList* list, std::future<SkinData> loading) {
  if (list == list_) return;
  list_ = list;
  if (!currentItemHoldsSkin()) return;
  takeUp([&loading] { return loading.get(); });
}

void SkinStore::setSkinIndex(int index) {
  if (index == index_) return;
  if (list_ && (index < 0 || index >= list_->count())) return;
  index_ = index;
  loadCurrentItem();
}

bool SkinStore::currentItemHoldsSkin() const {
  return list_ && index_ >= 0 && index_ < list_->count() && list_->item(index_).holdsSkin();
}

void SkinStore::loadCurrentItem() {
  if (!currentItemHoldsSkin()) return;
  const SkinItem& item = list_->item(index_);
  takeUp([&item] { return loadSkinData(item.compressedImage); });
}

void SkinStore::takeUp(const std::function<SkinData()>& load) {
  const bool held = skin_ != nullptr;
  skin_.reset();
  try {
    skin_ = std::make_shared<const SkinData>(load());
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
