// The count boxes: what they admit, the counts they hold, the item-number list
// and the size estimate with its one-terabyte warning.
#include <QFile>
#include <QToolTip>
#include <QtTest>

#include "window_fixture.h"

using namespace rowsmith;
using namespace rowsmith::testing;

namespace {

const std::string kOverLimit = "ファイルサイズは1TB以下に設定して下さい。";

int WarningsOf(const ScriptedPrompt& prompt) {
  int count = 0;
  for (const auto& event : prompt.events) count += event.text == kOverLimit ? 1 : 0;
  return count;
}

}  // namespace

class EstimateTest : public QObject {
  Q_OBJECT

 private slots:
  void EstimateTable_data();
  void EstimateTable();
  void WarningOnTheDigitThatCrossesTheLimit();
  void PastedNegativeCountsUseSignedArithmetic();
  void CountBoxesTakeTypedDigitsOnly();
  void FullWidthDigitsEnterAsDigits();
  void PastedTextReachesTheConversion();
  void LengthLimitsOfTheBoxes();
  void ItemNumberListFollowsTheItemCount();
  void TextThatCodePage932CannotHoldIsRefused();
  void NewTypesSizeTheEstimateByTheirValues();
};

void EstimateTest::EstimateTable_data() {
  QTest::addColumn<int>("modeButton");
  QTest::addColumn<QString>("records");
  QTest::addColumn<QString>("items");
  QTest::addColumn<QString>("display");
  QTest::addColumn<bool>("warned");
  const QString over = U("サイズオーバー");
  QTest::newRow("1 x 1 csv") << id::kModeCsvEasy << "1"
                             << "1"
                             << "000 G 000 M 000 K 017 B" << false;
  QTest::newRow("1000 x 10 csv easy") << id::kModeCsvEasy << "1000"
                                      << "10"
                                      << "000 G 000 M 161 K 000 B" << false;
  QTest::newRow("1000 x 10 csv options") << id::kModeCsvOptions << "1000"
                                         << "10"
                                         << "000 G 000 M 161 K 000 B" << false;
  QTest::newRow("1000 x 10 text zero") << id::kModeTextZero << "1000"
                                       << "10"
                                       << "000 G 000 M 012 K 000 B" << false;
  QTest::newRow("1000 x 10 text space") << id::kModeTextSpace << "1000"
                                        << "10"
                                        << "000 G 000 M 012 K 000 B" << false;
  QTest::newRow("1000 x 10 text random") << id::kModeTextRandom << "1000"
                                         << "10"
                                         << "000 G 000 M 012 K 000 B" << false;
  QTest::newRow("1000 x 10 text items") << id::kModeTextItems << "1000"
                                        << "10"
                                        << "000 G 000 M 061 K 000 B" << false;
  QTest::newRow("1e6 x 100 csv") << id::kModeCsvEasy << "1000000"
                                 << "100"
                                 << "001 G 601 M 000 K 000 B" << false;
  QTest::newRow("1e6 x 100 text") << id::kModeTextZero << "1000000"
                                  << "100"
                                  << "000 G 102 M 000 K 000 B" << false;
  QTest::newRow("123456789 x 1 csv") << id::kModeCsvEasy << "123456789"
                                     << "1"
                                     << "002 G 098 M 765 K 413 B" << false;
  QTest::newRow("just below 1 TB") << id::kModeCsvEasy << "1599999999"
                                   << "39"
                                   << "999 G 999 M 999 K 375 B" << false;
  QTest::newRow("exactly 1 TB csv") << id::kModeCsvEasy << "1600000000"
                                    << "39" << over << true;
  QTest::newRow("exactly 1 TB text") << id::kModeTextSpace << "1600000000"
                                     << "39" << over << true;
  QTest::newRow("text below by its own formula") << id::kModeTextZero << "6250585"
                                                 << "9999"
                                                 << "062 G 512 M 100 K 585 B" << false;
  QTest::newRow("text over by the csv formula") << id::kModeTextRandom << "6250586"
                                                << "9999" << over << true;
  QTest::newRow("ten nines clamp") << id::kModeCsvEasy << "9999999999"
                                   << "1"
                                   << "036 G 507 M 221 K 999 B" << false;
  QTest::newRow("empty records") << id::kModeTextItems << ""
                                 << "5"
                                 << "000 G 000 M 000 K 000 B" << false;
  QTest::newRow("empty items csv is a byte per record") << id::kModeCsvEasy << "7"
                                                        << ""
                                                        << "000 G 000 M 000 K 007 B" << false;
}

