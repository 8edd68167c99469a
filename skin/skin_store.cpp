/*
 * Both setSkinList overloads record the list, stop if its first item holds no skin, and otherwise
 * give takeUp a way to obtain the model, which replaces the held one.
 */
#include "skin/skin_store.h"

#include "skin/skin_error.h"
#include "skin/skin_loader.h"

namespace vornaxel {

SkinStore::SkinStore(QObject* parent) : QObject(parent) {}

void SkinStore::setSkinList(SkinList* list) {
  if (list == list_) return;
  list_ = list;
  if (!firstItemHoldsSkin()) return;
  const SkinItem& item = list_->item(0);
  takeUp([&item] { return loadSkinData(item.compressedImage); });
}

void SkinStore::setSkinList(SkinList* list, std::future<SkinData> loading) {
  if (list == list_) return;
  list_ = list;
  if (!firstItemHoldsSkin()) return;
  // get() rethrows a SkinError raised during the load, so takeUp handles it like a direct load's
  // failure.
  takeUp([&loading] { return loading.get(); });
}

bool SkinStore::firstItemHoldsSkin() const {
  return list_ && list_->count() > 0 && list_->item(0).holdsSkin();
}

void SkinStore::takeUp(const std::function<SkinData()>& load) {
  const bool held = skin_ != nullptr;
  skin_.reset();
  try {
    skin_ = std::make_shared<const SkinData>(load());
    lastError_.clear();
  } catch (const SkinError& e) {
    lastError_ = QString::fromUtf8(e.what());
    // Nothing was held before, so the store's content is unchanged and no signal goes out.
    if (!held) return;
  }
  emit skinLoaded();
}

}  // namespace vornaxel
