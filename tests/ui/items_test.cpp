// The item editor: adding with each refusal, the list's rows and hidden
// columns, deleting, and which row is selected and visible afterwards.
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QtTest>

#include "model/data_type.h"
#include "types/type_catalogue.h"
#include "window_fixture.h"

using namespace rowsmith;
using namespace rowsmith::testing;

namespace {

// How the list came to hold its three rows.
enum class MadeBy { Editor, ClickAndEditor, ItemDialog, OpenedFile };

// These are compared with the texts the fixture's prompt recorded, in order.
const std::string kBelowOne = "項目番号は1以上の値を設定して下さい。";
const std::string kInUse = "指定した項目番号はすでに設定済みです。";
const std::string kFull = "設定できる項目は1000個までです。";
const std::string kNoSelection = "削除する項目を選択してください。";

// Zero-based positions in the type combo box; the stored type code is the position plus one, so
// kPhone lists as code 3 and kString as 11.
constexpr int kSerial = 0, kSerialFixed = 1, kPhone = 2, kString = 10, kFullAlnum = 14,
              kHalfAlnum = 15;

// A window in CSV with options, where the item editor is enabled.
struct EditorFixture : WindowFixture {
  // The constructor picks CSV with options first, because the item editor is enabled only in that
  // mode.
  EditorFixture() { Click(id::kModeCsvOptions); }
  // Reads the first seven columns of a row, hidden ones included.
  QStringList Row(int row) const {
    QStringList cells;
    for (int column = 0; column < 7; ++column) cells.append(Cell(row, column));
    return cells;
  }
};

}  // namespace

// Registers MadeBy so it can be a data column and be read with QFETCH.
Q_DECLARE_METATYPE(MadeBy)

class ItemsTest : public QObject {
  Q_OBJECT

 private slots:
  void ItemNumbersBelowOneAreRefused_data();
  void ItemNumbersBelowOneAreRefused();
  void ItemNumberIsReadLikeTheCounts();
  void DuplicateNumberRefusedUntilDeleted();
  void FullTableRefusesNewNumbersButReportsDuplicatesFirst();
  void RowsKeepTheOrderOfAdding();
  void RowsShowTheStoredFields_data();
  void RowsShowTheStoredFields();
  void NextItemNumberIsProposed();
  void DeleteSelectsThePreviousRow_data();
  void DeleteSelectsThePreviousRow();
  void DeleteWithoutSelectionIsRefused();
  void ListIsOneTabStopWalkedWithTheArrows();
  void NewLastRowIsScrolledIntoView();
  void CurrentRowIsTheSelectedRow_data();
  void CurrentRowIsTheSelectedRow();
  void ControlCharactersAreShownSpelledOut();
};

// Each text reads as a number below one: zero, negative, or text with no leading digits.
void ItemsTest::ItemNumbersBelowOneAreRefused_data() {
  QTest::addColumn<QString>("itemNo");
  QTest::newRow("zero") << "0";
  QTest::newRow("negative") << "-3";
  QTest::newRow("letters") << "abc";
  QTest::newRow("empty") << "";
}

// The refusal is a single warning, and neither the model nor the list gains a row.
void ItemsTest::ItemNumbersBelowOneAreRefused() {
  QFETCH(QString, itemNo);
  EditorFixture f;
  f.AddItem(itemNo, kPhone);
  QCOMPARE(f.prompt.Texts(), std::vector<std::string>{kBelowOne});
  QCOMPARE(f.prompt.events.back().icon, MessageIcon::Warning);
  QCOMPARE(f.window->Items().Count(), 0);
  QCOMPARE(f.List()->rowCount(), 0);
}

// The number is read from its leading digits, so 7abc gives 7 and a leading space is skipped, with
// no prompt.
void ItemsTest::ItemNumberIsReadLikeTheCounts() {
  EditorFixture f;
  f.AddItem(QStringLiteral("7abc"), kPhone);
  f.AddItem(QStringLiteral(" 12"), kPhone);
  QVERIFY(f.prompt.events.empty());
  QCOMPARE(f.window->Items().At(0).nItemNo, 7);
  QCOMPARE(f.window->Items().At(1).nItemNo, 12);
}

