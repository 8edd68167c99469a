#include "app/form_column.h"

#include "rant/builtin_styles.h"

namespace vornaxel {

namespace {

// Evenly spaced, as the stored column is at its first question: 15 from the group to the
// first label, 8 from a label to its edit and 14 from an edit to the next label.
constexpr int kGroupToLabel = 15;
constexpr int kLabelToEdit = 8;
constexpr int kEditToLabel = 14;
constexpr int kBottomMargin = 8;

bool fits(const ColumnMeasures& measures, const StoredColumn& stored) {
  const qsizetype rows = measures.labelHeights.size();
  if (measures.groupHeight != stored.groupHeight || rows != stored.labelTops.size() ||
      rows != stored.editTops.size()) {
    return false;
  }
  for (qsizetype i = 0; i < rows; ++i) {
    if (measures.labelHeights[i] != measures.oneLineLabelHeight ||
        stored.labelTops[i] + measures.labelHeights[i] > stored.editTops[i] ||
        (i + 1 < rows && stored.editTops[i] + measures.editHeight > stored.labelTops[i + 1])) {
      return false;
    }
  }
  return true;
}

}  // namespace

const StoredColumn& classicStoredColumn() {
  // The window's column as it was first laid out, in pixels from the column's top.
  static const StoredColumn classic{65, {80, 142, 232, 294, 357}, {107, 170, 259, 322, 382}};
  return classic;
}

const StoredColumn* storedColumnFor(const RantStyle& style) {
  return style.id == classicStyle().id ? &classicStoredColumn() : nullptr;
}

ColumnPlaces placeColumn(const ColumnMeasures& measures, const StoredColumn* stored) {
  ColumnPlaces places;
  if (measures.labelHeights.isEmpty()) {
    places.height =
        (measures.groupHeight > 0 ? measures.groupHeight + kGroupToLabel : 0) + kBottomMargin;
    return places;
  }
  if (stored != nullptr && fits(measures, *stored)) {
    places.labelTops = stored->labelTops;
    places.editTops = stored->editTops;
  } else {
    int y = measures.groupHeight > 0 ? measures.groupHeight + kGroupToLabel : 0;
    for (const int labelHeight : measures.labelHeights) {
      places.labelTops.append(y);
      y += labelHeight + kLabelToEdit;
      places.editTops.append(y);
      y += measures.editHeight + kEditToLabel;
    }
  }
  places.height = places.editTops.constLast() + measures.editHeight + kBottomMargin;
  return places;
}

}  // namespace vornaxel
