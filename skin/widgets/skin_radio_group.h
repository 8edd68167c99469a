#pragma once

#include <QRect>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "skin/widgets/skin_binding.h"

class QRadioButton;

namespace vornaxel {

// Where item `index` of a radio group sits: items fill the first column top to bottom, then
// the next (or, `rowsFirst`, the first row left to right, then the next); each column is the
// client width over the column count, less 2, starting 1 pixel in.
QRect radioItemRect(const QRect& client, int itemCount, int columns, int index,
                    bool rowsFirst = false);

class SkinRadioItem;

// Skinned radio group with a caption band. Each item is a tab stop of its own, and choosing
// one clears the others. With its section ("groupbox") it wears the group face with the
// caption centred in the face's caption band; its items take the marks and font of the item
// section ("radiobox") of the same skin.
class SkinRadioGroup : public QWidget, public SkinBoundControl {
  Q_OBJECT
  Q_PROPERTY(QString caption READ caption WRITE setCaption)
  Q_PROPERTY(QStringList items READ items WRITE setItems)
  Q_PROPERTY(int columns READ columns WRITE setColumns)
  Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY itemIndexChanged)

 public:
  explicit SkinRadioGroup(QWidget* parent = nullptr);

  QString caption() const { return caption_; }
  void setCaption(const QString& caption);
  // The caption as drawn: cut with "…" when the band is too narrow for it, the whole of it then
  // being the group's tooltip.
  QString shownCaption() const;
  QStringList items() const { return items_; }
  void setItems(const QStringList& items);
  int columns() const { return columns_; }
  void setColumns(int columns);
  // Items fill the columns one after the other (the stored layout's way), or the rows, so
  // that they read across in their order.
  enum class Order { ColumnsFirst, RowsFirst };
  void setOrder(Order order);
  // -1 when no item is selected.
  int itemIndex() const { return itemIndex_ < items_.size() ? itemIndex_ : -1; }
  void setItemIndex(int index);

  QRadioButton* itemButton(int index) const;

  // The area below the caption band, where the items are laid out.
  virtual QRect clientRect() const;

 signals:
  void itemIndexChanged(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void layoutItems();

 private:
  void rebuildButtons();
  void takeUpSkin() override;
  void takeUpItemSkin();
  bool faced() const;
  QRect captionRect() const;
  void offerWholeCaption();

  QString caption_;
  QStringList items_;
  int columns_ = 1;
  Order order_ = Order::ColumnsFirst;
  int itemIndex_ = -1;
  std::vector<SkinRadioItem*> buttons_;
};

}  // namespace vornaxel