// Deleting item 5 frees its number, so the second add succeeds and the list holds the string item.
void ItemsTest::DuplicateNumberRefusedUntilDeleted() {
  EditorFixture f;
  f.AddItem(QStringLiteral("5"), kPhone);
  f.AddItem(QStringLiteral("5"), kString);
  QCOMPARE(f.prompt.Texts(), std::vector<std::string>{kInUse});
  QCOMPARE(f.window->Items().Count(), 1);
  f.List()->selectRow(0);
  f.Click(id::kDeleteItem);
  f.AddItem(QStringLiteral("5"), kString);
  QCOMPARE(f.window->Items().Count(), 1);
  QCOMPARE(f.window->Items().At(0).nTypeNo, DT_STRING);
}

void ItemsTest::FullTableRefusesNewNumbersButReportsDuplicatesFirst() {
  EditorFixture f;
  // 999 items from a settings file, the thousandth from the editor.
  std::string bytes = "[ROWSMITH_DEFINE_FILE2]\r\n1\r\n1\r\n\r\n2\r\n";
  // Writes 999 records numbered 1 to 999 after a header, each as seven CRLF-terminated lines,
  // which the open-settings command reads.
  for (int n = 1; n <= 999; ++n) bytes += std::to_string(n) + "\r\n3\r\nx\r\n\r\n0\r\n0\r\n0\r\n";
  const QString path = f.dir.filePath("999.ini");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  file.close();
  // The fixture's prompt answers the open-file dialog with this queued path.
  f.prompt.files.push_back(path.toStdString());
  f.window->MenuCommand(id::kMenuOpenSettings)->trigger();
  QCOMPARE(f.window->Items().Count(), 999);
  // Discards prompts from opening the file, so the checks below see only those from adding.
  f.prompt.events.clear();

  f.AddItem(QStringLiteral("1000"), kPhone);
  QCOMPARE(f.window->Items().Count(), 1000);
  QVERIFY(f.prompt.events.empty());
  // With 1000 items, 1001 is refused as over the limit, while 500 is refused as already in use:
  // the in-use check comes before the capacity check.
  f.AddItem(QStringLiteral("1001"), kPhone);
  f.AddItem(QStringLiteral("500"), kPhone);
  QCOMPARE(f.prompt.Texts(), (std::vector<std::string>{kFull, kInUse}));
  QCOMPARE(f.List()->rowCount(), 1000);
  // The refused adds leave the selection on row 999, the thousandth item.
  QCOMPARE(f.SelectedRow(), 999);
}

// Rows follow the order of adding, not the item numbers.
void ItemsTest::RowsKeepTheOrderOfAdding() {
  EditorFixture f;
  f.AddItem(QStringLiteral("3"), kPhone);
  f.AddItem(QStringLiteral("1"), kPhone);
  QCOMPARE(f.Cell(0, 0), QStringLiteral("3"));
  QCOMPARE(f.Cell(1, 0), QStringLiteral("1"));
}

// stringBox is typed into the string box before each add, and row is the seven expected cells.
void ItemsTest::RowsShowTheStoredFields_data() {
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("stringBox");
  QTest::addColumn<QStringList>("row");
  // A serial takes 8, 1, 1 from the parameter boxes and ignores the string box.
  QTest::newRow("serial") << kSerial << "ignored"
                          << QStringList{"1", "1", U("連番"), "(8,1,1)", "8", "1", "1"};
  QTest::newRow("fixed serial") << kSerialFixed << ""
                                << QStringList{"1", "2", U("連番(固定長)"), "(8,1,1)", "8",
                                               "1", "1"};
  QTest::newRow("phone ignores the boxes")
      << kPhone << "text" << QStringList{"1", "3", U("電話番号"), "", "0", "0", "0"};
  QTest::newRow("string") << kString << U("ＡＢＣ")
                          << QStringList{"1", "11", U("文字列"), U("ＡＢＣ"), "0", "0", "0"};
  QTest::newRow("empty string") << kString << ""
                                << QStringList{"1", "11", U("文字列"), "", "0", "0", "0"};
  // The full-width and half-width alphanumeric entries are stored with their own type names and
  // codes.
  QTest::newRow("full-width alnum is stored as 全角英字")
      << kFullAlnum << "" << QStringList{"1", "15", U("全角英字"), "", "0", "0", "0"};
  QTest::newRow("half-width alnum is stored as 半角英字")
      << kHalfAlnum << "" << QStringList{"1", "16", U("半角英字"), "", "0", "0", "0"};
}

