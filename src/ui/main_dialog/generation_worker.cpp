#include "ui/main_dialog/generation_worker.h"

#include <system_error>

#include "ui/main_dialog/marshalling_run_host.h"

namespace rowsmith {

GenerationWorker::GenerationWorker(RunHost& window) : window_(window) {}

GenerationWorker::~GenerationWorker() {
  if (!thread_.joinable()) return;
  busy_->store(0);
  host_->Detach();
  thread_.join();
}

bool GenerationWorker::Start(Setup setup, std::atomic<int32_t>& busy,
                             const RunEnvironment& environment,
                             std::function<void(const RunResult&)> onEnd) {
  if (alive_) return false;
  // The previous run's host delivered that run's end from its own event;
  // deleting it through the event loop never pulls it from under a delivery.
  if (host_) host_.release()->deleteLater();
  host_ = std::make_unique<MarshallingRunHost>(window_);
  busy_ = &busy;
  MarshallingRunHost* host = host_.get();
  auto finish = [this, onEnd = std::move(onEnd)](const RunResult& result) {
    thread_.join();
    alive_ = false;
    onEnd(result);
  };
  try {
    thread_ = std::thread(
        [host, &busy, environment, setup = std::move(setup), finish = std::move(finish)]() mutable {
          const RunResult result = GenerateThreadProc(setup, busy, *host, environment);
          host->Post([finish = std::move(finish), result] { finish(result); });
        });
  } catch (const std::system_error&) {
    return false;
  }
  alive_ = true;
  return true;
}

}  // namespace rowsmith
