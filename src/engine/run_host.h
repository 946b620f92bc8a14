#pragma once
// What a generation run needs from whoever started it. The window marshals
// these calls to its own thread; the command line uses the terminal; tests
// record them. Texts are UTF-8.
#include <string_view>

#include "platform/prompt.h"

namespace rowsmith {

class RunHost : public Prompt {
 public:
  // A message with a detail beyond its fixed text: the path and the system's
  // reason, or the partial file a run left. The window shows the detail as the
  // box's informative text, the terminal on the lines after the text; a host
  // without a place for it shows the text alone.
  virtual void ShowDetailedMessage(std::string_view text, MessageIcon icon,
                                   std::string_view /*detail*/) {
    ShowMessage(text, icon);
  }
  // The text of the size estimate box ("サイズオーバー" after a refused size).
  virtual void SetSizeText(std::string_view text) = 0;
  virtual void SetProgressRange(int low, int high) = 0;
  virtual void SetProgressPos(int position) = 0;
  // The caption of the start/cancel button.
  virtual void SetButtonCaption(std::string_view caption) = 0;
};

}  // namespace rowsmith
