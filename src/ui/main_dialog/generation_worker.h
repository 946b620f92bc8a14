#pragma once
// Runs one generation at a time on a thread of its own, with its calls to the
// window carried over by a MarshallingRunHost.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "engine/generation_run.h"
#include "model/setup.h"

namespace rowsmith {

class MarshallingRunHost;

class GenerationWorker {
 public:
  // `window` receives the run's calls on the thread that owns the worker.
  explicit GenerationWorker(RunHost& window);
  // A run still alive is cancelled; its remaining calls are dropped and the
  // thread is joined.
  ~GenerationWorker();
  GenerationWorker(const GenerationWorker&) = delete;
  GenerationWorker& operator=(const GenerationWorker&) = delete;

  // Starts a run of `setup`; `busy` must already be set. `onEnd` runs on the
  // window's thread once every call of the run has been delivered and the
  // thread has ended. False, with nothing started, when no thread can be had
  // or a run is still alive.
  bool Start(Setup setup, std::atomic<int32_t>& busy, const RunEnvironment& environment,
             std::function<void(const RunResult&)> onEnd);

  // True from Start until onEnd has been called, including the time a
  // cancelled run takes to finish its record and say so.
  bool IsAlive() const { return alive_; }

 private:
  RunHost& window_;
  std::unique_ptr<MarshallingRunHost> host_;
  std::thread thread_;
  std::atomic<int32_t>* busy_ = nullptr;
  bool alive_ = false;
};

}  // namespace rowsmith
