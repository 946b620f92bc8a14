// The preview window: opened from the 表示 menu or Ctrl+P, its table of the
// first records for CSV and text layouts, following every change of the
// set-up, a refusal shown in place of the records, copying, and the pieces that
// turn bytes into rows and the ruler.
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QToolTip>
#include <QtTest>

#include "model/data_type.h"
#include "model/gen_type.h"
#include "model/messages.h"
#include "platform/encoding.h"
#include "settings/settings_file.h"
#include "types/param_check.h"
#include "types/type_catalogue.h"
#include "ui/preview/character_cells.h"
#include "ui/preview/preview_model.h"
#include "ui/preview/preview_ruler.h"
#include "ui/preview/preview_table.h"
#include "ui/preview/preview_window.h"
#include "ui/preview/ruler_fields.h"
#include "ui/preview/setup_preview.h"
#include "window_fixture.h"

using namespace rowsmith;
using namespace rowsmith::testing;

namespace {

constexpr int kPrefecture = 16;  // position in the type box

// Decodes CP932 bytes through the lossy decoder, so bytes cut in the middle of a character still
// give text to compare.
QString FromCp932(std::string_view bytes) {
  return QString::fromStdString(Cp932ToUtf8Lossy(bytes));
}

// WindowFixture plus readers that go through the preview's table view model, so the tests check
// what the view is given.
struct PreviewFixture : WindowFixture {
  // Opens the preview from the menu and waits for its first records.
  PreviewWindow* Open() {
    window->MenuCommand(id::kMenuPreview)->trigger();
    PreviewWindow* preview = window->findChild<PreviewWindow*>();
    // Returns null if the command made no preview or it was never exposed. Records arrive later,
    // so callers wait for them with QTRY.
    if (!preview || !QTest::qWaitForWindowExposed(preview)) return nullptr;
    return preview;
  }
  static QAbstractItemModel* Model(PreviewWindow* preview) { return preview->TableView()->model(); }
  // Column 0 holds the byte count, and the columns from 1 on hold the cells.
  static QString At(PreviewWindow* preview, int row, int column) {
    return Model(preview)->index(row, column).data().toString();
  }
  static QString Header(PreviewWindow* preview, int column) {
    return Model(preview)->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
  }
  static int Rows(PreviewWindow* preview) { return Model(preview)->rowCount(); }
};

}  // namespace

class PreviewTest : public QObject {
  Q_OBJECT

 private slots:
  void MenuItemAndShortcut();
  void CtrlPOpensItAndAgainRaisesTheSameWindow();
  void CsvRecordsSplitIntoNumberedCells();
  void TextRecordsShowLinesUnderARuler();
  void FollowsTheSetUp();
  void RefusalIsShownNotAskedAbout_data();
  void RefusalIsShownNotAskedAbout();
  void CopiesTheShownRecords();
  void ReachableByKeyboardAndNamed();
  void CsvCellsAsAReaderSeesThem_data();
  void CsvCellsAsAReaderSeesThem();
  void RowsFromBytes();
  void RulerCountsBytePositions();
  void OnlyTheVisiblePartOfALineIsDrawn_data();
  void OnlyTheVisiblePartOfALineIsDrawn();
  void CharactersTakeTheirBytesInCells_data();
  void CharactersTakeTheirBytesInCells();
  void RecordsInEveryShape_data();
  void RecordsInEveryShape();
  void CsvStatusTellsTheShapeAndTheWarning();
  void RulerMarksFixedWidthItems();
};

