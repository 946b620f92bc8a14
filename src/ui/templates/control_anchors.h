#pragma once
// A template places its controls for one size. When the window is made
// larger, some controls take the room (they grow) and some move with an edge;
// all others keep the place the template gave them. The template's size is
// the smallest the client can be.
#include <QVector>

class QWidget;

namespace rowsmith {

enum class Anchor {
  GrowWidth,    // wider by what the client gained in width
  GrowBoth,     // wider and taller by what the client gained
  FollowRight,  // moves right with the client's right edge
  FollowBottom  // moves down with the client's bottom edge
};

struct AnchoredControl {
  QWidget* control;
  Anchor anchor;
};

// `client` holds controls laid out at its fixed size (LayOutControls). From
// now on it may grow, never below that size, and the anchored controls follow.
void AnchorControls(QWidget* client, const QVector<AnchoredControl>& controls);

}  // namespace rowsmith
