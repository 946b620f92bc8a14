#pragma once
// A prompt for window tests: records every message, question and dialog, and
// answers from a script. A hook may act while a prompt is "up", as a user
// would while a message box waits.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/common/window_prompt.h"

namespace rowsmith::testing {

struct PromptEvent {
  enum Kind { Message, Question } kind;
  std::string text;
  MessageIcon icon;
  std::string detail = {};  // a message's informative text, else empty
};

class ScriptedPrompt final : public WindowPrompt {
 public:
  void ShowMessage(std::string_view text, MessageIcon icon) override {
    events.push_back({PromptEvent::Message, std::string(text), icon});
    RunHook(text);
  }
  void ShowDetailedMessage(std::string_view text, MessageIcon icon,
                           std::string_view detail) override {
    events.push_back({PromptEvent::Message, std::string(text), icon, std::string(detail)});
    RunHook(text);
  }
  bool AskYesNo(std::string_view text) override {
    events.push_back({PromptEvent::Question, std::string(text), MessageIcon::Question});
    RunHook(text);
    if (answers.empty()) return false;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  std::optional<std::string> ChooseFile(const FileDialogSpec& spec) override {
    fileDialogs.push_back(spec);
    if (whileFileDialogUp) whileFileDialogUp();
    if (files.empty()) return std::nullopt;
    auto file = files.front();
    files.pop_front();
    return file;
  }
  void ShowAbout() override { ++aboutBoxes; }

  // The texts of the messages and questions so far, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& event : events) out.push_back(event.text);
    return out;
  }
  bool Showed(std::string_view text) const {
    for (const auto& event : events) {
      if (event.text == text) return true;
    }
    return false;
  }

  std::vector<PromptEvent> events;
  std::deque<bool> answers;                      // No once used up
  std::deque<std::optional<std::string>> files;  // Cancel once used up
  std::vector<FileDialogSpec> fileDialogs;
  int aboutBoxes = 0;
  // Runs while any message or question is shown, given its text; not again
  // for the prompts it causes itself.
  std::function<void(std::string_view text)> whilePromptUp;
  std::function<void()> whileFileDialogUp;

 private:
  void RunHook(std::string_view text) {
    if (!whilePromptUp) return;
    // Taken out while it runs, so that prompts it causes do not run it again.
    auto hook = std::move(whilePromptUp);
    whilePromptUp = nullptr;
    hook(text);
    if (!whilePromptUp) whilePromptUp = std::move(hook);
  }
};

}  // namespace rowsmith::testing