void PreviewTest::MenuItemAndShortcut() {
  PreviewFixture f;
  QMenuBar* bar = f.window->findChild<QMenuBar*>();
  QVERIFY(bar);
  QAction* preview = f.window->MenuCommand(id::kMenuPreview);
  QVERIFY(preview);
  QCOMPARE(preview->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  // The only item of the 表示 menu, the third of the bar.
  QCOMPARE(bar->actions()[2]->text(), U("表示(&V)"));
  // The 表示 menu holds this one action and nothing else.
  QCOMPARE(bar->actions()[2]->menu()->actions(), QList<QAction*>({preview}));
}

void PreviewTest::CtrlPOpensItAndAgainRaisesTheSameWindow() {
  PreviewFixture f;
  QVERIFY(!f.window->findChild<PreviewWindow*>());
  f.window->activateWindow();
  QTest::keyClick(f.window.get(), Qt::Key_P, Qt::ControlModifier);
  PreviewWindow* preview = f.window->findChild<PreviewWindow*>();
  QVERIFY(preview);
  QTRY_VERIFY(preview->isVisible());
  QVERIFY(preview->isWindow());
  // The preview is a separate non-modal window, so the main window keeps taking input.
  QVERIFY(!preview->isModal());
  QTRY_COMPARE(PreviewFixture::Rows(preview), 1);

  preview->close();
  QVERIFY(!preview->isVisible());
  // Closing only hides the window. The command shows that same child again instead of building a
  // second one.
  QCOMPARE(f.Open(), preview);  // the same window, shown again
  QVERIFY(preview->isVisible());
  QCOMPARE(f.window->findChildren<PreviewWindow*>().size(), 1);
  // The main window stays usable while it is open.
  f.Type(id::kRecordCount, "7");
  QCOMPARE(f.Text(id::kRecordCount), QString("7"));
}

void PreviewTest::CsvRecordsSplitIntoNumberedCells() {
  PreviewFixture f;
  f.Type(id::kRecordCount, "1000");
  f.Type(id::kItemCount, "3");
  PreviewWindow* preview = f.Open();
  // A thousand records are capped at kDefaultRecords, which the status line gives as 100.
  QTRY_COMPARE(PreviewFixture::Rows(preview), PreviewWindow::kDefaultRecords);
  // One column of byte counts plus one column per item.
  QCOMPARE(PreviewFixture::Model(preview)->columnCount(), 4);
  QCOMPARE(PreviewFixture::Header(preview, 0), U("バイト数"));
  QCOMPARE(PreviewFixture::Header(preview, 1), QString("1"));
  QCOMPARE(PreviewFixture::Header(preview, 3), QString("3"));
  // 47 bytes: three 15-byte quoted values and two commas. The line end is not counted.
  QCOMPARE(PreviewFixture::At(preview, 0, 0), QString("47"));
  QCOMPARE(PreviewFixture::At(preview, 0, 1), QString("\"00000001.0001\""));
  // A value reads as record number, a dot and item number, so the hundredth record's third value
  // ends in 00000100.0003.
  QCOMPARE(PreviewFixture::At(preview, 99, 3), QString("\"00000100.0003\""));
  // Row headers number the records from 1.
  QCOMPARE(PreviewFixture::Model(preview)->headerData(99, Qt::Vertical).toInt(), 100);
  QCOMPARE(preview->StatusLabel()->text(),
           U("先頭の100レコード（CSV形式、Shift_JIS（CP932）、改行 CR LF）"));
  auto* ruler = qobject_cast<PreviewRuler*>(preview->TableView()->horizontalHeader());
  QVERIFY(ruler);
  // The CSV layout has no byte ruler, so its length stays 0.
  QCOMPARE(ruler->RulerLength(), 0);
}

void PreviewTest::TextRecordsShowLinesUnderARuler() {
  PreviewFixture f;
  f.Click(id::kFormatText);
  f.Click(id::kModeTextItems);
  f.Type(id::kRecordCount, "2");
  f.Type(id::kItemCount, "2");
  // Only item 2 is defined, and each line holds just its prefecture.
  f.AddItem("2", kPrefecture);
  PreviewWindow* preview = f.Open();
  QTRY_COMPARE(PreviewFixture::Rows(preview), 2);
  QCOMPARE(PreviewFixture::Model(preview)->columnCount(), 2);
  // A double-byte character counts two bytes.
  QCOMPARE(PreviewFixture::At(preview, 0, 1), U("北海道"));
  // In CP932 each of the three kanji takes two bytes, giving 6.
  QCOMPARE(PreviewFixture::At(preview, 0, 0), QString("6"));
  QCOMPARE(PreviewFixture::At(preview, 1, 1), U("青森県"));
  auto* ruler = qobject_cast<PreviewRuler*>(preview->TableView()->horizontalHeader());
  // The ruler is as long as the widest line in bytes.
  QCOMPARE(ruler->RulerLength(), 6);
  QCOMPARE(preview->StatusLabel()->text(),
           U("先頭の2レコード（テキスト形式、Shift_JIS（CP932）、改行 CR "
             "LF、上の目盛りはバイト位置）"));
  // Columns line up by bytes: a double-byte character is two digits wide.
  const QFontMetricsF metrics(preview->TableView()->font());
  // Three kanji and two half-width kana take 3 × 2 + 2 = 8 digit widths, so the font must draw
  // each kanji exactly two digits wide.
  QCOMPARE(metrics.horizontalAdvance(U("北海道ｱｲ")), 8 * metrics.horizontalAdvance(u'0'));
}

void PreviewTest::FollowsTheSetUp() {
  PreviewFixture f;
  f.Type(id::kRecordCount, "50");
  f.Type(id::kItemCount, "2");
  PreviewWindow* preview = f.Open();
  QTRY_COMPARE(PreviewFixture::Rows(preview), 50);

  // Each change below is made in the main window, and QTRY waits for the preview to rebuild from
  // it.
  f.Type(id::kRecordCount, "3");  // the record count
  QTRY_COMPARE(PreviewFixture::Rows(preview), 3);

  f.Type(id::kItemCount, "5");  // the item count
  // Five items give five cell columns after the byte column.
  QTRY_COMPARE(PreviewFixture::Model(preview)->columnCount(), 6);

  // The preview's own count box cuts the rows below the set-up's record count.
  preview->CountBox()->setValue(2);  // the preview's own count
  QTRY_COMPARE(PreviewFixture::Rows(preview), 2);

  f.Click(id::kModeCsvOptions);  // the item list
  f.AddItem("4", kPrefecture);
  // The second record's item 4 is the second prefecture, quoted in CSV with options.
  QTRY_COMPARE(PreviewFixture::At(preview, 1, 4), U("\"青森県\""));
  f.Click(id::kNoQuotes);  // the mode
  QTRY_COMPARE(PreviewFixture::At(preview, 1, 4), U("青森県"));

  f.Click(id::kFormatText);  // the format
  // In the text format the item count is a character count, and the zero mode fills five
  // characters with zeros.
  QTRY_COMPARE(PreviewFixture::At(preview, 0, 1), QString("00000"));
  QCOMPARE(PreviewFixture::Model(preview)->columnCount(), 2);

  // A closed preview makes nothing; shown again, it shows the set-up of now.
  preview->close();
  f.Type(id::kItemCount, "4");
  f.window->MenuCommand(id::kMenuPreview)->trigger();
  // The command shows the same window again, rebuilt from the four-character set-up.
  QTRY_COMPARE(PreviewFixture::At(preview, 0, 1), QString("0000"));
}

// records and items are the texts typed into the main window. refusal is the message the status
// line must show in place of rows.
void PreviewTest::RefusalIsShownNotAskedAbout_data() {
  QTest::addColumn<QString>("records");
  QTest::addColumn<QString>("items");
  QTest::addColumn<QString>("refusal");
  QTest::newRow("no records") << "0"
                              << "3" << U(msg::kRecordCountBelowOne);
  QTest::newRow("empty record count") << ""
                                      << "3" << U(msg::kRecordCountBelowOne);
  QTest::newRow("no items") << "5"
                            << "0" << U(msg::kItemCountBelowOne);
}

void PreviewTest::RefusalIsShownNotAskedAbout() {
  QFETCH(QString, records);
  QFETCH(QString, items);
  QFETCH(QString, refusal);
  PreviewFixture f;
  f.Type(id::kRecordCount, "4");
  PreviewWindow* preview = f.Open();
  QTRY_COMPARE(PreviewFixture::Rows(preview), 4);
  QVERIFY(preview->CopyButton()->isEnabled());

  f.Type(id::kItemCount, items);
  f.Type(id::kRecordCount, records);
  QTRY_COMPARE(preview->StatusLabel()->text(), refusal);
  QCOMPARE(PreviewFixture::Rows(preview), 0);
  QVERIFY(!preview->CopyButton()->isEnabled());
  QVERIFY(f.prompt.events.empty());  // no message box

  // Valid counts bring the rows back without reopening the window.
  f.Type(id::kRecordCount, "2");
  f.Type(id::kItemCount, "1");
  QTRY_COMPARE(PreviewFixture::Rows(preview), 2);
}

void PreviewTest::CopiesTheShownRecords() {
  PreviewFixture f;
  f.Type(id::kRecordCount, "2");
  f.Type(id::kItemCount, "2");
  PreviewWindow* preview = f.Open();
  QTRY_COMPARE(PreviewFixture::Rows(preview), 2);
  // The clipboard is cleared first so the check cannot pass on leftover text.
  QApplication::clipboard()->clear();
  QTest::mouseClick(preview->CopyButton(), Qt::LeftButton);
  // Each record is ended by a single LF, although the set-up writes CR LF.
  QCOMPARE(QApplication::clipboard()->text(),
           QString("\"00000001.0001\",\"00000001.0002\"\n\"00000002.0001\",\"00000002.0002\"\n"));
}

void PreviewTest::ReachableByKeyboardAndNamed() {
  PreviewFixture f;
  PreviewWindow* preview = f.Open();
  QTRY_COMPARE(PreviewFixture::Rows(preview), 1);
  preview->activateWindow();
  preview->CountBox()->setFocus();
  QTRY_VERIFY(preview->CountBox()->hasFocus());
  // The Tab order is count box, table, copy button.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTRY_VERIFY(preview->TableView()->hasFocus());
  QTest::keyClick(preview->TableView(), Qt::Key_Tab);
  QTRY_VERIFY(preview->CopyButton()->hasFocus());
  // Alt+N, the label's mnemonic, leads to the count box.
  preview->CopyButton()->setFocus();
  QTest::keyClick(preview, Qt::Key_N, Qt::AltModifier);
  QTRY_VERIFY(preview->CountBox()->hasFocus());
  // Each of these must carry an accessible name. The object name in the failure text tells which
  // one lacked it.
  for (QWidget* w :
       {static_cast<QWidget*>(preview->CountBox()), static_cast<QWidget*>(preview->TableView()),
        static_cast<QWidget*>(preview->StatusLabel())}) {
    QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
  }
  QCOMPARE(preview->CopyButton()->text(), U("コピー(&C)"));
  QTest::keyClick(preview, Qt::Key_Escape);  // Esc closes it
  QTRY_VERIFY(!preview->isVisible());
}

// record is one record's text. cells is what CsvCellEnds splits it into, with quotes kept as
// written.
void PreviewTest::CsvCellsAsAReaderSeesThem_data() {
  QTest::addColumn<QString>("record");
  QTest::addColumn<QStringList>("cells");
  QTest::newRow("quoted") << "\"a\",\"b\"" << QStringList{"\"a\"", "\"b\""};
  QTest::newRow("bare") << "a,b,c" << QStringList{"a", "b", "c"};
  QTest::newRow("comma in quotes") << "\"a,b\",c" << QStringList{"\"a,b\"", "c"};
  QTest::newRow("quotes in a quoted value, as written")
      << "\"a,\"b\"\",x" << QStringList{"\"a,\"b\"\"", "x"};
  // Two commas give three empty cells.
  QTest::newRow("empty cells") << ",," << QStringList{"", "", ""};
  QTest::newRow("empty quoted") << "\"\",1" << QStringList{"\"\"", "1"};
  // An unclosed quote keeps the rest of the record, commas included, in one cell.
  QTest::newRow("unclosed quote runs to the end") << "\"ab,c" << QStringList{"\"ab,c"};
  QTest::newRow("one cell") << U("北海道") << QStringList{U("北海道")};
  // An empty record still has one empty cell.
  QTest::newRow("empty record") << "" << QStringList{""};
}

void PreviewTest::CsvCellsAsAReaderSeesThem() {
  QFETCH(QString, record);
  QFETCH(QStringList, cells);
  PreviewRow row;
  row.text = record;
  row.cellEnds = CsvCellEnds(record);
  QStringList got;
  for (int column = 0; column < row.cellEnds.size(); ++column) {
    got.append(CsvCell(row, column).toString());
  }
  QCOMPARE(got, cells);
  // A column past the last cell gives an empty string rather than failing.
  QCOMPARE(CsvCell(row, static_cast<int>(cells.size())).toString(), QString());
}

// Builds a record preview by hand: three records, the last one cut short.
void PreviewTest::RowsFromBytes() {
  RecordPreview preview;
  const std::string kana = Cp932Literal("ｱ");
  const std::string prefecture = Cp932Literal("北海道");
  preview.bytes = "\"1\"," + prefecture + "\r\n\"2\"," + kana + ",x\r\n" + prefecture.substr(0, 3);
  // The record ends include CR LF: 4 + 6 + 2 = 12, then 4 + 1 + 2 + 2 = 9 more to reach 21, then
  // the three cut bytes to reach 24.
  preview.recordEnds = {12, 21, 24};
  preview.cut = true;

  const PreviewTable csv = MakePreviewTable(preview, true);
  QCOMPARE(csv.rows.size(), 3);
  QCOMPARE(csv.rows[0].text, U("\"1\",北海道"));
  // The byte counts leave out CR LF, giving 10 and 7.
  QCOMPARE(csv.rows[0].bytes, 10);
  QCOMPARE(csv.rows[1].bytes, 7);
  QVERIFY(!csv.rows[1].cut);
  QVERIFY(csv.rows[2].cut);  // cut in its second character
  QCOMPARE(csv.rows[2].bytes, 3);
  // Three columns, as many as the record with the most cells has.
  QCOMPARE(csv.cellColumns, 3);
  QCOMPARE(csv.widestCells, QList<int>({3, 6, 1}));  // the cut character's byte counts one
  QVERIFY(csv.cut);

  const PreviewTable text = MakePreviewTable(preview, false);
  QCOMPARE(text.rows.size(), 3);
  QCOMPARE(text.rows[1].text, U("\"2\",ｱ,x"));
  // In the text layout a record is one cell, so the widest is the 10-byte first line and there are
  // no cell columns.
  QCOMPARE(text.widestCells, QList<int>({10}));
  QCOMPARE(text.cellColumns, 0);

  PreviewModel model;
  model.SetTable(std::make_shared<const PreviewTable>(csv));
  // The cut record's byte column shows "3以上" (3 or more), since its full length is not known.
  QCOMPARE(model.index(2, 0).data().toString(), U("3以上"));
  QCOMPARE(model.index(0, 3).data().toString(), QString());  // beyond the row's cells
  // PreviewText joins the rows with LF. The cut row's text is the lossy decoding of its three
  // bytes.
  QCOMPARE(PreviewText(csv),
           U("\"1\",北海道\n\"2\",ｱ,x\n") + FromCp932(prefecture.substr(0, 3)) + "\n");

  RecordPreview refused;
  // A refusal carries only its message and no bytes.
  refused.refusal = std::string(msg::kItemCountBelowOne);
  const PreviewTable none = MakePreviewTable(refused, true);
  QCOMPARE(none.refusal, U(msg::kItemCountBelowOne));
  QVERIFY(none.rows.isEmpty());
  model.SetTable(std::make_shared<const PreviewTable>(none));
  // A refused table shows neither rows nor columns.
  QCOMPARE(model.rowCount(), 0);
  QCOMPARE(model.columnCount(), 0);

  RecordPreview longLine;
  // A line longer than kMaxShownChars is shown cut, ending in an ellipsis, while its byte column
  // still counts every byte.
  longLine.bytes = std::string(PreviewModel::kMaxShownChars + 5, 'z') + "\r\n";
  longLine.recordEnds = {longLine.bytes.size()};
  model.SetTable(std::make_shared<const PreviewTable>(MakePreviewTable(longLine, false)));
  QCOMPARE(model.index(0, 1).data().toString(),
           QString(PreviewModel::kMaxShownChars, 'z') + QString(u'…'));
  QCOMPARE(model.index(0, 0).data().toString(), QString::number(PreviewModel::kMaxShownChars + 5));
}

void PreviewTest::RulerCountsBytePositions() {
  // The ones line gives each position's last digit, starting from 1. The tens line writes each
  // multiple of ten so that its last digit falls on its own position, so 10 fills positions 9 and
  // 10 of twelve.
  QCOMPARE(RulerOnes(12), QString("123456789012"));
  QCOMPARE(RulerTens(12), QString("        10  "));
  QCOMPARE(RulerTens(25), QString("        10        20     "));
  QCOMPARE(RulerTens(100).right(3), QString("100"));
  QCOMPARE(RulerTens(100).size(), 100);
  // A zero-length ruler is an empty string.
  QCOMPARE(RulerTens(0), QString());
}

// line and cells describe one drawn line, and from and to are the visible range in cells. shown is
// the text that must be drawn, and firstCell is the cell where it starts.
void PreviewTest::OnlyTheVisiblePartOfALineIsDrawn_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<QByteArray>("cells");  // empty: each character over its glyph's cells
  QTest::addColumn<double>("from");
  QTest::addColumn<double>("to");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<int>("firstCell");
  // An empty cells array makes VisibleText use each glyph's own width: one cell for ASCII and
  // half-width kana, two for a kanji.
  const QByteArray glyphs;
  QTest::newRow("all") << "abcdef" << glyphs << 0.0 << 10.0 << "abcdef" << 0;
  QTest::newRow("middle") << "abcdef" << glyphs << 2.0 << 4.0 << "cd" << 2;
  // The range from 1.5 to 3.2 touches cells 1 to 3, so b, c and d are drawn whole.
  QTest::newRow("cells cut at both ends show whole")
      << "abcdef" << glyphs << 1.5 << 3.2 << "bcd" << 1;
  // 北 takes cells 0–1, 海 2–3 and 道 4–5, so the range from 2 to 5 shows 海 and 道, starting at cell
  // 2.
  QTest::newRow("double-byte characters take two cells")
      << U("北海道ab") << glyphs << 2.0 << 5.0 << U("海道") << 2;
  QTest::newRow("half of a double-byte character in sight shows it")
      << U("北海道ab") << glyphs << 3.0 << 4.0 << U("海") << 2;
  QTest::newRow("half-width kana take one cell")
      << U("ｱｲｳ北") << glyphs << 3.0 << 5.0 << U("北") << 3;
  // Past the end nothing is drawn, and the first cell is the line's end, 3.
  QTest::newRow("past the end") << "abc" << glyphs << 5.0 << 9.0 << "" << 3;
  // At three cells a kanji, 海 starts at 3 and 道 at 6, and both are touched by the range from 3 to
  // 7.
  QTest::newRow("UTF-8: three cells a kanji")
      << U("北海道ab") << QByteArray("\3\3\3\1\1", 5) << 3.0 << 7.0 << U("海道") << 3;
  QTest::newRow("UTF-8: its blank cell shows it")
      << U("北海道") << QByteArray("\3\3\3", 3) << 5.0 << 6.0 << U("海") << 3;
  // The high surrogate holds all four cells and the low one none, so 𠮷 covers cells 1 to 4 and
  // both code units are drawn together.
  QTest::newRow("a surrogate pair stays whole")
      << U("a𠮷b") << QByteArray("\1\4\0\1", 4) << 1.0 << 2.0 << U("𠮷") << 1;
  QTest::newRow("after a surrogate pair")
      << U("a𠮷b") << QByteArray("\1\4\0\1", 4) << 5.0 << 6.0 << U("b") << 5;
}

