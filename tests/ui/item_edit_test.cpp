// The main window with the item dialog: the type list with the types after the
// seventeen, adding such an item through the dialog (refusals first), 項目の
// 変更 of any item in place by F2, a double-click or the 編集 menu, and what is
// told instead of opening it.
#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "model/data_type.h"
#include "model/item_params.h"
#include "types/type_catalogue.h"
#include "ui/common/problem_line.h"
#include "ui/item_dialog/item_dialog.h"
#include "window_fixture.h"

using namespace rowsmith;
using namespace rowsmith::testing;

namespace {

// The texts the window's prompts are expected to show for each refusal, compared with
// prompt.Texts().
const std::string kBelowOne = "項目番号は1以上の値を設定して下さい。";
const std::string kInUse = "指定した項目番号はすでに設定済みです。";
const std::string kFull = "設定できる項目は1000個までです。";
const std::string kNothingToEdit = "変更する項目を選択してください。";

// 0 is 連番, 2 is 電話番号 and 10 is 文字列 in the type box, matching the list checked in the first test.
constexpr int kSerial = 0, kPhone = 2, kString = 10;  // positions in the type box
// The boxes shown for 連番's parameters, each with its label.
constexpr int kSerialSet[] = {id::kDataLenLabel, id::kDataLen,        id::kInitValueLabel,
                              id::kInitValue,    id::kIncrementLabel, id::kIncrement};
// The box shown for 文字列's text, with its label.
constexpr int kStringSet[] = {id::kStringLabel, id::kString};

// The three ways the window offers to open 項目の変更 for a row.
enum class Way { F2, DoubleClick, Menu };

// A window in CSV with options, where the item editor is enabled, active so
// that keys go where the focus is.
struct EditFixture : WindowFixture {
  EditFixture() {
    // Selecting CSV with options is what enables the item editor, so every test built on this
    // fixture can add and edit items.
    Click(id::kModeCsvOptions);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
  }

  QStringList Row(int row) const {
    QStringList cells;
    // Seven columns are read, for example {"3","18","整数","5～10","0","0","0"} for an integer item 3
    // with min 5 and max 10.
    for (int column = 0; column < 7; ++column) cells.append(Cell(row, column));
    return cells;
  }

  // Presses 設定 from the keyboard.
  void PressSet() const {
    Button(id::kSetItem)->setFocus();
    // Space activates a focused push button, so this goes through the keyboard path rather than a
    // click.
    Press(Qt::Key_Space);
  }

  // The item dialog, shown and active; nullptr when none is shown.
  ItemDialog* Dialog() const {
    ItemDialog* dialog = ShownDialog<ItemDialog>();
    // The dialog is activated so that later keys reach it.
    if (dialog) Activate(dialog);
    return dialog;
  }

  // Adds an item of a type after the seventeen, its first box typed in.
  void AddThroughDialog(const QString& itemNo, int code, const QString& first) const {
    TypeItemNo(itemNo);
    ChooseTypeCode(code);
    PressSet();
    // QVERIFY returns from this helper on failure, so the steps after it run only while a dialog
    // is shown.
    QVERIFY(Dialog());
    Retype(first);
    Press(Qt::Key_Return);
    // The dialog must have closed on Return, meaning the first value was accepted.
    QVERIFY(!Dialog());
    // The main window is made active again so that the caller's keys go to it.
    Activate(window.get());
  }

