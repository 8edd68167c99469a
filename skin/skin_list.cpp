/*
 * Keeps compressed skins in the order they were added; setSkin stores what readSkinContainer
 * extracts from a container.
 */
#include "skin/skin_list.h"

#include "skin/skin_container.h"

namespace vornaxel {

void SkinItem::setSkin(QByteArrayView container) { compressedImage = readSkinContainer(container); }

SkinList::SkinList(QObject* parent) : QObject(parent) {}

// The reference holds until the next addItem, which may move the items.
SkinItem& SkinList::addItem() { return items_.emplace_back(); }

const SkinItem& SkinList::item(int index) const {
  return items_.at(static_cast<std::size_t>(index));
}

}  // namespace vornaxel
