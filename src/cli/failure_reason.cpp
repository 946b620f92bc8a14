/*
 * Keeps the most recent errno reason for a failed file behind a mutex, so any thread may note it;
 * Take hands it out once and empties it.
 */
#include "cli/failure_reason.h"

#include <cstring>
#include <utility>

namespace rowsmith {

void FailureReason::Note(std::string_view file, int error) {
  if (error == 0) return;
  // The text is built before taking the lock, and a later note replaces an earlier one that was
  // not yet taken.
  std::string reason = std::string(file) + ": " + std::strerror(error);
  std::lock_guard lock(mutex_);
  reason_ = std::move(reason);
}

std::optional<std::string> FailureReason::Take() {
  std::lock_guard lock(mutex_);
  // Leaves nullopt behind, so a second Take returns nothing until the next note.
  return std::exchange(reason_, std::nullopt);
}

}  // namespace rowsmith
