#pragma once

// The skin list: skin items, each holding a compressed skin.

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <vector>

namespace vornaxel {

struct SkinItem {
  // The N bytes of the container's zlib stream; empty means the item holds no skin.
  QByteArray compressedImage;

  // Reads the `Skin` data in the container format; a container version above 3 leaves the
  // item without a skin. Throws SkinError for a truncated container.
  void setSkin(QByteArrayView container);
  bool holdsSkin() const { return !compressedImage.isEmpty(); }
};

class SkinList : public QObject {
  Q_OBJECT
 public:
  explicit SkinList(QObject* parent = nullptr);

  // Appends an item without a skin.
  SkinItem& addItem();
  int count() const { return static_cast<int>(items_.size()); }
  // `index` must lie within the list.
  const SkinItem& item(int index) const;

 private:
  std::vector<SkinItem> items_;
};

}  // namespace vornaxel
