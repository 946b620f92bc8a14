#pragma once
// A Windows list view of one selection has one row that is both the
// keyboard's current row and the highlighted one. A Qt view keeps the two
// apart: after a model reset its current row is none, and taking the focus
// makes the first row current without selecting it, so that the arrow keys
// and Delete act on different rows than the one shown.
class QAbstractItemView;

namespace rowsmith {

// From now on the current row of `list` is always selected, and the list
// takes the focus with its selected row (else its first) current and selected.
void KeepCurrentRowSelected(QAbstractItemView* list);

}  // namespace rowsmith
