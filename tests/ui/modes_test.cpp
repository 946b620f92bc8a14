// Start-up state, formats and modes, the GenType they select, the check box
// "ダブルクォート無し" and the parameter boxes that follow the data type.
#include <QtTest>

#include "model/gen_type.h"
#include "types/type_catalogue.h"
#include "window_fixture.h"

using namespace rowsmith;
using namespace rowsmith::testing;

namespace {

// Controls of the item editor. Each mode row below expects the whole group to share one enabled
// state, so a control added here is checked in every mode.
constexpr int kEditor[] = {id::kItemNo, id::kDataType, id::kSetItem, id::kDeleteItem,
                           id::kItemList};
// These parameter boxes are enabled or disabled by the mode. Whether they are visible depends on
// the data type instead.
constexpr int kValueBoxes[] = {id::kString, id::kDataLen, id::kInitValue, id::kIncrement};
constexpr int kCsvModes[] = {id::kModeCsvEasy, id::kModeCsvOptions};
// The text modes in their group order. The keyboard test walks them in this order and wraps from
// the last back to the first.
constexpr int kTextModes[] = {id::kModeTextZero, id::kModeTextSpace, id::kModeTextRandom,
                              id::kModeTextItems};
// Shown together for the serial types at positions 0 and 1 of the type box, and hidden for the
// other types tried.
constexpr int kSerialSet[] = {id::kDataLenLabel, id::kDataLen,        id::kInitValueLabel,
                              id::kInitValue,    id::kIncrementLabel, id::kIncrement};
// Shown only for the string type, at position 10 of the type box.
constexpr int kStringSet[] = {id::kStringLabel, id::kString};

}  // namespace

class ModesTest : public QObject {
  Q_OBJECT

 private slots:
  void StartUpState();
  void ModeButtonsSelectGenTypeAndEditor_data();
  void ModeButtonsSelectGenTypeAndEditor();
  void FormatChangeLandsOnFirstMode();
  void NoQuotesTogglesBetweenQuotedAndBare();
  void NoQuotesKeptButIgnoredInTextItems();
  void ClickingTheCheckedModeRunsItAgain();
  void TypeSelectionShowsItsParameterBoxes_data();
  void TypeSelectionShowsItsParameterBoxes();
  void ItemsAndTextsSurviveModeChanges();
  void FormatAndModeCanBeChosenFromTheKeyboard();
};

