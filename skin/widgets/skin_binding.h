#pragma once

#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "skin/skin_model.h"
#include "skin/skin_store.h"

class QWidget;

namespace vornaxel {

// Ties a skinned control to its store and the name of its section. Whenever the store loads
// (or the store or the name changes) the control is told to take up what it finds; a control
// that finds no section draws unskinned.
class SkinBinding {
 public:
  SkinBinding(QWidget* owner, std::string sectionName, std::function<void()> changed);
  SkinBinding(const SkinBinding&) = delete;
  SkinBinding& operator=(const SkinBinding&) = delete;
  ~SkinBinding();

  SkinStore* store() const { return store_; }
  void setStore(SkinStore* store);
  const std::string& sectionName() const { return name_; }
  void setSectionName(std::string name);

  // Null when unskinned.
  const SkinControlDesc* section() const { return section_; }
  // The picture the section's rectangles lie in; null when it has none.
  const QImage* picture() const;
  // Paints the section's face over the whole owner; false, painting nothing, when unskinned.
  bool paintFace() const;

 private:
  void reload();

  QWidget* owner_;
  std::string name_;
  std::function<void()> changed_;
  QPointer<SkinStore> store_;
  QMetaObject::Connection connection_;
  // Held so the section and its picture outlive a reload of the store.
  std::shared_ptr<const SkinData> skin_;
  const SkinControlDesc* section_ = nullptr;
};

}  // namespace vornaxel
