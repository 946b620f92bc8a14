#pragma once
// A host for tests: records every call a run or a settings command makes and
// answers questions from a script (No once the script is used up).
#include <deque>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "engine/run_host.h"

namespace rowsmith::testing {

struct HostCall {
  enum Kind { Message, Question, SizeText, ProgressRange, ProgressPos, ButtonCaption } kind;
  std::string text;  // message, question, size text or caption (UTF-8)
  MessageIcon icon = MessageIcon::Information;
  int low = 0, high = 0;  // progress range, or position in `low`
  std::string detail;     // a message's detail (ShowDetailedMessage), else empty

  bool operator==(const HostCall&) const = default;
};

// Readable in a failed expectation.
inline void PrintTo(const HostCall& call, std::ostream* out) {
  *out << "{kind " << call.kind << ", \"" << call.text << "\", detail \"" << call.detail << "\", "
       << call.low << ", " << call.high << "}";
}

class ScriptedHost : public RunHost {
 public:
  void AnswerNext(bool yes) {
    std::lock_guard lock(mutex_);
    answers_.push_back(yes);
  }

  void ShowMessage(std::string_view text, MessageIcon icon) override {
    Record({HostCall::Message, std::string(text), icon});
  }
  void ShowDetailedMessage(std::string_view text, MessageIcon icon,
                           std::string_view detail) override {
    Record({HostCall::Message, std::string(text), icon, 0, 0, std::string(detail)});
  }
  bool AskYesNo(std::string_view text) override {
    Record({HostCall::Question, std::string(text), MessageIcon::Question});
    std::lock_guard lock(mutex_);
    if (answers_.empty()) return false;
    bool yes = answers_.front();
    answers_.pop_front();
    return yes;
  }
  void SetSizeText(std::string_view text) override {
    Record({HostCall::SizeText, std::string(text)});
  }
  void SetProgressRange(int low, int high) override {
    Record({HostCall::ProgressRange, {}, MessageIcon::Information, low, high});
  }
  void SetProgressPos(int position) override {
    Record({HostCall::ProgressPos, {}, MessageIcon::Information, position});
  }
  void SetButtonCaption(std::string_view caption) override {
    Record({HostCall::ButtonCaption, std::string(caption)});
  }

  std::vector<HostCall> Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
  }
  std::vector<HostCall> CallsOf(HostCall::Kind kind) const {
    std::vector<HostCall> out;
    for (const auto& call : Calls()) {
      if (call.kind == kind) out.push_back(call);
    }
    return out;
  }
  // The details of the messages shown, in order (empty for a message without one).
  std::vector<std::string> Details() const {
    std::vector<std::string> out;
    for (const auto& call : CallsOf(HostCall::Message)) out.push_back(call.detail);
    return out;
  }
  // The texts of the messages shown, in order.
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const auto& call : CallsOf(HostCall::Message)) out.push_back(call.text);
    return out;
  }

 private:
  void Record(HostCall call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
  }

  mutable std::mutex mutex_;
  std::deque<bool> answers_;
  std::vector<HostCall> calls_;
};

}  // namespace rowsmith::testing
