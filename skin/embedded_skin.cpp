#include "skin/embedded_skin.h"

#include "skin/skin_error.h"
#include "skin/skin_list.h"
#include "skin/skin_store.h"

namespace vornaxel {

WindowSkin createWindowSkin(QObject* owner) {
  WindowSkin skin;
  skin.list = new SkinList(owner);
  SkinItem& item = skin.list->addItem();
  item.fileName = "skin.ini";
  item.compressedFileName = "skin.ini";
  const QByteArrayView container = embeddedSkinContainer();
  if (!container.isEmpty()) {
    try {
      item.setSkin(container);
    } catch (const SkinError&) {
      // A truncated container leaves the item without a skin; the window draws unskinned.
    }
  }
  skin.store = new SkinStore(owner);
  skin.store->setSkinList(skin.list);
  return skin;
}

}  // namespace vornaxel
