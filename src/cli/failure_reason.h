#pragma once
// The system's reason for a failed file operation, noted where it happens (on
// any thread) and printed under the next error message, naming the file:
//   rowsmith-batch: 書き込みエラーが発生しました。
//   rowsmith-batch: out.csv: No space left on device
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace rowsmith {

class FailureReason {
 public:
  // `error` is an errno value; 0 notes nothing.
  void Note(std::string_view file, int error);
  // "FILE: reason", once.
  std::optional<std::string> Take();

 private:
  std::mutex mutex_;
  std::optional<std::string> reason_;
};

}  // namespace rowsmith