// A fresh fixture must start in CSV easy mode with nothing to edit. The chosen format button is
// both checked and disabled, and the text mode buttons are hidden rather than disabled.
void ModesTest::StartUpState() {
  WindowFixture f;
  QCOMPARE(f.GenType(), int(GEN_CSV_EASY));
  QCOMPARE(f.window->Settings().bBusy.load(), 0);
  QVERIFY(f.Button(id::kFormatCsv)->isChecked());
  QVERIFY(!f.Button(id::kFormatCsv)->isEnabled());
  QVERIFY(!f.Button(id::kFormatText)->isChecked());
  QVERIFY(f.Button(id::kFormatText)->isEnabled());
  QVERIFY(f.Button(id::kModeCsvEasy)->isChecked());
  for (int id : kCsvModes) QVERIFY(f.Button(id)->isVisible());
  for (int id : kTextModes) QVERIFY(!f.Button(id)->isVisible());
  for (int id : kEditor) QVERIFY(!f.window->Control(id)->isEnabled());
  for (int id : kValueBoxes) QVERIFY(!f.window->Control(id)->isEnabled());
  QVERIFY(!f.Button(id::kNoQuotes)->isEnabled());
  QCOMPARE(f.Text(id::kItemCountLabel), U("項目数"));
  QCOMPARE(f.Text(id::kItemNoLabel), U("項目番号"));
  QCOMPARE(f.Text(id::kRecordCount), QStringLiteral("1"));
  QCOMPARE(f.Text(id::kItemCount), QStringLiteral("1"));
  QCOMPARE(f.Text(id::kOutputName), QString());
  QCOMPARE(f.Text(id::kDataLen), QStringLiteral("8"));
  QCOMPARE(f.Text(id::kInitValue), QStringLiteral("1"));
  QCOMPARE(f.Text(id::kIncrement), QStringLiteral("1"));
  QCOMPARE(f.Text(id::kStringLabel), U("文字列（100バイトまで）"));
  QCOMPARE(f.Text(id::kDataLenLabel), U("データ長"));
  QCOMPARE(f.Text(id::kInitValueLabel), U("初期値"));
  QCOMPARE(f.Text(id::kIncrementLabel), U("増分値"));
  // 17 bytes for one record of one item. This matches a 13-character value inside two quotes (15)
  // plus CR LF.
  QCOMPARE(f.Text(id::kSizeEstimate), QStringLiteral("000 G 000 M 000 K 017 B"));
  QCOMPARE(f.Text(id::kItemNoLabel), U("項目番号"));

  QComboBox* types = f.Combo(id::kDataType);
  // The seventeen, a separator and the types after them (see item_edit_test).
  QCOMPARE(types->count(), 17 + 1 + static_cast<int>(TypeCatalogue().size()) - 17);
  // The first entry is the serial type, which is why the serial boxes are visible and the string
  // boxes hidden at start.
  QCOMPARE(types->currentText(), U("連番"));
  QCOMPARE(types->itemText(16), U("都道府県"));
  for (int id : kSerialSet) QVERIFY(f.window->Control(id)->isVisible());
  for (int id : kStringSet) QVERIFY(!f.window->Control(id)->isVisible());

  QComboBox* itemNo = f.Combo(id::kItemNo);
  QCOMPARE(itemNo->count(), 1);
  QCOMPARE(itemNo->currentText(), QStringLiteral("1"));
  QCOMPARE(f.List()->rowCount(), 0);
  QCOMPARE(f.window->Items().Count(), 0);
  QCOMPARE(f.Button(id::kGenerate)->text(), U("データ作成"));
  QCOMPARE(f.Progress()->value(), 0);
  // The record count box must own the focus when the window opens.
  QVERIFY(f.window->Control(id::kRecordCount)->hasFocus());
  QVERIFY(f.prompt.events.empty());
}

// One row per mode button. text says whether the text format has to be chosen first. editor,
// noQuotes and values are the expected enabled states of the item editor, the check box and the
// parameter boxes.
void ModesTest::ModeButtonsSelectGenTypeAndEditor_data() {
  QTest::addColumn<bool>("text");
  QTest::addColumn<int>("button");
  QTest::addColumn<int>("genType");
  QTest::addColumn<QString>("countLabel");
  QTest::addColumn<QString>("numberLabel");
  QTest::addColumn<bool>("editor");
  QTest::addColumn<bool>("noQuotes");
  QTest::addColumn<bool>("values");
  QTest::newRow("csv easy") << false << id::kModeCsvEasy << int(GEN_CSV_EASY) << U("項目数")
                            << U("項目番号") << false << false << false;
  // In a fresh fixture the check box is unchecked, so CSV with options selects the quoted type.
  QTest::newRow("csv options") << false << id::kModeCsvOptions << int(GEN_CSV_QUOTED) << U("項目数")
                               << U("項目番号") << true << true << true;
  QTest::newRow("text zero") << true << id::kModeTextZero << int(GEN_TEXT_ZERO) << U("文字数")
                             << U("項目番号") << false << false << false;
  QTest::newRow("text space") << true << id::kModeTextSpace << int(GEN_TEXT_SPACE) << U("文字数")
                              << U("項目番号") << false << false << false;
  QTest::newRow("text random") << true << id::kModeTextRandom << int(GEN_TEXT_RANDOM) << U("文字数")
                               << U("項目番号") << false << false << false;
  // Only the items mode renames both labels. The other text modes rename only the count, to a
  // character count.
  QTest::newRow("text items") << true << id::kModeTextItems << int(GEN_TEXT_ITEMS)
                              << U("アイテム数") << U("アイテム番号") << true << false << true;
}

