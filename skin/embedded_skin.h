#pragma once

// The skin the program carries: packed from resources/skin/ at build time. Link
// vornaxel_skin_embedded.

#include <QByteArrayView>
#include <QObject>

namespace vornaxel {

class SkinList;
class SkinStore;

// The embedded skin container (version, N, zlib stream). Empty when the build had no skin
// to pack.
QByteArrayView embeddedSkinContainer();
// The size of its inflated image, counted when it was packed; 0 without a skin.
qsizetype embeddedSkinImageSize();

// The window's skin list and store, both owned by `owner`: a list with one item holding the
// embedded container, and a store set to that list, already loaded unless the container was
// empty or unreadable.
struct WindowSkin {
  SkinList* list = nullptr;
  SkinStore* store = nullptr;
};
WindowSkin createWindowSkin(QObject* owner);

// Starts loading the embedded skin on a thread of its own, so that the load overlaps other
// start-up work; the next createWindowSkin() takes that load's outcome instead of loading
// again. Does nothing while such a load waits to be taken, or when there is no skin. May start
// before the QGuiApplication. The skin's font names are queued for settling
// (settleFamiliesSoon), so that the window's controls are made in installed families at once.
void startLoadingEmbeddedSkin();

}  // namespace vornaxel