void PreviewTest::OnlyTheVisiblePartOfALineIsDrawn() {
  QFETCH(QString, line);
  QFETCH(QByteArray, cells);
  QFETCH(double, from);
  QFETCH(double, to);
  QFETCH(QString, shown);
  QFETCH(int, firstCell);
  // span.first and span.count index QChars in line, not cells.
  const VisibleSpan span = VisibleText(line, cells, from, to);
  QCOMPARE(line.mid(span.first, span.count), shown);
  QCOMPARE(span.firstCell, firstCell);
}

// For one encoding: the text, its byte count per QChar, and the text with blanks that pad each
// glyph out to its byte count.
void PreviewTest::CharactersTakeTheirBytesInCells_data() {
  QTest::addColumn<int>("encoding");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QByteArray>("cells");
  QTest::addColumn<QString>("drawn");  // the blank cells after each glyph
  const QString mixed = U("aｱ漢");
  // In CP932 the byte counts match the glyph widths, so no blank is added.
  QTest::newRow("Shift_JIS") << int(Encoding::Cp932) << mixed << QByteArray("\1\1\2", 3) << mixed;
  // In UTF-8, ｱ takes three bytes for a one-cell glyph, so two blanks follow it. 漢 takes three
  // bytes for two cells, so one blank follows it.
  QTest::newRow("UTF-8") << int(Encoding::Utf8) << mixed << QByteArray("\1\3\3", 3) << U("aｱ  漢 ");
  QTest::newRow("EUC-JP") << int(Encoding::EucJpMs) << mixed << QByteArray("\1\2\2", 3)
                          << U("aｱ 漢");
  // 鍈, of the IBM rows, is in EUC-JP-MS's three-byte JIS X 0212 part.
  QTest::newRow("EUC-JP three bytes")
      << int(Encoding::EucJpMs) << U("鍈") << QByteArray("\3", 1) << U("鍈 ");
  // The four bytes are counted on the high surrogate and 0 on the low one. The two-cell glyph gets
  // two blanks.
  QTest::newRow("UTF-8 beyond the BMP")
      << int(Encoding::Utf8) << U("𠮷a") << QByteArray("\4\0\1", 3) << U("𠮷  a");
}