  // Opens 項目の変更 for `row` in one of the ways the window offers.
  void OpenEditor(int row, Way way) const {
    switch (way) {
      case Way::F2:
        // The row is selected and the list focused, so F2 acts on that row.
        List()->selectRow(row);
        List()->setFocus();
        Press(Qt::Key_F2);
        return;
      case Way::DoubleClick: {
        // The first click, then the second, which Qt reports as a double-click.
        const QPoint middle = List()->visualRect(List()->model()->index(row, 0)).center();
        // Both clicks aim at the centre of the row's first cell.
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, middle);
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, middle);
        return;
      }
      case Way::Menu:
        List()->selectRow(row);
        // Triggering the action directly bypasses the menu bar but runs the same command.
        window->MenuCommand(id::kMenuEditItem)->trigger();
        return;
    }
  }

  // Opens a settings file with `count` items of type `code`, numbered from 1.
  void OpenItems(int count, int code) {
    // A fixed header, then one block per item built from n and code; every line ends in CRLF.
    std::string bytes = "[ROWSMITH_DEFINE_FILE2]\r\n1\r\n1\r\n\r\n2\r\n";
    for (int n = 1; n <= count; ++n) {
      bytes += std::to_string(n) + "\r\n" + std::to_string(code) + "\r\nx\r\n\r\n0\r\n0\r\n0\r\n";
    }
    const QString path = dir.filePath("items.ini");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
    file.close();
    // The path is queued for the file prompt, so the open-settings command reads this file without
    // asking.
    prompt.files.push_back(path.toStdString());
    window->MenuCommand(id::kMenuOpenSettings)->trigger();
    // This confirms that every block was loaded as an item.
    QCOMPARE(window->Items().Count(), count);
    // Events from opening are cleared, so tests see only their own prompts.
    prompt.events.clear();
  }

  QString Params(int row) const {
    return QString::fromStdString(
        Cp932ToUtf8Lossy(FormatParamLine(window->Items().At(row).params)));
  }
};

}  // namespace

class ItemEditTest : public QObject {
  Q_OBJECT

 private slots:
  void TypeListHasTheSeventeenASeparatorAndTheTypesAfterThem();
  void NewTypesHideTheParameterBoxes();
  void ClearChoosesTheFirstTypeAgain();
  void NewTypeItemIsAddedThroughTheDialogByKeys();
  void RefusalsComeBeforeTheDialogInTheirOrder_data();
  void RefusalsComeBeforeTheDialogInTheirOrder();
  void CancelAddsNothing_data();
  void CancelAddsNothing();
  void ItemIsChangedInPlace_data();
  void ItemIsChangedInPlace();
  void EachWayOpensTheDialogForItsRow_data();
  void EachWayOpensTheDialogForItsRow();
  void DialogWarnsForTheWindowsModeAndQuoting();
  void NothingSelectedIsTold();
  void ItemWithoutATypeIsToldInsteadOfOpened();
  void EnterOnTheMainWindowStillDoesNothing();
  void EditMenuFollowsTheEditor_data();
  void EditMenuFollowsTheEditor();
};

void ItemEditTest::TypeListHasTheSeventeenASeparatorAndTheTypesAfterThem() {
  WindowFixture f;
  QComboBox* types = f.Combo(id::kDataType);
  QStringList texts;
  QList<int> codes;
  for (int i = 0; i < types->count(); ++i) {
    // QComboBox marks a separator item with this role value; the separator stands as "----" and
    // its data as 0.
    const bool separator =
        types->itemData(i, Qt::AccessibleDescriptionRole).toString() == "separator";
    texts.append(separator ? QStringLiteral("----") : types->itemText(i));
    codes.append(types->itemData(i).toInt());
  }
  // The seventeen as they have always been, then the catalogue's types after them.
  QStringList expectedTexts{"連番",
                            "連番(固定長)",
                            "電話番号",
                            "郵便番号",
                            "日付1(YYYY/MM/DD)",
                            "日付2(YYYYMMDD)",
                            "時間1(HH:MM:SS)",
                            "時間2(HHMMSS)",
                            "日時1(YYYY/MM/DD HH:MM:SS)",
                            "日時2(YYYYMMDDHHMMSS)",
                            "文字列",
                            "ひらがな",
                            "全角カナ",
                            "半角カナ",
                            "全角英数",
                            "半角英数",
                            "都道府県",
                            "----"};
  QList<int> expectedCodes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 0};
  // Types after the seventeen follow in catalogue order; IsNewDataType skips the seventeen already
  // listed.
  for (const TypeInfo& type : TypeCatalogue()) {
    if (!IsNewDataType(type.code)) continue;
    expectedTexts.append(U(type.name));
    expectedCodes.append(type.code);
  }
  // This keeps the list from passing with no catalogue types at all.
  QVERIFY(expectedCodes.contains(DT_RANDOM_STRING));
  QCOMPARE(texts, expectedTexts);
  QCOMPARE(codes, expectedCodes);
}