void ModesTest::ModeButtonsSelectGenTypeAndEditor() {
  QFETCH(bool, text);
  QFETCH(int, button);
  QFETCH(int, genType);
  QFETCH(QString, countLabel);
  QFETCH(QString, numberLabel);
  QFETCH(bool, editor);
  QFETCH(bool, noQuotes);
  QFETCH(bool, values);
  WindowFixture f;
  // The other format's mode buttons are hidden, so the text format must be chosen before one of
  // its mode buttons can be clicked.
  if (text) f.Click(id::kFormatText);
  f.Click(button);
  QCOMPARE(f.GenType(), genType);
  QCOMPARE(f.Text(id::kItemCountLabel), countLabel);
  QCOMPARE(f.Text(id::kItemNoLabel), numberLabel);
  for (int id : kEditor) QCOMPARE(f.window->Control(id)->isEnabled(), editor);
  QCOMPARE(f.Button(id::kNoQuotes)->isEnabled(), noQuotes);
  for (int id : kValueBoxes) QCOMPARE(f.window->Control(id)->isEnabled(), values);
  QCOMPARE(f.Button(id::kFormatCsv)->isChecked(), !text);
  QCOMPARE(f.Button(id::kFormatText)->isChecked(), text);
  // Within the shown group only the clicked button may be checked, which proves the group is
  // exclusive.
  for (int id : text ? std::vector<int>(std::begin(kTextModes), std::end(kTextModes))
                     : std::vector<int>(std::begin(kCsvModes), std::end(kCsvModes))) {
    QCOMPARE(f.Button(id)->isChecked(), id == button);
  }
}

// A format change drops whatever mode was chosen and selects the first mode of the new group.
void ModesTest::FormatChangeLandsOnFirstMode() {
  WindowFixture f;
  f.Click(id::kModeCsvOptions);
  f.Click(id::kFormatText);
  QCOMPARE(f.GenType(), int(GEN_TEXT_ZERO));
  QCOMPARE(f.Text(id::kItemCountLabel), U("文字数"));
  QVERIFY(!f.Button(id::kFormatText)->isEnabled());
  QVERIFY(f.Button(id::kFormatText)->isChecked());
  for (int id : kCsvModes) QVERIFY(!f.Button(id)->isVisible());
  for (int id : kTextModes) QVERIFY(f.Button(id)->isVisible());
  QVERIFY(f.Button(id::kModeTextZero)->isChecked());

  f.Click(id::kModeTextRandom);
  f.Click(id::kFormatCsv);
  QCOMPARE(f.GenType(), int(GEN_CSV_EASY));
  QVERIFY(f.Button(id::kModeCsvEasy)->isChecked());
  QVERIFY(!f.Button(id::kModeCsvOptions)->isChecked());
  // The chosen format button is disabled: clicking it does nothing.
  f.Click(id::kFormatCsv);
  QVERIFY(f.Button(id::kFormatCsv)->isChecked());
  QCOMPARE(f.GenType(), int(GEN_CSV_EASY));
}

void ModesTest::NoQuotesTogglesBetweenQuotedAndBare() {
  WindowFixture f;
  f.Click(id::kModeCsvOptions);
  f.Type(id::kRecordCount, QStringLiteral("1000"));
  f.Type(id::kItemCount, QStringLiteral("10"));
  // The check box switches CSV with options between quoted and bare while the mode button stays
  // the same.
  f.Click(id::kNoQuotes);
  QCOMPARE(f.GenType(), int(GEN_CSV_BARE));
  f.Click(id::kNoQuotes);
  QCOMPARE(f.GenType(), int(GEN_CSV_QUOTED));
  // 161 bytes a record (ten 15-byte quoted values, nine commas and CR LF) times 1000 records is
  // 161 000 bytes, shown as 161 K.
  QCOMPARE(f.Text(id::kSizeEstimate), QStringLiteral("000 G 000 M 161 K 000 B"));

  // Checked, then leave and come back: CSV with options is bare at once.
  f.Click(id::kNoQuotes);
  // CSV easy ignores the check box. Coming back to CSV with options reads the box's state again.
  f.Click(id::kModeCsvEasy);
  QCOMPARE(f.GenType(), int(GEN_CSV_EASY));
  f.Click(id::kModeCsvOptions);
  QCOMPARE(f.GenType(), int(GEN_CSV_BARE));
}

