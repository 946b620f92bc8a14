// The preview window: opened from the 表示 menu or Ctrl+P, its table of the
// first records for CSV and text layouts, following every change of the
// set-up, a refusal shown in place of the records, copying, and the pieces that
// turn bytes into rows and the ruler.
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

#include "model/messages.h"
#include "ui/preview/preview_model.h"
#include "ui/preview/preview_ruler.h"
#include "ui/preview/preview_table.h"
#include "ui/preview/preview_window.h"
#include "ui/preview/visible_text.h"
#include "window_fixture.h"

using namespace rowsmith;
using namespace rowsmith::testing;

namespace {

constexpr int kPrefecture = 16;  // position in the type box

QString FromCp932(std::string_view bytes) {
  return QString::fromStdString(Cp932ToUtf8Lossy(bytes));
}

struct PreviewFixture : WindowFixture {
  // Opens the preview from the menu and waits for its first records.
  PreviewWindow* Open() {
    window->MenuCommand(id::kMenuPreview)->trigger();
    PreviewWindow* preview = window->findChild<PreviewWindow*>();
    if (!preview || !QTest::qWaitForWindowExposed(preview)) return nullptr;
    return preview;
  }
  static QAbstractItemModel* Model(PreviewWindow* preview) { return preview->TableView()->model(); }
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
  QVERIFY(!preview->isModal());
  QTRY_COMPARE(PreviewFixture::Rows(preview), 1);

  preview->close();
  QVERIFY(!preview->isVisible());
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
  QTRY_COMPARE(PreviewFixture::Rows(preview), PreviewWindow::kDefaultRecords);
  QCOMPARE(PreviewFixture::Model(preview)->columnCount(), 4);
  QCOMPARE(PreviewFixture::Header(preview, 0), U("バイト数"));
  QCOMPARE(PreviewFixture::Header(preview, 1), QString("1"));
  QCOMPARE(PreviewFixture::Header(preview, 3), QString("3"));
  QCOMPARE(PreviewFixture::At(preview, 0, 0), QString("47"));
  QCOMPARE(PreviewFixture::At(preview, 0, 1), QString("\"00000001.0001\""));
  QCOMPARE(PreviewFixture::At(preview, 99, 3), QString("\"00000100.0003\""));
  QCOMPARE(PreviewFixture::Model(preview)->headerData(99, Qt::Vertical).toInt(), 100);
  QCOMPARE(preview->StatusLabel()->text(), U("先頭の100レコード（CSV形式）"));
  auto* ruler = qobject_cast<PreviewRuler*>(preview->TableView()->horizontalHeader());
  QVERIFY(ruler);
  QCOMPARE(ruler->RulerLength(), 0);
}

void PreviewTest::TextRecordsShowLinesUnderARuler() {
  PreviewFixture f;
  f.Click(id::kFormatText);
  f.Click(id::kModeTextItems);
  f.Type(id::kRecordCount, "2");
  f.Type(id::kItemCount, "2");
  f.AddItem("2", kPrefecture);
  PreviewWindow* preview = f.Open();
  QTRY_COMPARE(PreviewFixture::Rows(preview), 2);
  QCOMPARE(PreviewFixture::Model(preview)->columnCount(), 2);
  // A double-byte character counts two bytes.
  QCOMPARE(PreviewFixture::At(preview, 0, 1), U("北海道"));
  QCOMPARE(PreviewFixture::At(preview, 0, 0), QString("6"));
  QCOMPARE(PreviewFixture::At(preview, 1, 1), U("青森県"));
  auto* ruler = qobject_cast<PreviewRuler*>(preview->TableView()->horizontalHeader());
  QCOMPARE(ruler->RulerLength(), 6);
  QCOMPARE(preview->StatusLabel()->text(),
           U("先頭の2レコード（テキスト形式、上の目盛りはバイト位置）"));
  // Columns line up by bytes: a double-byte character is two digits wide.
  const QFontMetricsF metrics(preview->TableView()->font());
  QCOMPARE(metrics.horizontalAdvance(U("北海道ｱｲ")), 8 * metrics.horizontalAdvance(u'0'));
}

void PreviewTest::FollowsTheSetUp() {
  PreviewFixture f;
  f.Type(id::kRecordCount, "50");
  f.Type(id::kItemCount, "2");
  PreviewWindow* preview = f.Open();
  QTRY_COMPARE(PreviewFixture::Rows(preview), 50);

  f.Type(id::kRecordCount, "3");  // the record count
  QTRY_COMPARE(PreviewFixture::Rows(preview), 3);

  f.Type(id::kItemCount, "5");  // the item count
  QTRY_COMPARE(PreviewFixture::Model(preview)->columnCount(), 6);

  preview->CountBox()->setValue(2);  // the preview's own count
  QTRY_COMPARE(PreviewFixture::Rows(preview), 2);

  f.Click(id::kModeCsvOptions);  // the item list
  f.AddItem("4", kPrefecture);
  QTRY_COMPARE(PreviewFixture::At(preview, 1, 4), U("\"青森県\""));
  f.Click(id::kNoQuotes);  // the mode
  QTRY_COMPARE(PreviewFixture::At(preview, 1, 4), U("青森県"));

  f.Click(id::kFormatText);  // the format
  QTRY_COMPARE(PreviewFixture::At(preview, 0, 1), QString("00000"));
  QCOMPARE(PreviewFixture::Model(preview)->columnCount(), 2);

  // A closed preview makes nothing; shown again, it shows the set-up of now.
  preview->close();
  f.Type(id::kItemCount, "4");
  f.window->MenuCommand(id::kMenuPreview)->trigger();
  QTRY_COMPARE(PreviewFixture::At(preview, 0, 1), QString("0000"));
}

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
  QApplication::clipboard()->clear();
  QTest::mouseClick(preview->CopyButton(), Qt::LeftButton);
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
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTRY_VERIFY(preview->TableView()->hasFocus());
  QTest::keyClick(preview->TableView(), Qt::Key_Tab);
  QTRY_VERIFY(preview->CopyButton()->hasFocus());
  // Alt+N, the label's mnemonic, leads to the count box.
  preview->CopyButton()->setFocus();
  QTest::keyClick(preview, Qt::Key_N, Qt::AltModifier);
  QTRY_VERIFY(preview->CountBox()->hasFocus());
  for (QWidget* w :
       {static_cast<QWidget*>(preview->CountBox()), static_cast<QWidget*>(preview->TableView()),
        static_cast<QWidget*>(preview->StatusLabel())}) {
    QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
  }
  QCOMPARE(preview->CopyButton()->text(), U("コピー(&C)"));
  QTest::keyClick(preview, Qt::Key_Escape);  // Esc closes it
  QTRY_VERIFY(!preview->isVisible());
}