void ItemsTest::RowsShowTheStoredFields() {
  QFETCH(int, position);
  QFETCH(QString, stringBox);
  QFETCH(QStringList, row);
  EditorFixture f;
  // The string box is reachable only with the string type selected.
  f.ChooseType(kString);
  f.Type(id::kString, stringBox);
  f.AddItem(QStringLiteral("1"), position);
  QCOMPARE(f.Row(0), row);
  const ItemDef& item = f.window->Items().At(0);
  // The stored type name is the catalogue's stored name for code position + 1.
  QCOMPARE(item.szTypeName, std::string(StoredTypeName(position + 1)));
  if (position == kString) QCOMPARE(item.szText, Utf8ToCp932(stringBox.toStdString()).value());
}

// With the item count at 10, adding 3 proposes 4, which is index 3 because numbers 1 to 10 sit at
// indexes 0 to 9. After 10 nothing is proposed, and 25 is still accepted.
void ItemsTest::NextItemNumberIsProposed() {
  EditorFixture f;
  f.Type(id::kItemCount, QStringLiteral("10"));
  QComboBox* itemNo = f.Combo(id::kItemNo);
  f.AddItem(QStringLiteral("3"), kPhone);
  QCOMPARE(itemNo->currentText(), QStringLiteral("4"));
  QCOMPARE(itemNo->currentIndex(), 3);
  f.AddItem(QStringLiteral("10"), kPhone);
  QCOMPARE(itemNo->currentText(), QString());
  QCOMPARE(itemNo->currentIndex(), -1);
  f.AddItem(QStringLiteral("25"), kPhone);  // beyond the item count, still accepted
  QCOMPARE(f.window->Items().Count(), 3);
  QCOMPARE(itemNo->currentText(), QString());
  // The type, the parameter boxes and the string box keep their contents.
  QCOMPARE(f.Combo(id::kDataType)->currentIndex(), kPhone);
  QCOMPARE(f.Text(id::kDataLen), QStringLiteral("8"));
}

// "削除" and the Delete key in the list do the same.
void DeleteSelected(const WindowFixture& f, bool byKey) {
  if (byKey) {
    f.List()->setFocus();
    QTest::keyClick(f.List(), Qt::Key_Delete);
  } else {
    f.Click(id::kDeleteItem);
  }
}

void ItemsTest::DeleteSelectsThePreviousRow_data() {
  QTest::addColumn<bool>("byKey");
  QTest::addColumn<int>("rows");
  QTest::addColumn<int>("deleted");
  QTest::addColumn<int>("selectedAfter");
  QTest::addColumn<QStringList>("remaining");
  // Every case runs once with the button and once with the Delete key, since both must behave the
  // same.
  for (const bool byKey : {false, true}) {
    const QByteArray how = byKey ? " (Delete key)" : " (button)";
    // Deleting index 1 of three selects index 0, and deleting the last selects the new last.
    // Deleting the first selects index 0, the former second row, and deleting the only row leaves
    // no selection (-1).
    QTest::newRow("middle of three" + how) << byKey << 3 << 1 << 0 << QStringList{"1", "3"};
    QTest::newRow("last of three" + how) << byKey << 3 << 2 << 1 << QStringList{"1", "2"};
    QTest::newRow("first of three" + how) << byKey << 3 << 0 << 0 << QStringList{"2", "3"};
    QTest::newRow("the only row" + how) << byKey << 1 << 0 << -1 << QStringList{};
  }
}