void ModesTest::NoQuotesKeptButIgnoredInTextItems() {
  WindowFixture f;
  f.Click(id::kModeCsvOptions);
  f.Click(id::kNoQuotes);
  f.Click(id::kFormatText);
  f.Click(id::kModeTextItems);
  QCOMPARE(f.GenType(), int(GEN_TEXT_ITEMS));
  // The check box keeps its checked state while disabled. The items mode selects its own type
  // whatever the box says.
  QVERIFY(!f.Button(id::kNoQuotes)->isEnabled());
  QVERIFY(f.Button(id::kNoQuotes)->isChecked());
  QCOMPARE(f.Text(id::kItemCountLabel), U("アイテム数"));
  QCOMPARE(f.Text(id::kItemNoLabel), U("アイテム番号"));
}

void ModesTest::ClickingTheCheckedModeRunsItAgain() {
  WindowFixture f;
  f.Paste(id::kRecordCount, QStringLiteral("1600000000"));
  f.Paste(id::kItemCount, QStringLiteral("39"));
  const auto before = f.prompt.events.size();
  // 1 600 000 000 records of 39 items come to 625 bytes each (39 × 15 + 38 commas + CR LF), 10^12
  // bytes in all. Clicking the already checked button must run the size check again and add
  // exactly one warning.
  f.Click(id::kModeCsvEasy);
  QVERIFY(f.Button(id::kModeCsvEasy)->isChecked());  // a second click does not uncheck it
  QCOMPARE(f.prompt.events.size(), before + 1);
  QCOMPARE(f.prompt.events.back().text, std::string("ファイルサイズは1TB以下に設定して下さい。"));
  QCOMPARE(f.prompt.events.back().icon, MessageIcon::Warning);
}

// position is an index into the type box. serial and string say which of the two box sets must be
// visible for that type.
void ModesTest::TypeSelectionShowsItsParameterBoxes_data() {
  QTest::addColumn<int>("position");
  QTest::addColumn<bool>("serial");
  QTest::addColumn<bool>("string");
  QTest::newRow("連番") << 0 << true << false;
  QTest::newRow("連番(固定長)") << 1 << true << false;
  // The telephone type needs neither the serial boxes nor the string boxes.
  QTest::newRow("電話番号") << 2 << false << false;
  QTest::newRow("文字列") << 10 << false << true;
  QTest::newRow("都道府県") << 16 << false << false;
}

void ModesTest::TypeSelectionShowsItsParameterBoxes() {
  QFETCH(int, position);
  QFETCH(bool, serial);
  QFETCH(bool, string);
  WindowFixture f;
  f.Click(id::kModeCsvOptions);
  // The length is typed before the type is chosen, so the test can see that hiding a box does not
  // clear it.
  f.Type(id::kDataLen, QStringLiteral("5"));
  f.ChooseType(position);
  QCOMPARE(f.Combo(id::kDataType)->currentIndex(), position);
  for (int id : kSerialSet) QCOMPARE(f.window->Control(id)->isVisible(), serial);
  for (int id : kStringSet) QCOMPARE(f.window->Control(id)->isVisible(), string);
  // Showing and hiding leave contents and enabling alone.
  QCOMPARE(f.Text(id::kDataLen), QStringLiteral("5"));
  for (int id : kValueBoxes) QVERIFY(f.window->Control(id)->isEnabled());
  // Any mode keeps the boxes that the type asks for.
  f.Click(id::kModeCsvEasy);
  // A mode switch leaves visibility alone while enabling follows the mode, so the data length box
  // turns disabled.
  for (int id : kSerialSet) QCOMPARE(f.window->Control(id)->isVisible(), serial);
  QVERIFY(!f.window->Control(id::kDataLen)->isEnabled());
}