void PreviewTest::CsvCellsAsAReaderSeesThem_data() {
  QTest::addColumn<QString>("record");
  QTest::addColumn<QStringList>("cells");
  QTest::newRow("quoted") << "\"a\",\"b\"" << QStringList{"\"a\"", "\"b\""};
  QTest::newRow("bare") << "a,b,c" << QStringList{"a", "b", "c"};
  QTest::newRow("comma in quotes") << "\"a,b\",c" << QStringList{"\"a,b\"", "c"};
  QTest::newRow("quotes in a quoted value, as written")
      << "\"a,\"b\"\",x" << QStringList{"\"a,\"b\"\"", "x"};
  QTest::newRow("empty cells") << ",," << QStringList{"", "", ""};
  QTest::newRow("empty quoted") << "\"\",1" << QStringList{"\"\"", "1"};
  QTest::newRow("unclosed quote runs to the end") << "\"ab,c" << QStringList{"\"ab,c"};
  QTest::newRow("one cell") << U("北海道") << QStringList{U("北海道")};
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
  QCOMPARE(CsvCell(row, static_cast<int>(cells.size())).toString(), QString());
}

void PreviewTest::RowsFromBytes() {
  RecordPreview preview;
  const std::string kana = Cp932Literal("ｱ");
  const std::string prefecture = Cp932Literal("北海道");
  preview.bytes = "\"1\"," + prefecture + "\r\n\"2\"," + kana + ",x\r\n" + prefecture.substr(0, 3);
  preview.cut = true;

  const PreviewTable csv = MakePreviewTable(preview, true);
  QCOMPARE(csv.rows.size(), 3);
  QCOMPARE(csv.rows[0].text, U("\"1\",北海道"));
  QCOMPARE(csv.rows[0].bytes, 10);
  QCOMPARE(csv.rows[1].bytes, 7);
  QVERIFY(!csv.rows[1].cut);
  QVERIFY(csv.rows[2].cut);  // cut in its second character
  QCOMPARE(csv.rows[2].bytes, 3);
  QCOMPARE(csv.cellColumns, 3);
  QCOMPARE(csv.widestBytes, QList<int>({3, 6, 1}));  // the cut character's byte counts one
  QVERIFY(csv.cut);

  const PreviewTable text = MakePreviewTable(preview, false);
  QCOMPARE(text.rows.size(), 3);
  QCOMPARE(text.rows[1].text, U("\"2\",ｱ,x"));
  QCOMPARE(text.widestBytes, QList<int>({10}));
  QCOMPARE(text.cellColumns, 0);

  PreviewModel model;
  model.SetTable(std::make_shared<const PreviewTable>(csv));
  QCOMPARE(model.index(2, 0).data().toString(), U("3以上"));
  QCOMPARE(model.index(0, 3).data().toString(), QString());  // beyond the row's cells
  QCOMPARE(PreviewText(csv),
           U("\"1\",北海道\n\"2\",ｱ,x\n") + FromCp932(prefecture.substr(0, 3)) + "\n");

  RecordPreview refused;
  refused.refusal = std::string(msg::kItemCountBelowOne);
  const PreviewTable none = MakePreviewTable(refused, true);
  QCOMPARE(none.refusal, U(msg::kItemCountBelowOne));
  QVERIFY(none.rows.isEmpty());
  model.SetTable(std::make_shared<const PreviewTable>(none));
  QCOMPARE(model.rowCount(), 0);
  QCOMPARE(model.columnCount(), 0);

  RecordPreview longLine;
  longLine.bytes = std::string(PreviewModel::kMaxShownChars + 5, 'z') + "\r\n";
  model.SetTable(std::make_shared<const PreviewTable>(MakePreviewTable(longLine, false)));
  QCOMPARE(model.index(0, 1).data().toString(),
           QString(PreviewModel::kMaxShownChars, 'z') + QString(u'…'));
  QCOMPARE(model.index(0, 0).data().toString(), QString::number(PreviewModel::kMaxShownChars + 5));
}

