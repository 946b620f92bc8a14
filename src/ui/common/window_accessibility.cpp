#include "ui/common/window_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace rowsmith {
namespace {

constexpr char kFrameProperty[] = "rowsmithAccessibleFrame";

QAccessibleInterface* FrameFactory(const QString& /*className*/, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget || !widget->isWindow() || !widget->property(kFrameProperty).toBool()) {
    return nullptr;
  }
  // The name of a window is its title.
  return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void PresentAsFrame(QWidget* window) {
  // Installed once, for every window that asks.
  static const bool installed = (QAccessible::installFactory(FrameFactory), true);
  Q_UNUSED(installed);
  window->setProperty(kFrameProperty, true);
}

}  // namespace rowsmith
