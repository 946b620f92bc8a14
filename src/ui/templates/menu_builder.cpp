/*
 * Adds one menu per popup and one action per item, in template order, and collects the actions by
 * item id.
 */
#include "ui/templates/menu_builder.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace rowsmith {

QHash<int, QAction*> BuildMenuBar(QMenuBar* bar, const QVector<MenuPopupTemplate>& popups) {
  QHash<int, QAction*> actions;
  for (const MenuPopupTemplate& popup : popups) {
    QMenu* menu = bar->addMenu(popup.text);
    for (const MenuItemTemplate& item : popup.items) {
      QAction* action = menu->addAction(item.text);
      // The object name is "m" followed by the id, e.g. id 40001 gives "m40001".
      action->setObjectName(QStringLiteral("m%1").arg(item.id));
      if (!item.shortcut.isEmpty()) action->setShortcut(QKeySequence(item.shortcut));
      actions.insert(item.id, action);
    }
  }
  return actions;
}

}  // namespace rowsmith
