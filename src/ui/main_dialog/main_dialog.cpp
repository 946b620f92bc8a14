#include "ui/main_dialog/main_dialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "model/data_type.h"
#include "platform/count_text.h"
#include "platform/cp932.h"
#include "types/type_catalogue.h"
#include "ui/common/keyboard.h"
#include "ui/common/label_alignment.h"
#include "ui/common/qt_prompt.h"
#include "ui/common/qt_text.h"
#include "ui/common/screen_fit.h"
#include "ui/common/scrolling_content.h"
#include "ui/common/single_row_focus.h"
#include "ui/common/text_box_input.h"
#include "ui/common/when_exposed.h"
#include "ui/common/window_accessibility.h"
#include "ui/common/window_texts.h"
#include "ui/main_dialog/about_dialog.h"
#include "ui/main_dialog/control_ids.h"
#include "ui/main_dialog/item_editor.h"
#include "ui/main_dialog/type_box.h"
#include "ui/main_dialog/window_resources.h"
#include "ui/templates/control_anchors.h"
#include "ui/templates/dialog_builder.h"
#include "ui/templates/dialog_font.h"
#include "ui/templates/menu_builder.h"

namespace rowsmith {
namespace {

// The item list's columns. The closed ones carry their texts but have no
// width until the user drags them open; the others are as wide as the longest
// text they can show, and the string column takes the rest of the list.
enum class ColumnWidth { Closed, ItemNumber, TypeName, Rest };
constexpr ColumnWidth kColumnWidths[] = {
    ColumnWidth::ItemNumber, ColumnWidth::Closed, ColumnWidth::TypeName, ColumnWidth::Rest,
    ColumnWidth::Closed,     ColumnWidth::Closed, ColumnWidth::Closed};
// The widest item number: any 32-bit one can be given.
constexpr std::string_view kWidestItemNumber = "2147483647";

// Text limits of the boxes, in code page 932 bytes.
struct BoxLimit {
  int id;
  int maxBytes;
  bool typedDigitsOnly;
};
constexpr BoxLimit kBoxLimits[] = {
    {id::kRecordCount, 10, true},
    {id::kItemCount, 4, true},
    {id::kOutputName, 0, false},
    {id::kString, kStringMaxBytes, false},
    {id::kDataLen, kDataLenMaxBytes, true},
    {id::kInitValue, kInitValueMaxBytes, true},
    {id::kIncrement, kIncrementMaxBytes, true},
};

// The width a list cell lays `text` out in: the item views lay out their
// texts, which can be wider than the sum of the font's rounded advances.
int LaidOutWidth(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(std::numeric_limits<int>::max() / 256);
  layout.endLayout();
  return static_cast<int>(std::ceil(line.naturalTextWidth()));
}

QStringList Texts(std::initializer_list<std::string_view> texts) {
  QStringList out;
  for (std::string_view text : texts) out.append(ToQString(text));
  return out;
}

// Texts controls show at other times than start-up, so that layout leaves room for them.
QHash<int, QStringList> TextsShownLater() {
  QHash<int, QStringList> texts;
  for (OutputMode mode : {OutputMode::CsvEasy, OutputMode::TextZero, OutputMode::TextItems}) {
    texts[id::kItemCountLabel].append(ToQString(SpecOf(mode).itemCountLabel));
    texts[id::kItemNoLabel].append(ToQString(SpecOf(mode).itemNoLabel));
  }
  texts[id::kGenerate] = Texts({"データ作成", "キャンセル"});
  texts[id::kSizeEstimate] = Texts({ui_text::kSizeSample, "サイズオーバー"});
  texts[id::kStringLabel] = Texts({ui_text::kStringLabel});
  texts[id::kDataLenLabel] = Texts({ui_text::kDataLenLabel});
  texts[id::kInitValueLabel] = Texts({ui_text::kInitValueLabel});
  texts[id::kIncrementLabel] = Texts({ui_text::kIncrementLabel});
  texts[id::kDataType] = TypeBoxTexts();
  return texts;
}

// When the window grows, the file name and the item list take the room; the
// row below the list moves down with it and the rest keep their places.
QVector<AnchoredControl> AnchorsOf(const DialogTemplate& dialog, const BuiltDialog& built) {
  QVector<AnchoredControl> anchors = {
      {built.byId.value(id::kOutputName), Anchor::GrowWidth},
      {built.byId.value(id::kBrowse), Anchor::FollowRight},
      {built.byId.value(id::kItemList), Anchor::GrowBoth},
  };
  for (int id : {id::kGenerate, id::kClear, id::kExit, id::kProgress}) {
    anchors.append({built.byId.value(id), Anchor::FollowBottom});
  }
  // The frame round the item editor grows with the list it holds.
  const QRect listRect = built.byId.value(id::kItemList)->geometry();
  for (qsizetype i = 0; i < dialog.controls.size(); ++i) {
    if (dialog.controls[i].kind == "group" && built.inOrder[i]->geometry().contains(listRect)) {
      anchors.append({built.inOrder[i], Anchor::GrowBoth});
    }
  }
  return anchors;
}

void ShowAboutBox(QWidget* owner) {
  CAboutDlg about(owner);
  about.exec();
}

}  // namespace

CROWSMITHDlg::CROWSMITHDlg(DriveMap drives, WindowPrompt* prompt)
    : ownPrompt_(prompt ? nullptr : std::make_unique<QtPrompt>(this, ShowAboutBox)),
      prompt_(prompt ? *prompt : *ownPrompt_),
      drives_(std::move(drives)) {
  BuildWindow();
  runHost_ = std::make_unique<WindowRunHost>(prompt_, Edit(id::kSizeEstimate), Progress(),
                                             qobject_cast<QPushButton*>(Button(id::kGenerate)));
  worker_ = std::make_unique<GenerationWorker>(*runHost_);
  SetUpInputs();
  SetUpItemList();
  ConnectHandlers();
  OnInitDialog();
}

CROWSMITHDlg::~CROWSMITHDlg() = default;

void CROWSMITHDlg::BuildWindow() {
  const DialogTemplate dialog = LoadDialogTemplate(kMainDialogTemplate);
  setWindowTitle(dialog.caption);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);
  PresentAsFrame(this);
  setFont(DialogFont(dialog));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* menuBar = new QMenuBar(this);
  menuCommands_ = BuildMenuBar(menuBar, LoadMenuTemplate(kMainMenuTemplate));
  layout->setMenuBar(menuBar);
  // Below the template's size (a small screen, a large scale) the controls
  // scroll rather than fall off the screen.
  QScrollArea* scroller = PlainScrollArea(this);
  scroller->setObjectName(QStringLiteral("clientScroller"));
  auto* client = new QWidget;
  client->setObjectName(QStringLiteral("client"));

