/*
 * Adds key handling through event filters. One runs an action on a bare key press; the other makes
 * a list of buttons step with the arrow keys as a radio group does. Each filter is a QObject
 * child, deleted by Qt with its parent.
 */
#include "ui/common/keyboard.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>

namespace rowsmith {
namespace {

class KeyAction final : public QObject {
 public:
  KeyAction(QWidget* widget, int key, std::function<void()> action)
      : QObject(widget), key_(key), action_(std::move(action)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* press = static_cast<QKeyEvent*>(event);
      // A key on the numeric keypad carries KeypadModifier and still counts as bare. The press is
      // consumed, so the widget never handles it itself.
      if (press->key() == key_ && (press->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        action_();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  int key_;
  std::function<void()> action_;
};

class ArrowKeyGroup final : public QObject {
 public:
  ArrowKeyGroup(QObject* owner, QList<QAbstractButton*> buttons)
      : QObject(owner), buttons_(std::move(buttons)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* press = static_cast<QKeyEvent*>(event);
    int step = 0;
    switch (press->key()) {
      case Qt::Key_Right:
      case Qt::Key_Down:
        step = 1;
        break;
      case Qt::Key_Left:
      case Qt::Key_Up:
        step = -1;
        break;
      default:
        return QObject::eventFilter(watched, event);
    }
    const auto from = buttons_.indexOf(static_cast<QAbstractButton*>(watched));
    const auto count = buttons_.size();
    // Each other button is tried once, at most count-1 of them. When no other button is shown and
    // enabled, focus stays where it was.
    for (qsizetype i = 1; i < count; ++i) {
      // Adding count before the second modulo keeps the index non-negative. With 4 buttons, from 0
      // and step -1, i=1 gives ((-1)%4+4)%4 = 3, the last button.
      QAbstractButton* next = buttons_[((from + step * i) % count + count) % count];
      if (!next->isVisible() || !next->isEnabled()) continue;
      next->setFocus(Qt::TabFocusReason);
      // click() checks the button and emits clicked, as a mouse choice does.
      next->click();
      break;
    }
    // Within a group the arrows never walk on to other controls.
    return true;
  }

 private:
  QList<QAbstractButton*> buttons_;
};

}  // namespace

void OnKeyPress(QWidget* widget, int key, std::function<void()> action) {
  widget->installEventFilter(new KeyAction(widget, key, std::move(action)));
}

void MakeArrowKeyGroup(const QList<QAbstractButton*>& buttons) {
  if (buttons.isEmpty()) return;
  // The filter is owned by the first button, so it is deleted with that button.
  auto* group = new ArrowKeyGroup(buttons.constFirst(), buttons);
  for (QAbstractButton* button : buttons) button->installEventFilter(group);
}

}  // namespace rowsmith