void ItemEditTest::NewTypesHideTheParameterBoxes() {
  EditFixture f;
  for (const TypeInfo& type : TypeCatalogue()) {
    if (!IsNewDataType(type.code)) continue;
    // Starting from 文字列 each time means the string boxes were visible before the switch, so hiding
    // them is really checked.
    f.ChooseType(kString);
    f.ChooseTypeCode(type.code);
    QCOMPARE(f.Combo(id::kDataType)->currentText(), U(type.name));
    for (int id : kSerialSet) QVERIFY(!f.window->Control(id)->isVisible());
    for (int id : kStringSet) QVERIFY(!f.window->Control(id)->isVisible());
    f.ChooseType(kSerial);
    // Going back to 連番 shows its boxes again, so hiding does not stick.
    for (int id : kSerialSet) QVERIFY(f.window->Control(id)->isVisible());
  }
}

void ItemEditTest::ClearChoosesTheFirstTypeAgain() {
  EditFixture f;
  f.ChooseTypeCode(DT_CHOICE);
  // 消去 is pressed, then the mode is chosen again before the type box is read.
  f.Click(id::kClear);
  f.Click(id::kModeCsvOptions);
  QCOMPARE(f.Combo(id::kDataType)->currentData().toInt(), int(DT_SERIAL));
  for (int id : kSerialSet) QVERIFY(f.window->Control(id)->isVisible());
}

void ItemEditTest::NewTypeItemIsAddedThroughTheDialogByKeys() {
  EditFixture f;
  f.Type(id::kItemCount, "10");
  // Item 1 exists, so the table has one row before the dialog.
  f.AddItem("1", kPhone);
  f.TypeItemNo("3");
  f.ChooseTypeCode(DT_INTEGER);
  f.PressSet();
  ItemDialog* dialog = f.Dialog();
  QVERIFY(dialog);
  QVERIFY(dialog->isModal());
  QCOMPARE(dialog->findChild<QLabel*>("heading")->text(), U("項目番号3（整数）"));
  // Nothing is added while the dialog is open; only OK adds the item.
  QCOMPARE(f.window->Items().Count(), 1);  // nothing yet
  f.Retype("5");
  f.Press(Qt::Key_Tab);
  f.Retype("10");
  f.Press(Qt::Key_Return);

  QVERIFY(!f.Dialog());
  QVERIFY(f.prompt.events.empty());
  QCOMPARE(f.window->Items().Count(), 2);
  ItemDef expected;
  expected.nItemNo = 3;
  expected.nTypeNo = DT_INTEGER;
  expected.szTypeName = Utf8ToCp932("整数").value();
  expected.params = ParseParamLine("min=5;max=10").params;
  QCOMPARE(f.window->Items().At(1), expected);
  // The fourth cell shows the range as min～max.
  QCOMPARE(f.Row(1), QStringList({"3", "18", U("整数"), U("5～10"), "0", "0", "0"}));
  // As after 設定 for the seventeen: the new row chosen, the next number proposed.
  QCOMPARE(f.SelectedRow(), 1);
  QCOMPARE(f.Combo(id::kItemNo)->currentText(), QStringLiteral("4"));
}

void ItemEditTest::RefusalsComeBeforeTheDialogInTheirOrder_data() {
  QTest::addColumn<int>("items");  // in the table already, numbered from 1
  QTest::addColumn<QString>("itemNo");
  QTest::addColumn<std::vector<std::string>>("told");
  // An empty number is refused like a number below one.
  QTest::newRow("number below one") << 0 << "0" << std::vector<std::string>{kBelowOne};
  QTest::newRow("no number") << 0 << "" << std::vector<std::string>{kBelowOne};
  QTest::newRow("number in use") << 5 << "5" << std::vector<std::string>{kInUse};
  // A free number with 1000 items gives the full message.
  QTest::newRow("table full") << 1000 << "1001" << std::vector<std::string>{kFull};
  // With a full table, a number in use is told first.
  QTest::newRow("table full, number in use") << 1000 << "1000" << std::vector<std::string>{kInUse};
  QTest::newRow("table full, number below one")
      << 1000 << "-4" << std::vector<std::string>{kBelowOne};
}

