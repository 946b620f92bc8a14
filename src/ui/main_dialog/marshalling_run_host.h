#pragma once
// Carries a run's calls from its worker thread to the window's thread, in the
// order they were made: messages and questions wait for the user, progress,
// captions and the size text are queued. The worker and the window share no
// other state than the calls queued here, under this object's own lock.
#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/run_host.h"

namespace rowsmith {

class MarshallingRunHost final : public QObject, public RunHost {
  Q_OBJECT

 public:
  // `target` is called on the thread this object belongs to.
  explicit MarshallingRunHost(RunHost& target);

  // Worker side.
  void ShowMessage(std::string_view text, MessageIcon icon) override;
  void ShowDetailedMessage(std::string_view text, MessageIcon icon,
                           std::string_view detail) override;
  bool AskYesNo(std::string_view text) override;
  void SetSizeText(std::string_view text) override;
  void SetProgressRange(int low, int high) override;
  void SetProgressPos(int position) override;
  void SetButtonCaption(std::string_view caption) override;
  // Queues `action` behind every call made so far, without waiting.
  void Post(std::function<void()> action);

  // Window side: nothing reaches the target any more; a call that waits for
  // the user returns at once (a question as No). For a window that goes away
  // while its run still lives.
  void Detach();

 private:
  struct Call {
    std::function<bool()> action;
    bool done = false;
    bool answer = false;
  };

  Q_INVOKABLE void Deliver();
  std::shared_ptr<Call> Queue(std::function<bool()> action);
  bool QueueAndWait(std::function<bool()> action);

  RunHost& target_;
  std::mutex mutex_;
  std::condition_variable callDone_;
  std::deque<std::shared_ptr<Call>> calls_;
  bool detached_ = false;
};

}  // namespace rowsmith
