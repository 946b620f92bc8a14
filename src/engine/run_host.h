#pragma once
// What a generation run needs from whoever started it. The window marshals
// these calls to its own thread; the command line uses the terminal; tests
// record them. Texts are UTF-8.
#include <string_view>

#include "platform/prompt.h"

namespace rowsmith {

class RunHost : public Prompt {
 public:
  // The text of the size estimate box ("サイズオーバー" after a refused size).
  virtual void SetSizeText(std::string_view text) = 0;
  virtual void SetProgressRange(int low, int high) = 0;
  virtual void SetProgressPos(int position) = 0;
  // The caption of the start/cancel button.
  virtual void SetButtonCaption(std::string_view caption) = 0;
};

}  // namespace rowsmith
