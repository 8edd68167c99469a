#pragma once

// The skin store: loads the skin of a skin list's first item and hands out the loaded skin.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <future>
#include <memory>

#include "skin/skin_list.h"
#include "skin/skin_model.h"

namespace vornaxel {

class SkinStore : public QObject {
  Q_OBJECT
 public:
  explicit SkinStore(QObject* parent = nullptr);

  // Setting a list loads its first item when that item holds a skin; a list whose first item
  // holds none leaves the store as it was. Setting the current list again does nothing.
  SkinList* skinList() const { return list_; }
  void setSkinList(SkinList* list);
  // The same, with the model of the list's first item already being loaded from that item's
  // bytes elsewhere: takes that load's outcome (waiting for it) instead of loading again.
  void setSkinList(SkinList* list, std::future<SkinData> loading);

  bool isEmpty() const { return !skin_; }
  // Null while empty. A holder of the pointer keeps that skin alive even if the store drops
  // it, so pictures and descriptions taken from it never dangle.
  std::shared_ptr<const SkinData> skin() const { return skin_; }
  // Why the last load failed; empty after a successful one.
  QString lastError() const { return lastError_; }

 signals:
  // After every load that changed what the store holds: a new skin, or, when the item could
  // not be read, the old skin dropped (isEmpty() is then true).
  void skinLoaded();

 private:
  bool firstItemHoldsSkin() const;
  void takeUp(const std::function<SkinData()>& load);

  QPointer<SkinList> list_;
  std::shared_ptr<const SkinData> skin_;
  QString lastError_;
};

}  // namespace vornaxel
