#include "skin/skin_list.h"

#include "skin/skin_container.h"

namespace vornaxel {

void SkinItem::setSkin(QByteArrayView container) { compressedImage = readSkinContainer(container); }

QByteArray SkinItem::skin() const {
  return holdsSkin() ? writeSkinContainer(compressedImage) : QByteArray();
}

SkinList::SkinList(QObject* parent) : QObject(parent) {}

SkinItem& SkinList::addItem() {
  SkinItem item;
  item.name = "bsSkin" + std::to_string(items_.size());
  items_.push_back(std::move(item));
  return items_.back();
}

const SkinItem& SkinList::item(int index) const {
  return items_.at(static_cast<std::size_t>(index));
}

SkinItem& SkinList::item(int index) { return items_.at(static_cast<std::size_t>(index)); }

}  // namespace vornaxel