void PreviewTest::CharactersTakeTheirBytesInCells() {
  QFETCH(int, encoding);
  QFETCH(QString, text);
  QFETCH(QByteArray, cells);
  QFETCH(QString, drawn);
  const auto chosen = static_cast<Encoding>(encoding);
  // Encodes to the chosen encoding. An empty result means the text cannot be written in it.
  const std::optional<std::string> bytes = FromUtf8(text.toStdString(), chosen);
  QVERIFY(bytes);
  const QString decoded = QString::fromStdString(ToUtf8Lossy(*bytes, chosen));
  // The round trip must give back the same text before the cell counts are compared.
  QCOMPARE(decoded, text);
  QCOMPARE(CharacterBytes(decoded, *bytes, chosen), cells);
  QCOMPARE(SpacedText(decoded, cells), drawn);
  // A byte that starts no character is one cell, and the rest stay in step.
  const std::string broken = "\xFF" + *bytes;
  const QString lossy = QString::fromStdString(ToUtf8Lossy(broken, chosen));
  QCOMPARE(lossy, QChar(0xFFFD) + text);
  // The stray byte becomes one replacement character of one cell, and the counts for the real text
  // follow unchanged.
  QCOMPARE(CharacterBytes(lossy, broken, chosen), QByteArray(1, '\1') + cells);
}

