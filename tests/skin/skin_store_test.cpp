/*
 * Checks how a SkinStore takes its skin from the first item of a SkinList, or from a future handed
 * over with the list. The fixture holds the list, the store and a spy on its signal. A test fills
 * a list, passes it to setSkinList and then reads isEmpty, skin, lastError and the signal count.
 * The count matters as much as the skin: it rises when the held skin changes or is dropped, and
 * stays put when nothing changed.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <future>

#include "skin/skin_container.h"
#include "skin/skin_error.h"
#include "skin/skin_image.h"
#include "skin/skin_list.h"
#include "skin/skin_loader.h"
#include "skin/skin_store.h"
#include "skin_fixtures.h"

namespace vornaxel {
namespace {

// A list whose items hold the small skin, except where told otherwise.
struct StoreFixture : ::testing::Test {
  // Members are destroyed in reverse order, so here the list outlives the store;
  // ListDestroyedBeforeTheStore covers the opposite order.
  SkinList list;
  SkinStore store;
  QSignalSpy loaded{&store, &SkinStore::skinLoaded};

  SkinItem& addSkin(const QByteArray& container = test::smallSkinContainer()) {
    SkinItem& item = list.addItem();
    item.setSkin(container);
    return item;
  }
};

TEST_F(StoreFixture, ItemKeepsTheZlibStreamOfItsContainer) {
  const QByteArray container = test::smallSkinContainer();
  addSkin(container);
  // The first 8 bytes are the container's header, and the item keeps just what follows them.
  EXPECT_EQ(list.item(0).compressedImage, container.mid(8));
}

TEST_F(StoreFixture, ContainerAboveVersion3LeavesTheItemEmpty) {
  QByteArray container = test::smallSkinContainer();
  // The version is the 32-bit number at offset 0. The item itself refuses the container, so the
  // store later finds nothing to load.
  test::setInt32(container, 0, 4);
  SkinItem& item = addSkin(container);
  EXPECT_FALSE(item.holdsSkin());
  store.setSkinList(&list);
  EXPECT_TRUE(store.isEmpty());
  EXPECT_EQ(loaded.count(), 0);
}

TEST_F(StoreFixture, LoadsTheFirstItemOnceWhenTheListIsSet) {
  addSkin();
  list.addItem().setSkin(writeSkinContainer("damaged"));  // never read
  EXPECT_TRUE(store.isEmpty());
  store.setSkinList(&list);
  ASSERT_FALSE(store.isEmpty());
  EXPECT_EQ(loaded.count(), 1);
  EXPECT_TRUE(store.lastError().isEmpty());

  const auto first = store.skin();
  // Setting the same list again must not decode again: neither the count nor the pointer may move.
  store.setSkinList(&list);
  EXPECT_EQ(loaded.count(), 1);
  EXPECT_EQ(store.skin(), first);
}

TEST_F(StoreFixture, ListWithoutASkinLoadsNothingAndKeepsTheSkin) {
  addSkin();
  store.setSkinList(&list);
  const auto first = store.skin();
  SkinList empty;
  SkinList itemWithoutBytes;
  itemWithoutBytes.addItem();
  // One list has no item at all, the other an item without bytes. Both become the current list
  // while the earlier skin stays.
  for (SkinList* other : {&empty, &itemWithoutBytes}) {
    store.setSkinList(other);
    EXPECT_EQ(store.skinList(), other);
    EXPECT_EQ(store.skin(), first);
  }
  EXPECT_EQ(loaded.count(), 1);
}

TEST_F(StoreFixture, UnreadableSkinDropsTheOldOneAndSaysWhy) {
  SkinImage v4 = test::smallSkinImage();
  QByteArray image = writeSkinImage(v4);
  // This changes the version of the image inside, not of the container, so the item accepts it and
  // the failure comes only on loading.
  test::setInt32(image, 0, 4);
  SkinList version4;
  version4.addItem().setSkin(writeSkinContainer(deflateSkinImage(image)));
  SkinList damaged;
  damaged.addItem().setSkin(writeSkinContainer("damaged"));
  addSkin();

  store.setSkinList(&list);
  const std::shared_ptr<const SkinData> held = store.skin();
  const SkinControlDesc* panel = held->findControl("panel");
  store.setSkinList(&version4);
  EXPECT_TRUE(store.isEmpty());
  EXPECT_EQ(store.skin(), nullptr);
  EXPECT_FALSE(store.lastError().isEmpty());
  // One signal for the load and one for dropping the skin.
  EXPECT_EQ(loaded.count(), 2);
  // Whoever took the skin still holds it whole.
  EXPECT_EQ(held->findControl("panel"), panel);
  EXPECT_EQ(panel->kind, "panel");

  store.setSkinList(&damaged);
  EXPECT_EQ(store.lastError(), "compression error");
  EXPECT_EQ(loaded.count(), 2);  // nothing was held, so nothing changed
}

TEST_F(StoreFixture, ListDestroyedBeforeTheStore) {
  auto* owned = new SkinList;
  owned->addItem().setSkin(test::smallSkinContainer());
  store.setSkinList(owned);
  delete owned;
  EXPECT_EQ(store.skinList(), nullptr);
  EXPECT_FALSE(store.isEmpty());
}

// A load already under way elsewhere: its outcome is what the store takes, a model or an error,
// and it is not taken for an item that holds no skin.
TEST_F(StoreFixture, LoadUnderWayIsTakenInsteadOfLoadingAgain) {
  addSkin();
  SkinData marked = loadSkinData(list.item(0).compressedImage);
  const std::size_t pictures = marked.activePictures.size();
  // The extra picture marks this model, so a count of pictures + 1 proves that the store took it
  // and did not decode the item again.
  marked.activePictures.emplace_back(3, 3, QImage::Format_RGB32);
  std::promise<SkinData> done;
  done.set_value(std::move(marked));
  store.setSkinList(&list, done.get_future());
  ASSERT_FALSE(store.isEmpty());
  EXPECT_EQ(store.skin()->activePictures.size(), pictures + 1);
  EXPECT_NE(store.skin()->findControl("panel"), nullptr);
  EXPECT_TRUE(store.lastError().isEmpty());
  EXPECT_EQ(loaded.count(), 1);
}

TEST_F(StoreFixture, FailedLoadUnderWayLeavesTheStoreEmptyAndSaysWhy) {
  addSkin();
  std::promise<SkinData> failed;
  // The item holds a readable skin, so an empty store shows that a failed future is not followed
  // by a second try from the item.
  failed.set_exception(std::make_exception_ptr(SkinError("compression error")));
  store.setSkinList(&list, failed.get_future());
  EXPECT_TRUE(store.isEmpty());
  EXPECT_EQ(store.lastError(), "compression error");
  EXPECT_EQ(loaded.count(), 0);
}

TEST_F(StoreFixture, LoadUnderWayIsNotTakenForAnItemWithoutSkin) {
  list.addItem();
  std::promise<SkinData> done;
  // The future carries a good model, so only the item's lack of a skin can keep the store empty.
  done.set_value(loadSkinData(test::smallSkinContainer().mid(8)));
  store.setSkinList(&list, done.get_future());
  EXPECT_TRUE(store.isEmpty());
  EXPECT_EQ(loaded.count(), 0);
}

}  // namespace
}  // namespace vornaxel