void EstimateTest::EstimateTable() {
  QFETCH(int, modeButton);
  QFETCH(QString, records);
  QFETCH(QString, items);
  QFETCH(QString, display);
  QFETCH(bool, warned);
  WindowFixture f;
  if (modeButton != id::kModeCsvEasy && modeButton != id::kModeCsvOptions) {
    f.Click(id::kFormatText);
  }
  f.Click(modeButton);
  f.Type(id::kItemCount, items);
  f.Type(id::kRecordCount, records);
  QCOMPARE(f.Text(id::kSizeEstimate), display);
  QCOMPARE(WarningsOf(f.prompt), warned ? 1 : 0);
  if (warned) QCOMPARE(f.prompt.events.back().icon, MessageIcon::Warning);
  // The counts are stored even when refused.
  QCOMPARE(f.window->Settings().nRecordCount(),
           std::min<int64_t>(records.toLongLong(), 2147483647));
  QCOMPARE(f.window->Settings().nItemCount(), items.toLongLong());
}

void EstimateTest::WarningOnTheDigitThatCrossesTheLimit() {
  WindowFixture f;
  f.Type(id::kItemCount, QStringLiteral("39"));
  f.Type(id::kRecordCount, QStringLiteral("1600000000"));
  QCOMPARE(WarningsOf(f.prompt), 1);
  QCOMPARE(f.Text(id::kSizeEstimate), U("サイズオーバー"));
  // Every recomputation while over the limit warns again: a mode operation too.
  f.Click(id::kFormatText);
  QCOMPARE(WarningsOf(f.prompt), 2);
  QCOMPARE(f.Text(id::kSizeEstimate), U("サイズオーバー"));
  // Deleting the last digit brings the numbers back.
  QTest::keyClick(f.Edit(id::kRecordCount), Qt::Key_End);
  QTest::keyClick(f.Edit(id::kRecordCount), Qt::Key_Backspace);
  QCOMPARE(f.Text(id::kSizeEstimate), QStringLiteral("006 G 560 M 000 K 000 B"));
  QCOMPARE(WarningsOf(f.prompt), 2);
}

void EstimateTest::PastedNegativeCountsUseSignedArithmetic() {
  WindowFixture f;
  f.Type(id::kItemCount, QStringLiteral("10"));
  f.Paste(id::kRecordCount, QStringLiteral("-5"));
  QCOMPARE(f.window->Settings().nRecordCount(), -5);
  // T = 161 * -5 = -805: the groups are signed remainders printed unsigned.
  QCOMPARE(f.Text(id::kSizeEstimate), QStringLiteral("000 G 000 M 000 K 18446744073709550811 B"));
  QCOMPARE(WarningsOf(f.prompt), 0);

  f.Paste(id::kItemCount, QStringLiteral("-2"));
  QCOMPARE(f.window->Settings().nItemCount(), -2);
  QCOMPARE(f.Combo(id::kItemNo)->count(), 0);
}

