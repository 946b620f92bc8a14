#pragma once
// Turns a dialog template into Qt widgets on a client widget and places them
// by converting dialog units with the dialog font's base units.
#include <QHash>
#include <QStringList>
#include <QVector>

#include "ui/templates/dialog_template.h"
#include "ui/templates/dialog_units.h"

class QWidget;

namespace rowsmith {

struct BuiltDialog {
  QHash<int, QWidget*> byId;  // controls that have an id
  QVector<QWidget*> inOrder;  // every control, in template (and tab) order
};

// Creates the controls as children of `client`, in template order, with the
// template's texts and the styles that matter here (tab stops, read-only,
// borders, alignment, push-like radio buttons, drop-down kinds, the control a
// label names). Radio buttons
// are not exclusive: the handlers set every check mark themselves.
BuiltDialog BuildControls(const DialogTemplate& dialog, QWidget* client);

// Places the controls and fixes the client's size. Base units come from the
// client's font; `otherTexts` lists, by id, texts a control shows at other
// times (label boxes, captions) so that none of them is clipped either.
BaseUnits LayOutControls(const DialogTemplate& dialog, const BuiltDialog& built, QWidget* client,
                         const QHash<int, QStringList>& otherTexts);

// The pixels a control needs to show each of `texts` unclipped.
QSize NeededSize(const QWidget* control, const QStringList& texts);

// The texts a control shows: its own and the listed other ones.
QStringList TextsOf(const QWidget* control, const ControlTemplate& controlTemplate,
                    const QStringList& otherTexts);

}  // namespace rowsmith
