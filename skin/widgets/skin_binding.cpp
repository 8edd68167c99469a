#include "skin/widgets/skin_binding.h"

#include <QPainter>
#include <QWidget>

#include "skin/widgets/skin_face.h"

namespace vornaxel {

SkinBinding::SkinBinding(QWidget* owner, std::string sectionName, std::function<void()> changed)
    : owner_(owner), name_(std::move(sectionName)), changed_(std::move(changed)) {}

SkinBinding::~SkinBinding() { QObject::disconnect(connection_); }

void SkinBinding::setStore(SkinStore* store) {
  if (store == store_) {
    return;
  }
  QObject::disconnect(connection_);
  store_ = store;
  if (store != nullptr) {
    connection_ = QObject::connect(store, &SkinStore::skinLoaded, owner_, [this] { reload(); });
  }
  reload();
}

void SkinBinding::setSectionName(std::string name) {
  if (name == name_) {
    return;
  }
  name_ = std::move(name);
  reload();
}

const QImage* SkinBinding::picture() const {
  return section_ != nullptr && skin_ ? skin_->activePicture(section_->pictureIndex) : nullptr;
}

void SkinBinding::reload() {
  skin_ = store_ ? store_->skin() : nullptr;
  section_ = skin_ ? skin_->findControl(name_) : nullptr;
  if (section_ == nullptr) {
    skin_.reset();
  }
  changed_();
}

bool SkinBinding::paintFace() const {
  const QImage* face = picture();
  if (section_ == nullptr || face == nullptr) {
    return false;
  }
  QPainter painter(owner_);
  drawSkinFace(painter, *face, *section_, section_->skinRect, owner_->rect());
  return true;
}

}  // namespace vornaxel
