/*
 * Keeps a shared hold on the store's skin and passes each change to the derived class through
 * takeUpSkin(). Setting a store, a load signal and a new section name all go through reloadSkin().
 * Controls look their section up afresh at each use, so no section pointer is kept across a
 * reload.
 */
#include "skin/widgets/skin_binding.h"

#include <QPainter>
#include <QWidget>

#include "skin/widgets/skin_face.h"

namespace vornaxel {

// The lambda captures `this`, and the context object may outlive this base, so the connection has
// to end here.
SkinBound::~SkinBound() { QObject::disconnect(connection_); }

void SkinBound::setSkinStore(SkinStore* store) {
  if (store == store_) {
    return;
  }
  QObject::disconnect(connection_);
  store_ = store;
  if (store != nullptr) {
    connection_ =
        QObject::connect(store, &SkinStore::skinLoaded, context_, [this] { reloadSkin(); });
  }
  // Takes up what the store already holds, since the signal only tells of later loads; with a null
  // store it unskins the piece.
  reloadSkin();
}

void SkinBound::reloadSkin() {
  skin_ = store_ ? store_->skin() : nullptr;
  takeUpSkin();
}

SkinBoundControl::SkinBoundControl(QWidget* owner, std::string sectionName)
    : SkinBound(owner), owner_(owner), sectionName_(std::move(sectionName)) {}

void SkinBoundControl::setSkinSection(std::string name) {
  if (name == sectionName_) {
    return;
  }
  sectionName_ = std::move(name);
  reloadSkin();
}

const SkinControlDesc* SkinBoundControl::wornSection() const {
  return skin() ? skin()->findControl(sectionName_) : nullptr;
}

const QImage* SkinBoundControl::facePicture() const {
  const SkinControlDesc* found = wornSection();
  return found != nullptr ? skin()->activePicture(found->pictureIndex) : nullptr;
}

bool SkinBoundControl::paintFace() const {
  const SkinControlDesc* found = wornSection();
  const QImage* face = facePicture();
  if (found == nullptr || face == nullptr) {
    return false;
  }
  QPainter painter(owner_);
  drawSkinFace(painter, *face, *found, found->skinRect, owner_->rect());
  return true;
}

}  // namespace vornaxel