void ItemEditTest::RefusalsComeBeforeTheDialogInTheirOrder() {
  QFETCH(int, items);
  QFETCH(QString, itemNo);
  QFETCH(std::vector<std::string>, told);
  EditFixture f;
  // Phone items numbered 1 to `items` fill the table.
  if (items > 0) f.OpenItems(items, DT_PHONE);
  f.TypeItemNo(itemNo);
  // A type after the seventeen would open the dialog, so its absence shows that the refusal came
  // first.
  f.ChooseTypeCode(DT_RANDOM_STRING);
  f.PressSet();
  QCOMPARE(f.prompt.Texts(), told);
  // Only the last prompt's icon is checked; Texts() already shows that exactly one message was
  // told.
  QCOMPARE(f.prompt.events.back().icon, MessageIcon::Warning);
  QVERIFY(!f.ShownDialog<ItemDialog>());
  QCOMPARE(f.window->Items().Count(), items);
}

void ItemEditTest::CancelAddsNothing_data() {
  QTest::addColumn<bool>("byEsc");
  QTest::newRow("Esc") << true;
  QTest::newRow("キャンセル") << false;
}

void ItemEditTest::CancelAddsNothing() {
  QFETCH(bool, byEsc);
  EditFixture f;
  f.Type(id::kItemCount, "10");
  f.TypeItemNo("3");
  f.ChooseTypeCode(DT_DATE_RANGE);
  f.PressSet();
  ItemDialog* dialog = f.Dialog();
  QVERIFY(dialog);
  f.Retype("2001-01-01");
  if (byEsc) {
    f.Press(Qt::Key_Escape);
  } else {
    QTest::mouseClick(dialog->Buttons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
  }
  QVERIFY(!f.Dialog());
  QCOMPARE(f.window->Items().Count(), 0);
  QCOMPARE(f.List()->rowCount(), 0);
  // The proposed item number does not advance when nothing is added.
  QCOMPARE(f.Combo(id::kItemNo)->currentText(), QStringLiteral("3"));
  QVERIFY(f.prompt.events.empty());
}

void ItemEditTest::ItemIsChangedInPlace_data() {
  QTest::addColumn<int>("way");
  QTest::addColumn<int>("row");
  QTest::addColumn<QStringList>("keys");  // "tab", or a text that replaces the focused box's
  QTest::addColumn<QStringList>("cells");
  QTest::addColumn<QString>("params");
  // The three keys fill 連番's first, second and third boxes. The text column becomes "(5,100,2)"
  // and the last three columns 5, 100 and 2, and the item keeps no parameters.
  QTest::newRow("連番 by F2: its text rebuilt")
      << int(Way::F2) << 1 << QStringList{"5", "tab", "100", "tab", "2"}
      << QStringList{"2", "1", U("連番"), "(5,100,2)", "5", "100", "2"} << "";
  QTest::newRow("文字列 by a double-click")
      << int(Way::DoubleClick) << 2 << QStringList{U("新しい文字列")}
      << QStringList{"3", "11", U("文字列"), U("新しい文字列"), "0", "0", "0"} << "";
  // Two Tabs from the blank percentage pass 空欄の書き方 to reach 列名, so the line holds only blank and
  // name.
  QTest::newRow("電話番号 by the menu: what every type takes")
      << int(Way::Menu) << 0 << QStringList{"12.5", "tab", "tab", U("電話")}
      << QStringList{"1", "3", U("電話番号"), "", "0", "0", "0"} << U("blank=12.5;name=電話");
  // Row 3 is the integer item 4, added through the dialog with min 7.
  QTest::newRow("整数 by F2") << int(Way::F2) << 3 << QStringList{"-1", "tab", "1"}
                              << QStringList{"4", "18", U("整数"), U("-1～1"), "0", "0", "0"}
                              << "min=-1;max=1";
}

void ItemEditTest::ItemIsChangedInPlace() {
  QFETCH(int, way);
  QFETCH(int, row);
  QFETCH(QStringList, keys);
  QFETCH(QStringList, cells);
  QFETCH(QString, params);
  EditFixture f;
  f.Type(id::kItemCount, "10");
  f.AddItem("1", kPhone);
  f.AddItem("2", kSerial);
  f.ChooseType(kString);
  f.Type(id::kString, "abc");
  f.AddItem("3", kString);
  // Row 3 is added through the dialog, so rows 0 to 3 hold items 1 to 4.
  f.AddThroughDialog("4", DT_INTEGER, "7");
  // A copy is taken so that the other rows can be compared after the edit.
  const ItemTable before = f.window->Items();

  f.OpenEditor(row, Way(way));
  QVERIFY(f.Dialog());
  for (const QString& key : keys) {
    if (key == "tab") {
      f.Press(Qt::Key_Tab);
    } else {
      f.Retype(key);
    }
  }
  f.Press(Qt::Key_Return);
  QVERIFY(!f.Dialog());
  QVERIFY(f.prompt.events.empty());
  QCOMPARE(f.window->Items().Count(), before.Count());
  for (int other = 0; other < before.Count(); ++other) {
    // Every row but the edited one must be equal to its copy.
    if (other != row) QCOMPARE(f.window->Items().At(other), before.At(other));
  }
  QCOMPARE(f.Row(row), cells);
  QCOMPARE(f.Params(row), params);
  QCOMPARE(f.SelectedRow(), row);
  // The arrow keys go on from the changed row.
  f.Activate(f.window.get());
  f.List()->setFocus();
  // Up from any row but the first, otherwise Down, so the move is always possible.
  f.Press(row > 0 ? Qt::Key_Up : Qt::Key_Down);
  QCOMPARE(f.SelectedRow(), row > 0 ? row - 1 : row + 1);
}

void ItemEditTest::EachWayOpensTheDialogForItsRow_data() {
  QTest::addColumn<int>("way");
  QTest::addColumn<int>("row");
  for (const auto& [name, way] :
       {std::pair{"F2", Way::F2}, std::pair{"double-click", Way::DoubleClick},
        std::pair{"menu", Way::Menu}}) {
    for (int row : {0, 2}) {
      // This gives six rows, such as "F2, row 0" and "menu, row 2".
      QTest::addRow("%s, row %d", name, row) << int(way) << row;
    }
  }
}

void ItemEditTest::EachWayOpensTheDialogForItsRow() {
  QFETCH(int, way);
  QFETCH(int, row);
  EditFixture f;
  f.Type(id::kItemCount, "10");
  // Items 7, 8 and 9 make row r item 7+r, which the heading must name.
  for (int n : {7, 8, 9}) f.AddItem(QString::number(n), kPhone);
  f.OpenEditor(row, Way(way));
  ItemDialog* dialog = f.Dialog();
  QVERIFY(dialog);
  QCOMPARE(dialog->findChild<QLabel*>("heading")->text(), U("項目番号%1（電話番号）").arg(7 + row));
  QCOMPARE(f.SelectedRow(), row);
  f.Press(Qt::Key_Escape);
  QVERIFY(!f.Dialog());
  // Closing with Escape keeps the row selected.
  QCOMPARE(f.SelectedRow(), row);
}

void ItemEditTest::NothingSelectedIsTold() {
  EditFixture f;
  // F2 is the edit command's own shortcut, so pressing it in the list goes through that command.
  QCOMPARE(f.window->MenuCommand(id::kMenuEditItem)->shortcut(), QKeySequence(Qt::Key_F2));
  f.AddItem("1", kPhone);
  // With the selection cleared, the command has no row to open.
  f.List()->clearSelection();
  f.List()->setFocus();
  f.Press(Qt::Key_F2);
  QCOMPARE(f.prompt.Texts(), std::vector<std::string>{kNothingToEdit});
  QCOMPARE(f.prompt.events.back().icon, MessageIcon::Warning);
  QVERIFY(!f.ShownDialog<ItemDialog>());
}

void ItemEditTest::ItemWithoutATypeIsToldInsteadOfOpened() {
  EditFixture f;
  // Code 30 is not a known type, so there is nothing the dialog could offer.
  f.OpenItems(2, 30);
  f.OpenEditor(1, Way::F2);
  QCOMPARE(f.prompt.Texts(),
           std::vector<std::string>{
               "項目番号2（コード30）の種類は不明なため、変更できる設定がありません。"});
  QVERIFY(!f.ShownDialog<ItemDialog>());
}

void ItemEditTest::EnterOnTheMainWindowStillDoesNothing() {
  EditFixture f;
  f.AddItem("1", kPhone);
  f.List()->selectRow(0);
  // The list and three boxes of the main window are each tried with both Return and keypad Enter.
  for (QWidget* widget : {static_cast<QWidget*>(f.List()), f.window->Control(id::kItemNo),
                          f.window->Control(id::kDataType), f.window->Control(id::kRecordCount)}) {
    widget->setFocus();
    f.Press(Qt::Key_Return);
    f.Press(Qt::Key_Enter, Qt::KeypadModifier);
  }
  QVERIFY(!f.ShownDialog<ItemDialog>());
  QVERIFY(f.prompt.events.empty());
  // The one item is untouched.
  QCOMPARE(f.window->Items().Count(), 1);
}

void ItemEditTest::EditMenuFollowsTheEditor_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<bool>("enabled");
  QTest::newRow("CSV easy") << id::kModeCsvEasy << false;
  QTest::newRow("CSV with options") << id::kModeCsvOptions << true;
  QTest::newRow("text zeros") << id::kModeTextZero << false;
  QTest::newRow("text with options") << id::kModeTextItems << true;
}