// recordBytes is the first record's length. "北海道","ｱ漢" is 14 bytes in CP932 (six for 北海道, one for
// ｱ, two for 漢, five for the quotes and comma), 20 in UTF-8 and 15 in EUC-JP.
void PreviewTest::RecordsInEveryShape_data() {
  QTest::addColumn<int>("encoding");
  QTest::addColumn<int>("lineEnd");
  QTest::addColumn<bool>("header");
  QTest::addColumn<int>("recordBytes");  // of `"北海道","ｱ漢"`
  QTest::addColumn<int>("kanaBytes");    // of ｱ
  QTest::newRow("Shift_JIS, CR LF")
      << int(Encoding::Cp932) << int(LineEnd::CrLf) << false << 14 << 1;
  QTest::newRow("Shift_JIS, header")
      << int(Encoding::Cp932) << int(LineEnd::CrLf) << true << 14 << 1;
  QTest::newRow("UTF-8, LF") << int(Encoding::Utf8) << int(LineEnd::Lf) << false << 20 << 3;
  QTest::newRow("UTF-8 with BOM, CR")
      << int(Encoding::Utf8Bom) << int(LineEnd::Cr) << false << 20 << 3;
  QTest::newRow("UTF-8 with BOM, header")
      << int(Encoding::Utf8Bom) << int(LineEnd::CrLf) << true << 20 << 3;
  QTest::newRow("EUC-JP, no line end")
      << int(Encoding::EucJpMs) << int(LineEnd::None) << false << 15 << 2;
  QTest::newRow("EUC-JP, no line end, header")
      << int(Encoding::EucJpMs) << int(LineEnd::None) << true << 15 << 2;
}

