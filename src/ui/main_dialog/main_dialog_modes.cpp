// Output format and mode: the format buttons, the six mode buttons, the check
// box "ダブルクォート無し" and the parameter boxes that follow the data type.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>

#include "ui/common/qt_text.h"
#include "ui/main_dialog/control_ids.h"
#include "ui/main_dialog/main_dialog.h"
#include "ui/main_dialog/type_box.h"

namespace rowsmith {
namespace {

// The control ids are grouped so that a format or mode switch can show, hide or enable each group
// in one loop.
constexpr int kCsvModeButtons[] = {id::kModeCsvEasy, id::kModeCsvOptions};
constexpr int kTextModeButtons[] = {id::kModeTextZero, id::kModeTextSpace, id::kModeTextRandom,
                                    id::kModeTextItems};
constexpr int kEditorControls[] = {id::kItemNo, id::kDataType, id::kSetItem, id::kDeleteItem,
                                   id::kItemList};
constexpr int kValueBoxes[] = {id::kString, id::kDataLen, id::kInitValue, id::kIncrement};
// Labels are listed with their boxes so that each label hides and shows with its box.
constexpr int kSerialBoxes[] = {id::kDataLenLabel, id::kDataLen,        id::kInitValueLabel,
                                id::kInitValue,    id::kIncrementLabel, id::kIncrement};
constexpr int kStringBoxes[] = {id::kStringLabel, id::kString};

}  // namespace

void CROWSMITHDlg::OnFormatCsv() {
  CheckFormat(false);
  // The button of the format now in use is disabled, so only the other format's button can be
  // pressed.
  Button(id::kFormatCsv)->setEnabled(false);
  Button(id::kFormatText)->setEnabled(true);
  for (int button : kCsvModeButtons) Control(button)->show();
  for (int button : kTextModeButtons) Control(button)->hide();
  // Each format switch starts over at its first mode: CSV easy here, text zero below.
  Button(id::kModeCsvEasy)->setChecked(true);
  Button(id::kModeCsvOptions)->setChecked(false);
  OnModeCsvEasy();
  Control(id::kRecordCount)->setFocus();
}

void CROWSMITHDlg::OnFormatText() {
  CheckFormat(true);
  Button(id::kFormatCsv)->setEnabled(true);
  Button(id::kFormatText)->setEnabled(false);
  for (int button : kCsvModeButtons) Control(button)->hide();
  for (int button : kTextModeButtons) Control(button)->show();
  for (int button : kTextModeButtons) Button(button)->setChecked(button == id::kModeTextZero);
  OnModeTextZero();
  Control(id::kRecordCount)->setFocus();
}

void CROWSMITHDlg::OnModeCsvEasy() {
  RunModeOperation(OutputMode::CsvEasy);
}
void CROWSMITHDlg::OnModeCsvOptions() {
  RunModeOperation(OutputMode::CsvOptions);
}
void CROWSMITHDlg::OnModeTextZero() {
  RunModeOperation(OutputMode::TextZero);
}
void CROWSMITHDlg::OnModeTextSpace() {
  RunModeOperation(OutputMode::TextSpace);
}
void CROWSMITHDlg::OnModeTextRandom() {
  RunModeOperation(OutputMode::TextRandom);
}
void CROWSMITHDlg::OnModeTextItems() {
  RunModeOperation(OutputMode::TextItems);
}

// The check box only matters in CSV with options, the one mode that enables it.
void CROWSMITHDlg::OnNoQuotes() {
  // Running CSV with options again makes GenTypeOf read the new state of the check box.
  OnModeCsvOptions();
}

void CROWSMITHDlg::RunModeOperation(OutputMode mode) {
  const ModeSpec& spec = SpecOf(mode);
  Edit(id::kItemCountLabel)->setText(ToQString(spec.itemCountLabel));
  Edit(id::kItemNoLabel)->setText(ToQString(spec.itemNoLabel));
  UpdateAccessibleNames();

  // ModeSpec decides what this mode enables; the item editor, the edit-item command, the check box
  // and the value boxes follow it.
  for (int control : kEditorControls) Control(control)->setEnabled(spec.editorEnabled);
  // Items are changed where they can be added and deleted.
  MenuCommand(id::kMenuEditItem)->setEnabled(spec.editorEnabled);
  Control(id::kNoQuotes)->setEnabled(spec.noQuotesEnabled);
  for (int box : kValueBoxes) Control(box)->setEnabled(spec.valueBoxesEnabled);

  // The format and mode buttons are checked to match the mode, whether it came from a button or
  // from a restored set-up.
  CheckFormat(spec.textFormat);
  for (OutputMode other : ModesOfFormat(spec.textFormat)) {
    Button(SpecOf(other).buttonId)->setChecked(other == mode);
  }

  OnTypeSelChange();
  // The GenType is set after the boxes, and the estimate comes last, because UpdateSizeEstimate
  // reads the GenType and the format and mode check states.
  settings_.setup.genType = GenTypeOf(mode, IsChecked(id::kNoQuotes));
  UpdateSizeEstimate();
}

void CROWSMITHDlg::CheckFormat(bool textFormat) {
  Button(id::kFormatCsv)->setChecked(!textFormat);
  Button(id::kFormatText)->setChecked(textFormat);
}

void CROWSMITHDlg::OnTypeSelChange() {
  const ItemBoxes shown = BoxesOfType(ChosenTypeCode(Combo(id::kDataType)));
  // A type whose boxes are neither Serial nor String hides both groups.
  for (int box : kSerialBoxes) Control(box)->setVisible(shown == ItemBoxes::Serial);
  for (int box : kStringBoxes) Control(box)->setVisible(shown == ItemBoxes::String);
}

void CROWSMITHDlg::RestoreGenType(int genType) {
  const ModeRestore restore = RestoreOfGenType(genType);
  const ModeSpec& spec = SpecOf(restore.mode);
  // The format switch runs its default mode first. The stored mode button and the check box are
  // set next, and the mode runs again, so the GenType comes from the restored check box. For
  // example, a restore to CSV with options and no quotes runs CSV easy first, then CsvOptions with
  // the box checked.
  if (spec.textFormat) {
    OnFormatText();
  } else {
    OnFormatCsv();
  }
  Button(spec.buttonId)->setChecked(true);
  Button(id::kNoQuotes)->setChecked(restore.noQuotesChecked);
  RunModeOperation(restore.mode);
}

}  // namespace rowsmith
