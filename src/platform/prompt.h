#pragma once
// How the core talks to the user: modal messages and yes/no questions. The
// window shows message boxes, the command line uses the terminal, tests script
// the answers. Texts are UTF-8.
#include <string_view>

namespace rowsmith {

enum class MessageIcon { Warning, Error, Information, Question };

class Prompt {
 public:
  virtual ~Prompt() = default;
  virtual void ShowMessage(std::string_view text, MessageIcon icon) = 0;
  // Asked with the question icon and Yes/No buttons; true for Yes.
  virtual bool AskYesNo(std::string_view text) = 0;
};

}  // namespace rowsmith
