/*
 * Hands blocks to one worker thread through a single slot guarded by a mutex. Post waits for the
 * slot to empty, fills it and wakes the worker. Run writes the block outside the lock, then clears
 * the slot and wakes any waiter. A failed write sets a flag that makes every later Post and Wait
 * return false.
 */
#include "engine/background_writer.h"

#include <system_error>

namespace rowsmith {

BackgroundWriter::~BackgroundWriter() {
  // With no started thread there is nothing to stop. Otherwise a block in flight is still written
  // before Run returns and the join ends.
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

bool BackgroundWriter::Start() {
  try {
    thread_ = std::thread(&BackgroundWriter::Run, this);
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

bool BackgroundWriter::Post(const char* data, size_t size) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return data_ == nullptr; });
  if (failed_) return false;
  data_ = data;
  size_ = size;
  lock.unlock();
  changed_.notify_all();
  return true;
}

bool BackgroundWriter::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return data_ == nullptr; });
  return !failed_;
}

void BackgroundWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return data_ != nullptr || stopping_; });
    if (data_ == nullptr) return;  // stopping with nothing in flight
    const char* data = data_;
    size_t size = size_;
    lock.unlock();
    bool written = sink_.Write(data, size);
    lock.lock();
    if (!written) failed_ = true;
    data_ = nullptr;
    changed_.notify_all();
  }
}

}  // namespace rowsmith