void ItemEditTest::EditMenuFollowsTheEditor() {
  QFETCH(int, mode);
  QFETCH(bool, enabled);
  EditFixture f;
  f.AddItem("1", kPhone);
  // The text modes are chosen only after switching the format to text.
  if (mode == id::kModeTextZero || mode == id::kModeTextItems) f.Click(id::kFormatText);
  f.Click(mode);
  QCOMPARE(f.window->MenuCommand(id::kMenuEditItem)->isEnabled(), enabled);
  // Output options stay enabled in all four modes.
  QVERIFY(f.window->MenuCommand(id::kMenuOutputOptions)->isEnabled());
  f.window->setFocus();
  // F2 is sent to the window itself, so the dialog opens only where the command is enabled.
  QTest::keyClick(f.window.get(), Qt::Key_F2);
  QCOMPARE(f.ShownDialog<ItemDialog>() != nullptr, enabled);
}

void ItemEditTest::DialogWarnsForTheWindowsModeAndQuoting() {
  EditFixture f;
  f.Click(id::kModeCsvOptions);
  // This click turns quotes off for the first item, so its values are written bare.
  f.Click(id::kNoQuotes);
  f.TypeItemNo("1");
  f.ChooseTypeCode(DT_CHOICE);
  f.PressSet();
  QVERIFY(f.Dialog());
  // The comma in the choices is warned of, but OK still accepts them.
  f.Retype("1,000|2,000");
  const QString warned = f.Dialog()->Notice()->text();
  QVERIFY2(warned.startsWith(U("注意：項目番号1の値に「,」")), qPrintable(warned));
  f.Press(Qt::Key_Return);
  QVERIFY(!f.Dialog());
  f.Activate(f.window.get());
  // With quotes around the values the comma reads: no warning.
  f.Click(id::kNoQuotes);
  f.OpenEditor(0, Way::F2);
  QVERIFY(f.Dialog());
  QCOMPARE(f.Dialog()->Notice()->text(), QString());
}

QTEST_MAIN(ItemEditTest)
#include "item_edit_test.moc"
