#pragma once
// Keys that Windows controls handle by themselves and Qt widgets do not.
#include <QList>
#include <functional>

class QAbstractButton;
class QWidget;

namespace rowsmith {

// Runs `action` when `key` is pressed (without modifiers) in `widget`.
void OnKeyPress(QWidget* widget, int key, std::function<void()> action);

// Makes `buttons` one group as auto radio buttons are: the arrow keys move to
// the next (Right, Down) or previous (Left, Up) shown and enabled button of the
// group, wrapping round, and choose it as a click does. Space still chooses.
void MakeArrowKeyGroup(const QList<QAbstractButton*>& buttons);

}  // namespace rowsmith