void ItemsTest::DeleteSelectsThePreviousRow() {
  QFETCH(bool, byKey);
  QFETCH(int, rows);
  QFETCH(int, deleted);
  QFETCH(int, selectedAfter);
  QFETCH(QStringList, remaining);
  EditorFixture f;
  for (int n = 1; n <= rows; ++n) f.AddItem(QString::number(n), kPhone);
  QCOMPARE(f.SelectedRow(), rows - 1);  // adding selects the new row
  // Selects by clicking the row's first cell, so the selection comes through the view as a user's
  // would.
  QTest::mouseClick(f.List()->viewport(), Qt::LeftButton, {},
                    f.List()->visualRect(f.List()->model()->index(deleted, 0)).center());
  QCOMPARE(f.SelectedRow(), deleted);
  DeleteSelected(f, byKey);
  QVERIFY(f.prompt.events.empty());
  QCOMPARE(f.SelectedRow(), selectedAfter);
  QStringList numbers;
  for (int row = 0; row < f.List()->rowCount(); ++row) numbers.append(f.Cell(row, 0));
  QCOMPARE(numbers, remaining);
  QCOMPARE(f.window->Items().Count(), rows - 1);
}

// Three refusals: the button with an empty list, then the button and the Delete key with a row
// present but nothing selected.
void ItemsTest::DeleteWithoutSelectionIsRefused() {
  EditorFixture f;
  f.Click(id::kDeleteItem);
  f.AddItem(QStringLiteral("1"), kPhone);
  f.List()->clearSelection();
  f.Click(id::kDeleteItem);
  DeleteSelected(f, true);
  QCOMPARE(f.prompt.Texts(), (std::vector<std::string>{kNoSelection, kNoSelection, kNoSelection}));
  QCOMPARE(f.window->Items().Count(), 1);
}

// Tab and Shift+Tab leave the list at once, however many cells it has; Up and
// Down move the selection.
void ItemsTest::ListIsOneTabStopWalkedWithTheArrows() {
  EditorFixture f;
  for (int n = 1; n <= 10; ++n) f.AddItem(QString::number(n), kSerial);
  // Focus checks need the window to be active; QTRY_VERIFY retries because a focus change may not
  // apply at once.
  f.window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    f.List()->setFocus();
    QTRY_VERIFY(f.List()->hasFocus());
    QTest::keyClick(f.List(), key);
    QVERIFY2(!f.List()->hasFocus(), key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
  }
  f.List()->setFocus();
  QTRY_VERIFY(f.List()->hasFocus());
  // Moves to row 4 directly, and the arrows then move one row each: Down gives 5, and Up twice
  // gives 3.
  f.List()->setCurrentCell(4, 0);
  QCOMPARE(f.SelectedRow(), 4);
  QTest::keyClick(f.List(), Qt::Key_Down);
  QCOMPARE(f.SelectedRow(), 5);
  QTest::keyClick(f.List(), Qt::Key_Up);
  QTest::keyClick(f.List(), Qt::Key_Up);
  QCOMPARE(f.SelectedRow(), 3);
}

// After 30 adds the last row, index 29, lies fully inside the viewport and is selected.
void ItemsTest::NewLastRowIsScrolledIntoView() {
  EditorFixture f;
  QTableWidget* list = f.List();
  for (int n = 1; n <= 30; ++n) f.AddItem(QString::number(n), kPhone);
  const QRect last = list->visualRect(list->model()->index(29, 0));
  QVERIFY(list->viewport()->rect().contains(last));
  QCOMPARE(f.SelectedRow(), 29);

  // Deleting near the top scrolls the row before it into view.
  list->scrollToBottom();
  list->selectRow(5);
  f.Click(id::kDeleteItem);
  QCOMPARE(f.SelectedRow(), 4);
  QVERIFY(list->viewport()->rect().contains(list->visualRect(list->model()->index(4, 0))));
}

// rowOnEntry is the row current when Tab enters the list: the last added row (index 2), or index 0
// after opening a file.
void ItemsTest::CurrentRowIsTheSelectedRow_data() {
  QTest::addColumn<MadeBy>("madeBy");
  QTest::addColumn<int>("rowOnEntry");
  QTest::newRow("row 3 added by 設定") << MadeBy::Editor << 2;
  QTest::newRow("row 3 added by 設定 after a click on row 1") << MadeBy::ClickAndEditor << 2;
  QTest::newRow("row 3 added through the item dialog") << MadeBy::ItemDialog << 2;
  QTest::newRow("three rows opened from a file") << MadeBy::OpenedFile << 0;
}

