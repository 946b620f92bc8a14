#pragma once
// The line of a dialog that tells, in words, what is wrong with the values as
// they are typed, instead of a message box that would interrupt the typing.
#include <QLabel>
#include <string_view>

namespace rowsmith {

class ProblemLine final : public QLabel {
 public:
  // Room is kept for `lines` lines of text, so that the dialog does not
  // change its size as problems come and go.
  ProblemLine(int lines, QWidget* parent);

  // Shows `utf8`; an empty text clears the line. Assistive technology hears
  // the new text as the line's name.
  void ShowProblem(std::string_view utf8);
};

}  // namespace rowsmith