  const BuiltDialog built = BuildControls(dialog, client);
  controls_ = built.byId;
  LayOutControls(dialog, built, client, TextsShownLater());
  AlignLabels(dialog, built);
  AnchorControls(client, AnchorsOf(dialog, built));
  scroller->setWidget(client);
  layout->addWidget(scroller);
  templateSize_ = QSize(std::max(client->width(), menuBar->sizeHint().width()),
                        client->height() + menuBar->sizeHint().height());
  FitWithinScreen(this, SizeToShow(this, templateSize_));
}

void CROWSMITHDlg::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (fittedOnShow_) return;
  fittedOnShow_ = true;
  // The screen is known once it is shown, the window system's frame once it
  // is on the screen.
  FitWithinScreen(this, SizeToShow(this, templateSize_));
  WhenExposed(this, [this] { FitWithinScreen(this, size()); });
}

void CROWSMITHDlg::SetUpInputs() {
  for (const BoxLimit& limit : kBoxLimits) {
    LimitTextBox(Edit(limit.id), limit.maxBytes, limit.typedDigitsOnly);
  }
}

void CROWSMITHDlg::SetUpItemList() {
  QTableWidget* list = ItemList();
  const auto titles = ItemColumnNames();
  list->setColumnCount(static_cast<int>(titles.size()));
  QStringList labels;
  for (const std::string& title : titles)
    labels.append(QString::fromStdString(Cp932ToUtf8Lossy(title)));
  list->setHorizontalHeaderLabels(labels);
  QHeaderView* header = list->horizontalHeader();
  header->setMinimumSectionSize(0);
  QStringList typeNames;
  for (const TypeInfo& type : TypeCatalogue()) {
    typeNames.append(IsDataType(type.code)
                         ? QString::fromStdString(Cp932ToUtf8Lossy(StoredTypeName(type.code)))
                         : ToQString(type.name));
  }
  // A cell's text keeps a focus-frame margin and a pixel on each side.
  const int cellMargins =
      2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1) + 1;
  auto widthFor = [&](int column, const QStringList& texts) {
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, LaidOutWidth(text, list->font()));
    return std::max(header->sectionSizeHint(column), widest + cellMargins);
  };
  for (int column = 0; column < list->columnCount(); ++column) {
    switch (kColumnWidths[column]) {
      case ColumnWidth::Closed:
        header->resizeSection(column, 0);
        break;
      case ColumnWidth::ItemNumber:
        header->resizeSection(column, widthFor(column, {ToQString(kWidestItemNumber)}));
        break;
      case ColumnWidth::TypeName:
        header->resizeSection(column, widthFor(column, typeNames));
        break;
      case ColumnWidth::Rest:
        header->setSectionResizeMode(column, QHeaderView::Stretch);
        break;
    }
  }
  list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 4);
}

