#pragma once

#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <memory>
#include <string>

#include "skin/skin_model.h"
#include "skin/skin_store.h"

class QObject;
class QWidget;

namespace vornaxel {

// Ties the frame or a skinned control to its store: whenever the store loads, or another store
// is set, the skin it holds is taken up. A base beside the Qt class, so that the store, its
// connection and the skin in force live in one place for every skinned piece.
class SkinBound {
 public:
  SkinBound(const SkinBound&) = delete;
  SkinBound& operator=(const SkinBound&) = delete;

  // Without a store, or with an empty one, the piece draws unskinned.
  void setSkinStore(SkinStore* store);
  SkinStore* skinStore() const { return store_; }

 protected:
  // The connection to the store ends with `context`.
  explicit SkinBound(QObject* context) : context_(context) {}
  ~SkinBound();

  // Null while unskinned. Held here, so what is taken from it outlives a reload of the store.
  const std::shared_ptr<const SkinData>& skin() const { return skin_; }
  void reloadSkin();

 private:
  virtual void takeUpSkin() = 0;

  QObject* context_;
  QPointer<SkinStore> store_;
  QMetaObject::Connection connection_;
  std::shared_ptr<const SkinData> skin_;
};

// A control that wears one "SKINCONTROLS" section, found by its exact name; a control whose
// skin has no such section draws unskinned.
class SkinBoundControl : public SkinBound {
 public:
  const std::string& skinSection() const { return sectionName_; }
  void setSkinSection(std::string name);
  bool isSkinned() const { return wornSection() != nullptr; }

 protected:
  SkinBoundControl(QWidget* owner, std::string sectionName);

  const SkinControlDesc* wornSection() const;
  // The picture the section's rectangles lie in; null when unskinned or it has none.
  const QImage* facePicture() const;
  // Paints the section's face over the whole owner; false, painting nothing, without a face.
  bool paintFace() const;

 private:
  QWidget* owner_;
  std::string sectionName_;
};

}  // namespace vornaxel
