/*
 * Wraps a window's controls in a frameless scroll area and keeps the window sized to its content
 * within the screen. One filter on both content and window refits on every content resize, and
 * again once the window is exposed after being shown.
 */
#include "ui/common/scrolling_content.h"

#include <QEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/common/screen_fit.h"
#include "ui/common/when_exposed.h"

namespace rowsmith {
namespace {

class FollowContentSize final : public QObject {
 public:
  // The filter is owned by content and deleted with it; window_ and content_ are not owned.
  FollowContentSize(QWidget* window, QWidget* content)
      : QObject(content), window_(window), content_(content) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == content_ && event->type() == QEvent::Resize) Fit();
    // The window system's frame is known once the window is on the screen.
    if (watched == window_ && event->type() == QEvent::Show) {
      // WhenExposed runs Fit once the window is on screen and its frame is known. Each Show asks
      // again.
      WhenExposed(window_, [this] { Fit(); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Fit() {
    const QSize wanted = SizeToShow(window_, content_->size());
    // The maximum keeps the user from enlarging the window beyond its content. FitWithinScreen
    // then sizes and places it.
    window_->setMaximumSize(wanted);  // no larger than its content, as before
    FitWithinScreen(window_, wanted);
  }

  QWidget* window_;
  QWidget* content_;
};

}  // namespace

QScrollArea* PlainScrollArea(QWidget* parent) {
  auto* scroller = new QScrollArea(parent);
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setFocusPolicy(Qt::NoFocus);  // Tab walks the controls inside
  // widgetResizable lets the content grow to fill the area when the window is larger than it.
  scroller->setWidgetResizable(true);
  return scroller;
}

QWidget* ScrollingContent(QWidget* window) {
  QScrollArea* scroller = PlainScrollArea(window);
  auto* content = new QWidget;
  scroller->setWidget(content);
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroller);
  auto* follow = new FollowContentSize(window, content);
  // One object filters both widgets; eventFilter tells them apart by the watched pointer.
  content->installEventFilter(follow);
  window->installEventFilter(follow);
  return content;
}

}  // namespace rowsmith