void PreviewTest::RecordsInEveryShape() {
  QFETCH(int, encoding);
  QFETCH(int, lineEnd);
  QFETCH(bool, header);
  QFETCH(int, recordBytes);
  QFETCH(int, kanaBytes);
  // A quoted CSV set-up of three records, with a prefecture item and a fixed string item, built
  // without the window.
  Setup setup;
  setup.genType = GEN_CSV_QUOTED;
  setup.recordCountText = "3";
  setup.itemCountText = "2";
  ItemDef prefecture;
  prefecture.nItemNo = 1;
  prefecture.nTypeNo = DT_PREFECTURE;
  prefecture.szTypeName = Cp932Literal("都道府県");
  ItemDef text;
  text.nItemNo = 2;
  text.nTypeNo = DT_STRING;
  text.szTypeName = Cp932Literal("文字列");
  text.szText = Cp932Literal("ｱ漢");
  setup.items.Add(prefecture);
  setup.items.Add(text);
  setup.options.encoding = static_cast<Encoding>(encoding);
  setup.options.lineEnd = static_cast<LineEnd>(lineEnd);
  setup.options.header = header;
  SystemClock clock;
  // Asks for up to 100 records, more than the three the set-up makes.
  const PreviewTable table = PreviewSetup(setup, 100, clock);
  QVERIFY(table.refusal.isEmpty());
  // The records as the run ended them, none of them the header line.
  QCOMPARE(table.rows.size(), 3);
  QCOMPARE(table.rows[0].text, U("\"北海道\",\"ｱ漢\""));
  // Prefectures come in order, so the third record holds the third one.
  QCOMPARE(table.rows[2].text, U("\"岩手県\",\"ｱ漢\""));
  QCOMPARE(table.rows[0].bytes, recordBytes);
  // cells[7] is the byte count of ｱ, which comes after the opening quote, the three kanji, the
  // closing quote, the comma and the next quote.
  QCOMPARE(table.rows[0].cells[7], char(kanaBytes));
  QCOMPARE(table.cellColumns, 2);
  // The header line heads the table; the byte-order mark is no character.
  QCOMPARE(table.header.has_value(), header);
  if (header) {
    QCOMPARE(table.header->text, U("\"都道府県\",\"文字列\""));
    PreviewModel model;
    model.SetTable(std::make_shared<const PreviewTable>(table));
    // With a header, each column heading holds the column number above that column's header cell.
    QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), U("2\n\"文字列\""));
    // The header line does not count as a row.
    QCOMPARE(model.rowCount(), 3);
    // The copied text starts with the header line.
    QCOMPARE(PreviewText(table).section(u'\n', 0, 0), table.header->text);
  }
  const QString first = header ? table.header->text : table.rows[0].text;
  // The first line starts with a quote in every encoding, so the UTF-8 byte-order mark does not
  // show as a character.
  QVERIFY(first.startsWith(u'"'));
  QCOMPARE(table.encoding, static_cast<Encoding>(encoding));
}