void CROWSMITHDlg::ConnectHandlers() {
  auto onClick = [this](int id, void (CROWSMITHDlg::*handler)()) {
    connect(Button(id), &QAbstractButton::clicked, this, handler);
  };
  onClick(id::kFormatCsv, &CROWSMITHDlg::OnFormatCsv);
  onClick(id::kFormatText, &CROWSMITHDlg::OnFormatText);
  onClick(id::kModeCsvEasy, &CROWSMITHDlg::OnModeCsvEasy);
  onClick(id::kModeCsvOptions, &CROWSMITHDlg::OnModeCsvOptions);
  onClick(id::kModeTextZero, &CROWSMITHDlg::OnModeTextZero);
  onClick(id::kModeTextSpace, &CROWSMITHDlg::OnModeTextSpace);
  onClick(id::kModeTextRandom, &CROWSMITHDlg::OnModeTextRandom);
  onClick(id::kModeTextItems, &CROWSMITHDlg::OnModeTextItems);
  onClick(id::kNoQuotes, &CROWSMITHDlg::OnNoQuotes);
  onClick(id::kSetItem, &CROWSMITHDlg::OnSetItem);
  onClick(id::kDeleteItem, &CROWSMITHDlg::OnDeleteItem);
  onClick(id::kGenerate, &CROWSMITHDlg::OnGenerate);
  onClick(id::kBrowse, &CROWSMITHDlg::OnBrowseOutput);
  onClick(id::kClear, &CROWSMITHDlg::OnClearAll);
  onClick(id::kExit, &CROWSMITHDlg::OnExitCommand);

  // Every change of a box's text goes into the set-up and runs its handling
  // once, whoever made it: typing, pasting, the program, or assistive technology.
  auto keepText = [this](int id, std::string Setup::*text, void (CROWSMITHDlg::*handler)()) {
    connect(Edit(id), &QLineEdit::textChanged, this, [this, id, text, handler] {
      settings_.setup.*text = BoxCp932(Edit(id));
      if (handler) (this->*handler)();
    });
  };
  keepText(id::kRecordCount, &Setup::recordCountText, &CROWSMITHDlg::UpdateSizeEstimate);
  keepText(id::kItemCount, &Setup::itemCountText, &CROWSMITHDlg::OnItemCountChange);
  keepText(id::kOutputName, &Setup::outputNameText, nullptr);
  // A choice by the user only, as a selection set by the program raises no notification.
  connect(Combo(id::kDataType), &QComboBox::activated, this, &CROWSMITHDlg::OnTypeSelChange);

  // A Windows list view is one tab stop whose Delete key deletes; the
  // format and mode buttons are groups walked with the arrow keys.
  OnKeyPress(ItemList(), Qt::Key_Delete, [this] { OnDeleteItem(); });
  KeepCurrentRowSelected(ItemList());
  connect(ItemList(), &QTableWidget::cellDoubleClicked, this,
          [this](int row, int /*column*/) { EditItemAt(row); });
  MakeArrowKeyGroup({Button(id::kFormatCsv), Button(id::kFormatText)});
  MakeArrowKeyGroup({Button(id::kModeCsvEasy), Button(id::kModeCsvOptions),
                     Button(id::kModeTextZero), Button(id::kModeTextSpace),
                     Button(id::kModeTextRandom), Button(id::kModeTextItems)});

  auto onCommand = [this](int id, void (CROWSMITHDlg::*handler)()) {
    connect(MenuCommand(id), &QAction::triggered, this, handler);
  };
  onCommand(id::kMenuExit, &CROWSMITHDlg::OnExitCommand);
  onCommand(id::kMenuSaveSettings, &CROWSMITHDlg::OnSaveSettings);
  onCommand(id::kMenuOpenSettings, &CROWSMITHDlg::OnOpenSettings);
  onCommand(id::kMenuAbout, &CROWSMITHDlg::OnAbout);
  onCommand(id::kMenuPreview, &CROWSMITHDlg::OnPreview);
  onCommand(id::kMenuEditItem, &CROWSMITHDlg::OnEditItem);
  onCommand(id::kMenuOutputOptions, &CROWSMITHDlg::OnOutputOptions);
}

void CROWSMITHDlg::SetStartTexts() {
  SetCountBoxText(id::kRecordCount, "1");
  SetCountBoxText(id::kItemCount, "1");
  Edit(id::kOutputName)->clear();
  Edit(id::kDataLen)->setText("8");
  Edit(id::kInitValue)->setText("1");
  Edit(id::kIncrement)->setText("1");
}