void EstimateTest::CountBoxesTakeTypedDigitsOnly() {
  WindowFixture f;
  f.Click(id::kModeCsvOptions);  // enables the item editor's boxes
  f.Type(id::kRecordCount, QStringLiteral("12abc-3 4"));
  QCOMPARE(f.Text(id::kRecordCount), QStringLiteral("1234"));
  QCOMPARE(f.window->Settings().nRecordCount(), 1234);
  for (int box : {id::kItemCount, id::kDataLen, id::kInitValue, id::kIncrement}) {
    f.Type(box, QStringLiteral("x7"));
    QCOMPARE(f.Text(box), QStringLiteral("7"));
  }
  // Keys with Ctrl are commands, not typed letters: Ctrl+A selects all.
  QLineEdit* records = f.Edit(id::kRecordCount);
  records->setFocus();
  QTest::keyClick(records, Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(records->selectedText(), QStringLiteral("1234"));
  QTest::keyClick(records, Qt::Key_5);
  QCOMPARE(f.Text(id::kRecordCount), QStringLiteral("5"));
  // Alt with a letter types no letter into a digits box.
  QTest::keyClick(records, Qt::Key_T, Qt::AltModifier);
  QCOMPARE(f.Text(id::kRecordCount), QStringLiteral("5"));
  // The other boxes take any text.
  f.Type(id::kOutputName, QStringLiteral("a-b.csv"));
  QCOMPARE(f.Text(id::kOutputName), QStringLiteral("a-b.csv"));
}

// A Japanese input method in full-width mode types ０-９; they enter as 0-9,
// whether committed or sent as key presses. Other characters are refused with
// a word next to the box.
void EstimateTest::FullWidthDigitsEnterAsDigits() {
  WindowFixture f;
  f.Click(id::kModeCsvOptions);
  const QString digitsOnly = U("この欄には数字（0～9）だけを入力できます。");
  f.Type(id::kRecordCount, U("１２３"));
  QCOMPARE(f.Text(id::kRecordCount), QStringLiteral("123"));
  QCOMPARE(f.window->Settings().nRecordCount(), 123);
  QVERIFY(QToolTip::text().isEmpty());
  QTest::sendKeyEvent(QTest::Click, f.Edit(id::kRecordCount), Qt::Key_unknown, U("４"),
                      Qt::NoModifier);
  QCOMPARE(f.Text(id::kRecordCount), QStringLiteral("1234"));
  for (int box : {id::kItemCount, id::kDataLen, id::kInitValue, id::kIncrement}) {
    f.Type(box, U("９"));
    QCOMPARE(f.Text(box), QStringLiteral("9"));
  }
  // A commit that is not all digits enters nothing and is told.
  QLineEdit* items = f.Edit(id::kItemCount);
  WindowFixture::TypeText(items, U("１二"));
  QCOMPARE(f.Text(id::kItemCount), QStringLiteral("91"));
  QCOMPARE(QToolTip::text(), digitsOnly);
  QToolTip::hideText();
  QTRY_VERIFY(QToolTip::text().isEmpty());
  QTest::keyClick(items, Qt::Key_X);
  QCOMPARE(f.Text(id::kItemCount), QStringLiteral("91"));
  QCOMPARE(QToolTip::text(), digitsOnly);
  QVERIFY(f.prompt.events.empty());
}

void EstimateTest::PastedTextReachesTheConversion() {
  WindowFixture f;
  f.Paste(id::kRecordCount, QStringLiteral("  12abc"));
  QCOMPARE(f.Text(id::kRecordCount), QStringLiteral("  12abc"));
  QCOMPARE(f.window->Settings().nRecordCount(), 12);
  QCOMPARE(f.Text(id::kSizeEstimate), QStringLiteral("000 G 000 M 000 K 204 B"));
  f.Paste(id::kItemCount, QStringLiteral("abc"));
  QCOMPARE(f.window->Settings().nItemCount(), 0);
}

void EstimateTest::LengthLimitsOfTheBoxes() {
  WindowFixture f;
  f.Click(id::kModeCsvOptions);  // enables the item editor's boxes
  const struct {
    int id;
    int limit;
  } boxes[] = {{id::kRecordCount, 10},
               {id::kItemCount, 4},
               {id::kDataLen, 1},
               {id::kInitValue, 9},
               {id::kIncrement, 9}};
  for (const auto& box : boxes) {
    f.Type(box.id, QString(box.limit + 3, '7'));
    QCOMPARE(f.Text(box.id), QString(box.limit, '7'));
    // A paste that would pass the limit is refused as a whole.
    f.Paste(box.id, QString(box.limit + 1, '5'));
    QCOMPARE(f.Text(box.id), QString(box.limit, '7'));
  }
  // The string box counts code page 932 bytes: 50 full-width characters fill it.
  f.ChooseType(10);
  f.Type(id::kString, QString(60, QChar(0x3042)));  // あ
  QCOMPARE(f.Text(id::kString), QString(50, QChar(0x3042)));
  WindowFixture::TypeText(f.Edit(id::kString), QStringLiteral("x"));
  QCOMPARE(f.Text(id::kString).size(), 50);
}

void EstimateTest::ItemNumberListFollowsTheItemCount() {
  WindowFixture f;
  QComboBox* itemNo = f.Combo(id::kItemNo);
  f.Type(id::kItemCount, QStringLiteral("3"));
  QCOMPARE(itemNo->count(), 3);
  QCOMPARE(itemNo->itemText(2), QStringLiteral("3"));
  QCOMPARE(itemNo->currentText(), QStringLiteral("1"));
  f.Type(id::kItemCount, QString());
  QCOMPARE(f.window->Settings().nItemCount(), 0);
  QCOMPARE(itemNo->count(), 0);
  QCOMPARE(itemNo->currentText(), QString());
  f.Type(id::kItemCount, QStringLiteral("9999"));
  QCOMPARE(itemNo->count(), 9999);
  QCOMPARE(itemNo->itemText(9998), QStringLiteral("9999"));
}

// Refused characters are left out, and the user is told so next to the box,
// never in a modal box; a refusal for length says nothing.
void EstimateTest::TextThatCodePage932CannotHoldIsRefused() {
  WindowFixture f;
  const QString notice = U("Shift_JIS（コードページ932）で表せない文字は入力できません。");
  auto noticeGone = [] {
    QToolTip::hideText();
    QTRY_VERIFY(QToolTip::text().isEmpty());
  };
  f.Type(id::kOutputName, QStringLiteral("a") + QString::fromUtf8("\xF0\x9F\x98\x80") +
                              QStringLiteral("b") + QString::fromUtf8("\xE2\x82\xAC"));
  QCOMPARE(f.Text(id::kOutputName), QStringLiteral("ab"));
  QCOMPARE(QToolTip::text(), notice);
  noticeGone();
  f.Type(id::kOutputName, U("出力①"));  // NEC row 13, which code page 932 holds
  QCOMPARE(f.Text(id::kOutputName), U("出力①"));
  QVERIFY(QToolTip::text().isEmpty());
  f.Paste(id::kOutputName, U("x😀"));
  QCOMPARE(f.Text(id::kOutputName), U("出力①"));
  QCOMPARE(QToolTip::text(), notice);
  noticeGone();
  f.Click(id::kModeCsvOptions);
  f.ChooseType(10);
  f.Type(id::kString, U("ｱｲｳ한글"));
  QCOMPARE(f.Text(id::kString), U("ｱｲｳ"));
  QCOMPARE(QToolTip::text(), notice);
  noticeGone();
  f.Type(id::kString, QString(101, 'x'));  // one byte too many
  QCOMPARE(f.Text(id::kString).size(), 100);
  QVERIFY(QToolTip::text().isEmpty());
  QVERIFY(f.prompt.events.empty());
}

// An item of the types after the seventeen sizes the estimate by its values,
// and the estimate follows the items as they change; without such an item the
// original figure comes back.
void EstimateTest::NewTypesSizeTheEstimateByTheirValues() {
  WindowFixture f;
  // 20,000 records of two quoted columns: a choice of 40 bytes and a default cell.
  std::string file = "[ROWSMITH_DEFINE_FILE3]\r\n20000\r\n2\r\nc:\\est.csv\r\n2\r\n";
  for (std::string_view line : {"1", "22", "選択肢", "", "0", "0", "0"}) {
    file += Utf8ToCp932(line).value() + "\r\n";
  }
  file += "choices=" + std::string(40, 'x') + "\r\n";
  const QString path = f.dir.filePath("est.ini");
  QFile settings(path);
  QVERIFY(settings.open(QIODevice::WriteOnly));
  settings.write(file.data(), static_cast<qint64>(file.size()));
  settings.close();
  f.window->OpenSettingsFrom(path.toStdString());
  QCOMPARE(f.window->Items().Count(), 1);
  // "x…x", then "00000001.0002" in quotes, a comma and CR LF: 60 bytes a record.
  QCOMPARE(f.Text(id::kSizeEstimate), QStringLiteral("000 G 001 M 200 K 000 B"));

  f.List()->selectRow(0);
  f.Click(id::kDeleteItem);
  QCOMPARE(f.window->Items().Count(), 0);
  // (16 x 2 + 1) x 20,000, as the window has always shown it.
  QCOMPARE(f.Text(id::kSizeEstimate), QStringLiteral("000 G 000 M 660 K 000 B"));
  QCOMPARE(WarningsOf(f.prompt), 0);
}

QTEST_MAIN(EstimateTest)
#include "estimate_test.moc"