void PreviewTest::CsvStatusTellsTheShapeAndTheWarning() {
  PreviewFixture f;
  f.Type(id::kRecordCount, "2");
  f.Type(id::kItemCount, "2");
  f.Click(id::kModeCsvOptions);
  // Bare values let the comma in the string split its cell in two.
  f.Click(id::kNoQuotes);
  f.TypeItemNo("2");
  f.ChooseTypeCode(DT_STRING);
  f.Type(id::kString, "1,000");
  f.Click(id::kSetItem);
  PreviewWindow* preview = f.Open();
  QTRY_COMPARE(PreviewFixture::Rows(preview), 2);
  QTRY_VERIFY(preview->StatusLabel()->text().contains(U("項目番号2の値に「,」")));
  QCOMPARE(preview->StatusLabel()->text(),
           U("先頭の2レコード（CSV形式、Shift_JIS（CP932）、改行 CR LF）\n"
             "注意：項目番号2の値に「,」があり、CSVとして正しく読めないファイルになります。"
             "出力オプションの引用符の扱いを「RFC 4180（引用符を二重に）」にして下さい。"));
  // The reader splits the value in two; the warning goes with quotes around it.
  QCOMPARE(PreviewFixture::Model(preview)->columnCount(), 4);
  f.Click(id::kNoQuotes);
  // Back with quotes, the string is one cell: bytes plus two items give three columns.
  QTRY_COMPARE(PreviewFixture::Model(preview)->columnCount(), 3);
  QVERIFY(!preview->StatusLabel()->text().contains(U("注意")));
  QVERIFY(f.prompt.events.empty());  // no message box
}

