#pragma once
// Puts every label's text on the line of the text of the control it names.
// Template rectangles place a label's box, not its text: a static text is 8
// dialog units high, a label box 12 and the edit box beside it 13, and each
// centres its text in its own box, so the texts land a few pixels apart.
#include "ui/templates/dialog_builder.h"

namespace rowsmith {

// Call after LayOutControls. A label beside its control takes the band in
// which the control draws its text, and centres its text there as the control
// does; a label above its control is one text line at the top of its box, so
// that the labels of one row share a line.
void AlignLabels(const DialogTemplate& dialog, const BuiltDialog& built);

}  // namespace rowsmith
