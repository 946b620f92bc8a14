#include "ui/common/when_exposed.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace rowsmith {
namespace {

class ExposeWatch final : public QObject {
 public:
  ExposeWatch(QWidget* window, std::function<void()> action)
      : QObject(window), window_(window), action_(std::move(action)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && window_->windowHandle()->isExposed()) RunOnce();
    return QObject::eventFilter(watched, event);
  }

  void RunOnce() {
    if (!action_) return;
    // Queued, so that the window finishes its own expose handling first.
    QTimer::singleShot(0, window_, std::move(action_));
    action_ = nullptr;
    deleteLater();
  }

 private:
  QWidget* window_;
  std::function<void()> action_;
};

}  // namespace

void WhenExposed(QWidget* window, std::function<void()> action) {
  window->winId();  // makes the window's handle, which receives the expose events
  auto* watch = new ExposeWatch(window, std::move(action));
  if (window->windowHandle()->isExposed()) {
    watch->RunOnce();
  } else {
    window->windowHandle()->installEventFilter(watch);
  }
}

}  // namespace rowsmith
