#pragma once

// The skin store: loads one item of a skin list and hands out the loaded skin.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <future>
#include <memory>
#include <string_view>

#include "skin/skin_list.h"
#include "skin/skin_model.h"

namespace vornaxel {

class SkinStore : public QObject {
  Q_OBJECT
 public:
  explicit SkinStore(QObject* parent = nullptr);

  // Setting the list or the index loads the item at skinIndex() when a list is set and the
  // index lies within it. An index outside a set list is ignored and the old one kept;
  // setting the current list or index again does nothing.
  SkinList* skinList() const { return list_; }
  void setSkinList(SkinList* list);
  // The same, with the model of the list's current item already being loaded from that item's
  // bytes elsewhere: takes that load's outcome (waiting for it) instead of loading again.
  void setSkinList(SkinList* list, std::future<SkinData> loading);
  int skinIndex() const { return index_; }
  void setSkinIndex(int index);

  bool skinnableForm() const { return skinnableForm_; }
  void setSkinnableForm(bool on) { skinnableForm_ = on; }
  bool enableSkinEffects() const { return enableSkinEffects_; }
  void setEnableSkinEffects(bool on) { enableSkinEffects_ = on; }
  bool showButtonGlowFrames() const { return showButtonGlowFrames_; }
  void setShowButtonGlowFrames(bool on) { showButtonGlowFrames_ = on; }
  bool showCaptionButtonGlowFrames() const { return showCaptionButtonGlowFrames_; }
  void setShowCaptionButtonGlowFrames(bool on) { showCaptionButtonGlowFrames_ = on; }

  bool isEmpty() const { return !skin_; }
  // Null while empty. A holder of the pointer keeps that skin alive even if the store drops
  // it, so pictures and descriptions taken from it never dangle.
  std::shared_ptr<const SkinData> skin() const { return skin_; }
  // Why the last load failed; empty after a successful one.
  QString lastError() const { return lastError_; }

  // By exact, case-sensitive name among the "SKINOBJECTS" / "SKINCONTROLS" entries; the first
  // match wins. Null when there is no match or no skin. Valid while the store holds this skin.
  const SkinObjectDesc* findObject(std::string_view name) const;
  const SkinControlDesc* findControl(std::string_view name) const;

 signals:
  // After every load that changed what the store holds: a new skin, or, when the item could
  // not be read, the old skin dropped (isEmpty() is then true).
  void skinLoaded();

 private:
  void loadCurrentItem();
  bool currentItemHoldsSkin() const;
  void takeUp(const std::function<SkinData()>& load);

  QPointer<SkinList> list_;
  int index_ = 0;
  bool skinnableForm_ = true;
  bool enableSkinEffects_ = true;
  bool showButtonGlowFrames_ = true;
  bool showCaptionButtonGlowFrames_ = true;
  std::shared_ptr<const SkinData> skin_;
  QString lastError_;
};

}  // namespace vornaxel
