/*
 * Lets a client laid out at a template's size grow while its anchored controls follow.
 * AnchorKeeper records each anchored control's geometry and the client's size when it is made. On
 * every resize of the client, it places those controls again from their template rectangles and
 * the size gained. AnchorControls must therefore run after the controls are placed at the template
 * size.
 */
#include "ui/templates/control_anchors.h"

#include <QEvent>
#include <QWidget>

namespace rowsmith {
namespace {

class AnchorKeeper final : public QObject {
 public:
  AnchorKeeper(QWidget* client, const QVector<AnchoredControl>& controls)
      : QObject(client), client_(client), templateSize_(client->size()) {
    for (const AnchoredControl& anchored : controls) {
      placed_.append({anchored, anchored.control->geometry()});
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) Follow();
    return QObject::eventFilter(watched, event);
  }

 private:
  struct Placed {
    AnchoredControl anchored;
    QRect templateRect;
  };

  void Follow() {
    // The gain is never negative. For example, a 400-pixel template in a 520-pixel client gives dx
    // 120.
    const int dx = std::max(0, client_->width() - templateSize_.width());
    const int dy = std::max(0, client_->height() - templateSize_.height());
    for (const Placed& placed : placed_) {
      // Starting from the template rectangle each time keeps repeated resizes from piling up.
      QRect rect = placed.templateRect;
      switch (placed.anchored.anchor) {
        case Anchor::GrowWidth:
          rect.setWidth(rect.width() + dx);
          break;
        case Anchor::GrowBoth:
          rect.setSize(rect.size() + QSize(dx, dy));
          break;
        case Anchor::FollowRight:
          rect.translate(dx, 0);
          break;
        case Anchor::FollowBottom:
          rect.translate(0, dy);
          break;
      }
      placed.anchored.control->setGeometry(rect);
    }
  }

  QWidget* client_;
  QSize templateSize_;
  QVector<Placed> placed_;
};

}  // namespace

void AnchorControls(QWidget* client, const QVector<AnchoredControl>& controls) {
  // The template's size becomes the minimum. This lifts the fixed size that LayOutControls set.
  client->setMinimumSize(client->size());
  client->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // The keeper is a child of the client and is deleted with it.
  client->installEventFilter(new AnchorKeeper(client, controls));
}

}  // namespace rowsmith
