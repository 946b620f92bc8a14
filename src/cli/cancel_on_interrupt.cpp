#include "cli/cancel_on_interrupt.h"

namespace rowsmith {
namespace {

std::atomic<std::atomic<int32_t>*> g_busy{nullptr};
std::atomic<bool> g_interrupted{false};

static_assert(std::atomic<int32_t>::is_always_lock_free);
static_assert(std::atomic<std::atomic<int32_t>*>::is_always_lock_free);
static_assert(std::atomic<bool>::is_always_lock_free);

void OnInterrupt(int) {
  g_interrupted.store(true);
  if (std::atomic<int32_t>* busy = g_busy.load()) busy->store(0);
}

}  // namespace

CancelOnInterrupt::CancelOnInterrupt(std::atomic<int32_t>& busy) {
  g_interrupted.store(false);
  g_busy.store(&busy);
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(SIGINT, &action, &previous_);
}

CancelOnInterrupt::~CancelOnInterrupt() {
  sigaction(SIGINT, &previous_, nullptr);
  g_busy.store(nullptr);
}

bool CancelOnInterrupt::Interrupted() const {
  return g_interrupted.load();
}

}  // namespace rowsmith
