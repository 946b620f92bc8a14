#pragma once
// The main window: dialog template 102 with menu 130. It owns the one
// GenSettings of the program, whose Setup it edits; its handlers are split by topic
// over main_dialog_*.cpp.
#include <QHash>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/generation_run.h"
#include "model/gen_settings.h"
#include "model/item_table.h"
#include "model/setup.h"
#include "platform/clock.h"
#include "platform/path_map.h"
#include "ui/common/dialog_folders.h"
#include "ui/main_dialog/generation_worker.h"
#include "ui/main_dialog/mode_table.h"
#include "ui/main_dialog/window_run_host.h"

class QAbstractButton;
class QAction;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace rowsmith {

class ItemForm;
struct OpenedSettings;
class WindowPrompt;

class PreviewWindow;

class CROWSMITHDlg final : public QWidget {
  Q_OBJECT

 public:
  // `drives` maps output names to native paths. Without a `prompt` the window
  // shows Qt message boxes and file dialogs; tests pass a scripted one.
  explicit CROWSMITHDlg(DriveMap drives, WindowPrompt* prompt = nullptr);
  ~CROWSMITHDlg() override;

  // Format and mode (main_dialog_modes.cpp).
  void OnFormatCsv();
  void OnFormatText();
  void OnModeCsvEasy();
  void OnModeCsvOptions();
  void OnModeTextZero();
  void OnModeTextSpace();
  void OnModeTextRandom();
  void OnModeTextItems();
  void OnNoQuotes();
  void OnTypeSelChange();

  // Counts and the size estimate (main_dialog_estimate.cpp).
  void UpdateSizeEstimate();
  void OnItemCountChange();
  // After the items or the output options changed: the estimate again when
  // items of the types after the seventeen size it, before or after the change.
  void UpdateSizeEstimateOfValues();

  // Item editor (main_dialog_items.cpp).
  void OnSetItem();
  void OnDeleteItem();
  void RefreshItemList();

  // 項目の変更 (F2) of the selected item in the item dialog, which also takes
  // the settings of a new item of a type after the seventeen
  // (main_dialog_item_dialog.cpp).
  void OnEditItem();

  // 出力オプション (main_dialog_output_options.cpp).
  void OnOutputOptions();

  // The run (main_dialog_run.cpp).
  void OnGenerate();

  // Settings file and window commands (main_dialog_commands.cpp).
  void OnSaveSettings();
  void OnOpenSettings();
  // Opens a settings file named elsewhere (the command line) exactly as
  // OnOpenSettings opens the chosen one.
  void OpenSettingsFrom(const std::string& nativePath);
  void OnExitCommand();
  void OnBrowseOutput();
  void OnClearAll();
  void OnAbout();

  // The preview window (main_dialog_preview.cpp).
  void OnPreview();

 signals:
  // The counts, the GenType or the items may have changed.
  void SetupChanged();

 public:
  // The control or menu command with this id.
  QWidget* Control(int id) const { return controls_.value(id); }
  QAction* MenuCommand(int id) const { return menuCommands_.value(id); }

  const GenSettings& Settings() const { return settings_; }
  const ItemTable& Items() const { return settings_.setup.items; }
  // True while a run's thread lives, which outlasts the busy flag after a cancel.
  bool RunAlive() const { return worker_->IsAlive(); }
  // What a run started now would get: a copy of the set-up the window edits.
  Setup TakeSnapshot() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildWindow();
  void ConnectHandlers();
  void SetUpInputs();
  void SetUpItemList();
  void OnInitDialog();

  void RunModeOperation(OutputMode mode);
  void CheckFormat(bool textFormat);
  void RestoreGenType(int genType);
  void ApplyOpened(const OpenedSettings& opened);
  void UpdateAccessibleNames();

  // Sets box 1000 or 1001 and runs its change handling, as typing would.
  void SetCountBoxText(int id, std::string_view cp932);
  // The counts, file name and serial parameters as the window starts with them.
  void SetStartTexts();
  void SelectListRow(int row, bool scrollIntoView);
  // After an item was added at the end: select it and propose the next number.
  void ShowAddedItem(int32_t itemNo);
  void AddItemThroughDialog(int32_t itemNo, int32_t typeCode);
  // 項目の変更 of the item at `row` (also a double-click on it).
  void EditItemAt(int row);
  // Opens "項目の詳細" window-modal; `onOk` takes the item once OK is pressed.
  void OpenItemDialog(const ItemForm& form, std::function<void(const ItemDef&)> onOk);
  void OnRunEnded(const RunResult& result);

  QLineEdit* Edit(int id) const;
  QAbstractButton* Button(int id) const;
  QComboBox* Combo(int id) const;
  QTableWidget* ItemList() const;
  QProgressBar* Progress() const;
  bool IsChecked(int id) const;
  void ShowWarning(std::string_view text);

  std::unique_ptr<WindowPrompt> ownPrompt_;
  WindowPrompt& prompt_;
  DriveMap drives_;
  SystemClock clock_;
  GenSettings settings_;
  bool estimatedFromValues_ = false;  // the last estimate came from the items' values
  DialogFolders dialogFolders_;
  // The settings file last opened or saved, which Save proposes; empty before.
  std::string currentSettingsFile_;
  QHash<int, QWidget*> controls_;
  QHash<int, QAction*> menuCommands_;
  std::unique_ptr<WindowRunHost> runHost_;
  // Declared last: a run still alive is stopped before anything it uses goes.
  std::unique_ptr<GenerationWorker> worker_;
  bool closeWhenRunEnds_ = false;
  QSize templateSize_;  // the window's size that shows the whole template
  bool fittedOnShow_ = false;
  PreviewWindow* preview_ = nullptr;  // made when first asked for; a child window
};

}  // namespace rowsmith