void CROWSMITHDlg::OnInitDialog() {
  setWindowIcon(QIcon(kProgramIcon));
  Button(id::kFormatCsv)->setChecked(true);
  Button(id::kFormatCsv)->setEnabled(false);
  Button(id::kModeCsvEasy)->setChecked(true);

  SetStartTexts();
  Edit(id::kItemCountLabel)->setText(ToQString(SpecOf(OutputMode::CsvEasy).itemCountLabel));
  Edit(id::kItemNoLabel)->setText(ToQString(SpecOf(OutputMode::CsvEasy).itemNoLabel));

  QComboBox* types = Combo(id::kDataType);
  FillTypeBox(types);
  ChooseTypeCode(types, DT_SERIAL);

  Edit(id::kStringLabel)->setText(ToQString(ui_text::kStringLabel));
  Edit(id::kDataLenLabel)->setText(ToQString(ui_text::kDataLenLabel));
  Edit(id::kInitValueLabel)->setText(ToQString(ui_text::kInitValueLabel));
  Edit(id::kIncrementLabel)->setText(ToQString(ui_text::kIncrementLabel));

  settings_.setup.items.Clear();
  RefreshItemList();
  OnFormatCsv();
  settings_.setup.genType = GEN_CSV_EASY;
  settings_.bBusy.store(0);
}

void CROWSMITHDlg::closeEvent(QCloseEvent* event) {
  // The close box, Alt+F4, the button "終了" and the menu all end here.
  if (settings_.bBusy.load() != 0) {
    event->ignore();
    ShowWarning(ui_text::kExitDuringRun);
    return;
  }
  if (worker_->IsAlive()) {
    // A cancelled run is finishing its record and will still report; the
    // window closes once it has.
    event->ignore();
    closeWhenRunEnds_ = true;
    return;
  }
  event->accept();
}

void CROWSMITHDlg::UpdateAccessibleNames() {
  auto nameFrom = [this](int box, int label) {
    Control(box)->setAccessibleName(Edit(label)->text());
  };
  nameFrom(id::kItemCount, id::kItemCountLabel);
  nameFrom(id::kItemNo, id::kItemNoLabel);
  nameFrom(id::kString, id::kStringLabel);
  nameFrom(id::kDataLen, id::kDataLenLabel);
  nameFrom(id::kInitValue, id::kInitValueLabel);
  nameFrom(id::kIncrement, id::kIncrementLabel);
  Control(id::kRecordCount)->setAccessibleName(ToQString(ui_text::kRecordCountName));
  Control(id::kOutputName)->setAccessibleName(ToQString(ui_text::kOutputNameName));
  Control(id::kSizeEstimate)->setAccessibleName(ToQString(ui_text::kSizeEstimateName));
  Control(id::kDataType)->setAccessibleName(ToQString(ui_text::kDataTypeName));
  Control(id::kItemList)->setAccessibleName(ToQString(ui_text::kItemListName));
  Control(id::kProgress)->setAccessibleName(ToQString(ui_text::kProgressName));
}

Setup CROWSMITHDlg::TakeSnapshot() const {
  return settings_.setup;
}

void CROWSMITHDlg::SetCountBoxText(int id, std::string_view cp932) {
  QLineEdit* box = Edit(id);
  const QString before = box->text();
  SetBoxCp932(box, cp932);
  // A new text runs the handling through textChanged; setting the same text
  // again still counts as setting it, as on Windows.
  if (box->text() != before) return;
  if (id == id::kRecordCount) {
    UpdateSizeEstimate();
  } else {
    OnItemCountChange();
  }
}

QLineEdit* CROWSMITHDlg::Edit(int id) const {
  return qobject_cast<QLineEdit*>(Control(id));
}
QAbstractButton* CROWSMITHDlg::Button(int id) const {
  return qobject_cast<QAbstractButton*>(Control(id));
}
QComboBox* CROWSMITHDlg::Combo(int id) const {
  return qobject_cast<QComboBox*>(Control(id));
}
QTableWidget* CROWSMITHDlg::ItemList() const {
  return qobject_cast<QTableWidget*>(Control(id::kItemList));
}
QProgressBar* CROWSMITHDlg::Progress() const {
  return qobject_cast<QProgressBar*>(Control(id::kProgress));
}
bool CROWSMITHDlg::IsChecked(int id) const {
  return Button(id)->isChecked();
}

void CROWSMITHDlg::ShowWarning(std::string_view text) {
  prompt_.ShowMessage(text, MessageIcon::Warning);
}

}  // namespace rowsmith