void PreviewTest::RulerMarksFixedWidthItems() {
  PreviewFixture f;
  Setup setup;
  setup.genType = GEN_TEXT_ITEMS;
  setup.recordCountText = "2";
  setup.itemCountText = "4";
  setup.outputNameText = "fixed";
  // Builds an item from a parameter line and fails the test if ReadParamLine reports a problem.
  auto add = [&](int32_t itemNo, int32_t type, std::string_view params) {
    ItemDef item;
    item.nItemNo = itemNo;
    item.nTypeNo = type;
    item.szTypeName = Cp932Literal(FindType(type)->name);
    const CheckedParamLine checked = ReadParamLine(type, params);
    QVERIFY(!checked.problem);
    item.params = checked.params;
    setup.items.Add(item);
  };
  add(1, DT_PREFECTURE, "width=6");
  add(2, DT_PREFECTURE, "width=10");
  add(3, DT_HALF_KANA, "");  // no width: as long as its value
  add(4, DT_PREFECTURE, "width=8");
  const QString path = f.dir.filePath("fixed.ini");
  ScriptedPrompt quiet;
  // The set-up reaches the window by being saved to a file and opened through the menu.
  QVERIFY(SaveSettingsFile(path.toStdString(), setup, quiet));
  // The fixture's prompt answers the open command's file question with this path.
  f.prompt.files.push_back(path.toStdString());
  f.window->MenuCommand(id::kMenuOpenSettings)->trigger();

  PreviewWindow* preview = f.Open();
  QTRY_COMPARE(PreviewFixture::Rows(preview), 2);
  auto* ruler = qobject_cast<PreviewRuler*>(preview->TableView()->horizontalHeader());
  // Item 3 begins at 16 and ends where its value does; item 4 is not fixed.
  QCOMPARE(FieldBoundaries(ruler->Fields()), QList<int>({0, 6, 16}));
  // Three fields: items 1 to 3. Item 4 gets no field.
  QCOMPARE(ruler->Fields().size(), 3);
  // Item 1 fills its 6 bytes. Item 2's six-byte 北海道 is padded with four blanks to reach 10, and ｱ
  // starts item 3 at byte 16.
  QCOMPARE(PreviewFixture::At(preview, 0, 1).left(11), U("北海道北海道    ｱ"));
  // Tips are looked up by 0-based byte. 0 and 6 are the starts of items 1 and 2, 15 is item 2's
  // last byte, and 40 falls in item 3, which has no end.
  const QList<QString> tips{FieldTipAt(ruler->Fields(), 0), FieldTipAt(ruler->Fields(), 6),
                            FieldTipAt(ruler->Fields(), 15), FieldTipAt(ruler->Fields(), 40)};
  QCOMPARE(tips, (QList<QString>{U("項目番号1（都道府県）：1〜6バイト目（6バイト）"),
                                 U("項目番号2（都道府県）：7〜16バイト目（10バイト）"),
                                 U("項目番号2（都道府県）：7〜16バイト目（10バイト）"),
                                 U("項目番号3（半角カナ）：17バイト目から（長さは値による）")}));
  // The pointer over a cell of the ruler names its field.
  preview->TableView()->horizontalScrollBar()->setValue(0);
  // Three pixels past the left edge of byte 6's cell, so ByteAt must give 6.
  const int x = static_cast<int>(ruler->BoundaryX(6) + 3);
  QCOMPARE(ruler->ByteAt(x), 6);
  // A tooltip event sent at that point must show the same tip.
  QHelpEvent help(QEvent::ToolTip, QPoint(x, 5), ruler->viewport()->mapToGlobal(QPoint(x, 5)));
  QApplication::sendEvent(ruler->viewport(), &help);
  QTRY_COMPARE(QToolTip::text(), U("項目番号2（都道府県）：7〜16バイト目（10バイト）"));
  QVERIFY(ruler->accessibleDescription().contains(U("項目番号2（都道府県）：7〜16バイト目")));
#ifdef ROWSMITH_BATCH
  // rowsmith-batch --layout says the same positions as the ruler.
  QProcess batch;
  batch.start(QStringLiteral(ROWSMITH_BATCH), {"--layout=csv", path});
  QVERIFY(batch.waitForFinished(30000));
  QCOMPARE(batch.exitCode(), 0);
  const QStringList lines = QString::fromUtf8(batch.readAllStandardOutput()).split(u'\n');
  // start_0 is used as a 0-based byte for the lookup, while start_1 and end_1 are the 1-based
  // positions the tip text uses.
  QCOMPARE(lines.front(), QString("item,name,type,start_0,end_0,start_1,end_1,length"));
  int compared = 0;
  for (const QString& line : lines.mid(1)) {
    const QStringList cells = line.split(u',');
    if (cells.size() < 8 || cells[5].isEmpty()) continue;  // after a value of its own length
    const QString tip = FieldTipAt(ruler->Fields(), cells[3].toInt());
    const QString extent = cells[6].isEmpty() ? cells[5] + U("バイト目から")
                                              : cells[5] + U("〜") + cells[6] + U("バイト目");
    QVERIFY2(tip.startsWith(U("項目番号") + cells[0]) && tip.contains(extent), qPrintable(tip));
    ++compared;
  }
  // Items 1 to 3 are compared. Item 4 has no 1-based start and is skipped.
  QCOMPARE(compared, 3);
#endif

  // Other layouts mark nothing.
  f.Click(id::kFormatCsv);
  // Back in CSV, the ruler drops its fields.
  QTRY_VERIFY(ruler->Fields().isEmpty());
}

QTEST_MAIN(PreviewTest)
#include "preview_test.moc"
