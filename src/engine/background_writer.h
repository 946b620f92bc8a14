#pragma once
// Writes finished blocks on a thread of its own, so that the next block is
// built while the last one goes to the file. At most one block is in flight.
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>

#include "engine/byte_sink.h"

namespace rowsmith {

class BackgroundWriter {
 public:
  explicit BackgroundWriter(ByteSink& sink) : sink_(sink) {}
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // False when no thread can be had; the caller then writes by itself.
  bool Start();

  // Waits for the block in flight, then hands over this one, which must stay
  // untouched until the next Post or Wait returns. False, with nothing handed
  // over, once a write has failed.
  bool Post(const char* data, size_t size);

  // Waits until nothing is in flight. False once a write has failed.
  bool Wait();

 private:
  void Run();

  ByteSink& sink_;
  std::mutex mutex_;
  std::condition_variable changed_;
  const char* data_ = nullptr;  // the block in flight, if any
  size_t size_ = 0;
  bool failed_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace rowsmith