// The keyboard goes on from the highlighted row: Tab into the list, Up or
// Down, and Delete removes the row the keys moved to.
void ItemsTest::CurrentRowIsTheSelectedRow() {
  QFETCH(MadeBy, madeBy);
  QFETCH(int, rowOnEntry);
  EditorFixture f;
  f.window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
  QTableWidget* list = f.List();
  if (madeBy == MadeBy::OpenedFile) {
    const QString path = f.dir.filePath("three.ini");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Three records numbered 1 to 3 in the same layout as the 999-item file.
    file.write("[ROWSMITH_DEFINE_FILE2]\r\n1\r\n3\r\n\r\n2\r\n");
    for (const char* n : {"1", "2", "3"})
      file.write(QByteArray(n) + "\r\n3\r\n\r\n\r\n0\r\n0\r\n0\r\n");
    file.close();
    f.prompt.files.push_back(path.toStdString());
    f.window->MenuCommand(id::kMenuOpenSettings)->trigger();
  } else {
    f.AddItem(QStringLiteral("1"), kPhone);
    f.AddItem(QStringLiteral("2"), kPhone);
    // A click on row 1 before adding must not leave the current row behind the new selection.
    if (madeBy == MadeBy::ClickAndEditor) {
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                        list->visualRect(list->model()->index(0, 0)).center());
    }
    f.TypeItemNo(QStringLiteral("3"));
    // Choosing the integer type makes 設定 open the item dialog; the phone type adds directly.
    f.ChooseTypeCode(madeBy == MadeBy::ItemDialog ? int(DT_INTEGER) : int(DT_PHONE));
    f.Button(id::kSetItem)->setFocus();
    // Space on the focused 設定 button presses it as the keyboard would.
    WindowFixture::Press(Qt::Key_Space);
    // When a dialog opened, Return accepts it and activation goes back to the main window so the
    // Tab below reaches the list.
    if (auto* dialog = f.ShownDialog<QDialog>()) {
      WindowFixture::Activate(dialog);
      WindowFixture::Press(Qt::Key_Return);
      WindowFixture::Activate(f.window.get());
    }
  }
  QCOMPARE(f.window->Items().Count(), 3);
  f.Button(id::kSetItem)->setFocus();
  WindowFixture::Press(Qt::Key_Tab);
  QTRY_VERIFY(list->hasFocus());
  QCOMPARE(f.SelectedRow(), rowOnEntry);
  QCOMPARE(list->currentIndex().row(), rowOnEntry);
  // Moving to index 1 from either end and deleting removes item 2, leaving 1 and 3 with the
  // previous row, index 0, selected and current.
  WindowFixture::Press(rowOnEntry == 0 ? Qt::Key_Down : Qt::Key_Up);
  QCOMPARE(f.SelectedRow(), 1);
  QCOMPARE(list->currentIndex().row(), 1);
  WindowFixture::Press(Qt::Key_Delete);
  QCOMPARE(f.Cell(0, 0), QStringLiteral("1"));
  QCOMPARE(f.Cell(1, 0), QStringLiteral("3"));
  QCOMPARE(f.SelectedRow(), 0);
  QCOMPARE(list->currentIndex().row(), 0);
}

// An item's text with ESC, BEL or CR is listed with them spelled out, and the
// item keeps the real bytes.
void ItemsTest::ControlCharactersAreShownSpelledOut() {
  EditorFixture f;
  f.ChooseType(kString);
  // The text is pasted so the control characters go into the box as they are.
  f.Paste(id::kString, QStringLiteral("a\x1b[2Jb\a\r"));
  f.AddItem(QStringLiteral("1"), kString);
  // Column 3 shows ESC as \x1b, BEL as \x07 and CR as \r, while the stored szText keeps the raw
  // bytes.
  QCOMPARE(f.Cell(0, 3), QStringLiteral("a\\x1b[2Jb\\x07\\r"));
  QCOMPARE(f.window->Items().At(0).szText, std::string("a\x1b[2Jb\a\r"));
}

// QTEST_MAIN creates the application object that the widgets in these tests need.
QTEST_MAIN(ItemsTest)
#include "items_test.moc"