// Mode and format changes must keep the item list, its table rows and the output name.
void ModesTest::ItemsAndTextsSurviveModeChanges() {
  WindowFixture f;
  f.Click(id::kModeCsvOptions);
  f.AddItem(QStringLiteral("1"), 2);
  f.Type(id::kOutputName, QStringLiteral("out"));
  f.Click(id::kFormatText);
  f.Click(id::kModeTextItems);
  QCOMPARE(f.window->Items().Count(), 1);
  QCOMPARE(f.List()->rowCount(), 1);
  QCOMPARE(f.Text(id::kOutputName), QStringLiteral("out"));
}

void ModesTest::FormatAndModeCanBeChosenFromTheKeyboard() {
  WindowFixture f;
  // Keyboard focus needs an active window. QTRY_VERIFY waits because focus changes arrive through
  // the event loop.
  f.window->activateWindow();
  f.window->Control(id::kBrowse)->setFocus();
  QTRY_VERIFY(f.window->Control(id::kBrowse)->hasFocus());
  // Tab from the browse button enters the mode group on its checked button.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTRY_VERIFY(f.Button(id::kModeCsvEasy)->hasFocus());
  // An arrow key moves to the next button of the group and chooses it.
  QTest::keyClick(f.Button(id::kModeCsvEasy), Qt::Key_Right);
  QTRY_VERIFY(f.Button(id::kModeCsvOptions)->hasFocus());
  QCOMPARE(f.GenType(), int(GEN_CSV_QUOTED));
  QVERIFY(f.Button(id::kModeCsvOptions)->isChecked());
  QVERIFY(!f.Button(id::kModeCsvEasy)->isChecked());
  // Space on the already checked button leaves the type as it is.
  QTest::keyClick(f.Button(id::kModeCsvOptions), Qt::Key_Space);
  QCOMPARE(f.GenType(), int(GEN_CSV_QUOTED));

  // The format group: the chosen button is disabled, so the arrows have
  // nowhere to go and stay in the group.
  f.Button(id::kFormatText)->setFocus();
  QTRY_VERIFY(f.Button(id::kFormatText)->hasFocus());
  // Left finds only the disabled CSV button, so the focus stays put and the type does not change.
  QTest::keyClick(f.Button(id::kFormatText), Qt::Key_Left);
  QVERIFY(f.Button(id::kFormatText)->hasFocus());
  QCOMPARE(f.GenType(), int(GEN_CSV_QUOTED));
  // Space chooses the focused text button. Choosing the text format lands on its first mode.
  QTest::keyClick(f.Button(id::kFormatText), Qt::Key_Space);
  QCOMPARE(f.GenType(), int(GEN_TEXT_ZERO));

  // The text modes, round and back, skipping the hidden CSV buttons.
  struct Step {
    Qt::Key key;
    int button;
    int genType;
  };
  // Right and Down step forward, Left and Up step back, and both directions wrap. Right from the
  // items mode returns to the zero mode, and Left from the zero mode goes to the items mode.
  const Step steps[] = {
      {Qt::Key_Right, id::kModeTextSpace, GEN_TEXT_SPACE},
      {Qt::Key_Down, id::kModeTextRandom, GEN_TEXT_RANDOM},
      {Qt::Key_Right, id::kModeTextItems, GEN_TEXT_ITEMS},
      {Qt::Key_Right, id::kModeTextZero, GEN_TEXT_ZERO},
      {Qt::Key_Left, id::kModeTextItems, GEN_TEXT_ITEMS},
      {Qt::Key_Up, id::kModeTextRandom, GEN_TEXT_RANDOM},
  };
  f.Button(id::kModeTextZero)->setFocus();
  QTRY_VERIFY(f.Button(id::kModeTextZero)->hasFocus());
  for (const Step& step : steps) {
    // Each key goes to whichever widget holds the focus, so every step starts from the button the
    // previous step moved to.
    QTest::keyClick(QApplication::focusWidget(), step.key);
    QVERIFY(f.Button(step.button)->hasFocus());
    QVERIFY(f.Button(step.button)->isChecked());
    QCOMPARE(f.GenType(), step.genType);
  }
}

// QTEST_MAIN creates the application object and runs each private slot. The moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(ModesTest)
#include "modes_test.moc"