void PreviewTest::RulerCountsBytePositions() {
  QCOMPARE(RulerOnes(12), QString("123456789012"));
  QCOMPARE(RulerTens(12), QString("        10  "));
  QCOMPARE(RulerTens(25), QString("        10        20     "));
  QCOMPARE(RulerTens(100).right(3), QString("100"));
  QCOMPARE(RulerTens(100).size(), 100);
  QCOMPARE(RulerTens(0), QString());
}

void PreviewTest::OnlyTheVisiblePartOfALineIsDrawn_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<double>("from");
  QTest::addColumn<double>("to");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<int>("firstCell");
  QTest::newRow("all") << "abcdef" << 0.0 << 10.0 << "abcdef" << 0;
  QTest::newRow("middle") << "abcdef" << 2.0 << 4.0 << "cd" << 2;
  QTest::newRow("cells cut at both ends show whole") << "abcdef" << 1.5 << 3.2 << "bcd" << 1;
  QTest::newRow("double-byte characters take two cells")
      << U("北海道ab") << 2.0 << 5.0 << U("海道") << 2;
  QTest::newRow("half of a double-byte character in sight shows it")
      << U("北海道ab") << 3.0 << 4.0 << U("海") << 2;
  QTest::newRow("half-width kana take one cell") << U("ｱｲｳ北") << 3.0 << 5.0 << U("北") << 3;
  QTest::newRow("past the end") << "abc" << 5.0 << 9.0 << "" << 3;
}

void PreviewTest::OnlyTheVisiblePartOfALineIsDrawn() {
  QFETCH(QString, line);
  QFETCH(double, from);
  QFETCH(double, to);
  QFETCH(QString, shown);
  QFETCH(int, firstCell);
  const VisibleSpan span = VisibleText(line, from, to);
  QCOMPARE(line.mid(span.first, span.count), shown);
  QCOMPARE(span.firstCell, firstCell);
}

QTEST_MAIN(PreviewTest)
#include "preview_test.moc"
