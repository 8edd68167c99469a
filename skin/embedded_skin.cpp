#include "skin/embedded_skin.h"

#include <future>
#include <utility>

#include "common/start_up_helper.h"
#include "skin/installed_fonts.h"
#include "skin/skin_container.h"
#include "skin/skin_error.h"
#include "skin/skin_list.h"
#include "skin/skin_loader.h"
#include "skin/skin_store.h"

namespace vornaxel {

namespace {

std::future<SkinData>& pendingLoad() {
  static std::future<SkinData> load;
  return load;
}

// The embedded container lasts as long as the program, so its compressed image is used where
// it lies, never copied. Throws SkinError for a truncated container.
QByteArrayView embeddedCompressedImage() { return skinContainerImage(embeddedSkinContainer()); }

}  // namespace

void startLoadingEmbeddedSkin() {
  const QByteArrayView container = embeddedSkinContainer();
  if (container.isEmpty() || pendingLoad().valid()) return;
  pendingLoad() = std::async(std::launch::async, [] {
    lowerStartUpHelperPriority();
    // After the font configuration: beside the GUI thread, two more busy threads would only
    // slow all three on a machine of two processors.
    waitForFontConfiguration();
    SkinData skin = loadSkinData(embeddedCompressedImage(), embeddedSkinImageSize());
    // Mapped to installed families before the window asks for them.
    settleFamiliesSoon(fontFamiliesOf(skin));
    return skin;
  });
}

WindowSkin createWindowSkin(QObject* owner) {
  WindowSkin skin;
  skin.list = new SkinList(owner);
  SkinItem& item = skin.list->addItem();
  const QByteArrayView container = embeddedSkinContainer();
  if (!container.isEmpty()) {
    try {
      const QByteArrayView image = embeddedCompressedImage();
      item.compressedImage = QByteArray::fromRawData(image.data(), image.size());
    } catch (const SkinError&) {
      // A truncated container leaves the item without a skin; the window draws unskinned.
    }
  }
  skin.store = new SkinStore(owner);
  if (std::future<SkinData> loading = std::exchange(pendingLoad(), {}); loading.valid()) {
    skin.store->setSkinList(skin.list, std::move(loading));
  } else {
    skin.store->setSkinList(skin.list);
  }
  return skin;
}

}  // namespace vornaxel
