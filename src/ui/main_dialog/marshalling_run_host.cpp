/*
 * Calls made on the worker thread are wrapped as Call objects, appended to calls_ under mutex_,
 * and answered by a queued invocation of Deliver on this object's thread. Deliver runs each call
 * against the target and marks it done with its answer, then wakes waiters on callDone_. Messages
 * and questions block the worker in QueueAndWait until their call is done or the host is detached.
 * Progress, captions, the size text and Post return at once. Detach drops pending calls and wakes
 * every waiter, so nothing more reaches the target.
 */
#include "ui/main_dialog/marshalling_run_host.h"

#include <string>

namespace rowsmith {

MarshallingRunHost::MarshallingRunHost(RunHost& target) : target_(target) {}

void MarshallingRunHost::ShowMessage(std::string_view text, MessageIcon icon) {
  QueueAndWait([this, text = std::string(text), icon] {
    target_.ShowMessage(text, icon);
    return true;
  });
}

void MarshallingRunHost::ShowDetailedMessage(std::string_view text, MessageIcon icon,
                                             std::string_view detail) {
  QueueAndWait([this, text = std::string(text), icon, detail = std::string(detail)] {
    target_.ShowDetailedMessage(text, icon, detail);
    return true;
  });
}

bool MarshallingRunHost::AskYesNo(std::string_view text) {
  return QueueAndWait([this, text = std::string(text)] { return target_.AskYesNo(text); });
}

void MarshallingRunHost::SetSizeText(std::string_view text) {
  // The text is copied into the lambda because Queue returns before the call runs, and the
  // caller's string_view may be gone by then.
  Queue([this, text = std::string(text)] {
    target_.SetSizeText(text);
    return true;
  });
}

void MarshallingRunHost::SetProgressRange(int low, int high) {
  Queue([this, low, high] {
    target_.SetProgressRange(low, high);
    return true;
  });
}

void MarshallingRunHost::SetProgressPos(int position) {
  Queue([this, position] {
    target_.SetProgressPos(position);
    return true;
  });
}

void MarshallingRunHost::SetButtonCaption(std::string_view caption) {
  Queue([this, caption = std::string(caption)] {
    target_.SetButtonCaption(caption);
    return true;
  });
}

void MarshallingRunHost::Post(std::function<void()> action) {
  Queue([action = std::move(action)] {
    action();
    return true;
  });
}

void MarshallingRunHost::Detach() {
  std::lock_guard lock(mutex_);
  detached_ = true;
  calls_.clear();
  callDone_.notify_all();
}

std::shared_ptr<MarshallingRunHost::Call> MarshallingRunHost::Queue(std::function<bool()> action) {
  auto call = std::make_shared<Call>();
  call->action = std::move(action);
  {
    std::lock_guard lock(mutex_);
    // After Detach the call is handed back without being queued, so it never runs and its done
    // stays false.
    if (detached_) return call;
    calls_.push_back(call);
  }
  // Invoked by name, so the event carries nothing of ours across threads.
  QMetaObject::invokeMethod(this, "Deliver", Qt::QueuedConnection);
  return call;
}

bool MarshallingRunHost::QueueAndWait(std::function<bool()> action) {
  const std::shared_ptr<Call> call = Queue(std::move(action));
  std::unique_lock lock(mutex_);
  // The wait ends when Deliver marks this call done or Detach sets detached_, whichever comes
  // first.
  callDone_.wait(lock, [&] { return call->done || detached_; });
  // A call cut off by Detach yields false, which is how a question asked after Detach reads as No.
  return call->done && call->answer;
}

void MarshallingRunHost::Deliver() {
  // Calls are taken one at a time: a message box runs a nested event loop, in
  // which later deliveries may run, and each must still see the calls in order.
  for (;;) {
    std::shared_ptr<Call> call;
    {
      std::lock_guard lock(mutex_);
      // Testing detached_ here makes a Deliver event that is still queued after Detach do nothing.
      if (detached_ || calls_.empty()) return;
      call = calls_.front();
      calls_.pop_front();
    }
    // The action runs outside the lock, so the worker can keep queuing calls while a message box
    // waits for the user.
    const bool answer = call->action();
    std::lock_guard lock(mutex_);
    call->answer = answer;
    call->done = true;
    callDone_.notify_all();
  }
}

}  // namespace rowsmith
