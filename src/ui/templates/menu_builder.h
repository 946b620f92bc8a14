#pragma once
#include <QHash>
#include <QVector>

#include "ui/templates/dialog_template.h"

class QAction;
class QMenuBar;

namespace rowsmith {

// Fills a menu bar from the menu template; the actions are returned by command id.
QHash<int, QAction*> BuildMenuBar(QMenuBar* bar, const QVector<MenuPopupTemplate>& popups);

}  // namespace rowsmith
