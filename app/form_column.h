#pragma once

// Where a style's questions go, top to bottom, in the window's left column: the gender choice
// (when the style has one), then a label over an edit per question. Heights in, tops out; the
// form places the controls.

#include <QList>

namespace vornaxel {

struct RantStyle;

// The column as the window was laid out by hand for the style it was made for: its spacing is
// uneven, and people know it so.
struct StoredColumn {
  int groupHeight = 0;
  QList<int> labelTops;  // one per question, from the column's top
  QList<int> editTops;
};

struct ColumnMeasures {
  int groupHeight = 0;      // 0: no gender choice
  QList<int> labelHeights;  // one per question
  int oneLineLabelHeight = 0;
  int editHeight = 0;
};

struct ColumnPlaces {
  QList<int> labelTops;
  QList<int> editTops;
  int height = 0;  // down to the last edit's bottom and a margin below it
};

// The stored column for `style` when it has one (the classic style), else null.
const StoredColumn* storedColumnFor(const RantStyle& style);
const StoredColumn& classicStoredColumn();

// Tops at the stored places when `stored` fits what is measured (the same group, one-line
// labels, each edit clear of the next label), else evenly spaced.
ColumnPlaces placeColumn(const ColumnMeasures& measures, const StoredColumn* stored);

}  // namespace vornaxel
