// The window's smaller commands: clear, browse, the about box, and the ways
// the window closes or does not.
#include <QAction>
#include <QFileDialog>
#include <QtTest>

#include "model/gen_type.h"
#include "ui/common/qt_prompt.h"
#include "window_fixture.h"

using namespace rowsmith;
using namespace rowsmith::testing;

class CommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void ClearKeepsTheFormatAndResetsTheRest_data();
  void ClearKeepsTheFormatAndResetsTheRest();
  void ClearKeepsNoQuotes();
  void BrowseSetsTheNameAndDisablesTheBoxMeanwhile();
  void BrowseCancelKeepsTheName();
  void BrowsedNameOutsideCodePage932IsRefused();
  void AboutFromTheHelpMenu();
  void EnterAndEscapeLeaveTheWindowOpen();
  void EveryWayOfClosingClosesWhenIdle_data();
  void EveryWayOfClosingClosesWhenIdle();
  void FileDialogsAreSetUpFromTheirSpecs();
};

// Each row gives the mode clicked before Clear and the generation type expected after it. CSV
// modes return to CSV easy and text modes to text zero, while the CSV/text format choice survives.
void CommandsTest::ClearKeepsTheFormatAndResetsTheRest_data() {
  QTest::addColumn<bool>("text");
  QTest::addColumn<int>("mode");
  QTest::addColumn<int>("genTypeAfter");
  QTest::newRow("csv options -> csv easy") << false << id::kModeCsvOptions << int(GEN_CSV_EASY);
  QTest::newRow("csv easy -> csv easy") << false << id::kModeCsvEasy << int(GEN_CSV_EASY);
  QTest::newRow("text random -> text zero") << true << id::kModeTextRandom << int(GEN_TEXT_ZERO);
  QTest::newRow("text items -> text zero") << true << id::kModeTextItems << int(GEN_TEXT_ZERO);
}

void CommandsTest::ClearKeepsTheFormatAndResetsTheRest() {
  QFETCH(bool, text);
  QFETCH(int, mode);
  QFETCH(int, genTypeAfter);
  WindowFixture f;
  // Text modes are only reachable after the text format is chosen, so the format click comes
  // first.
  if (text) f.Click(id::kFormatText);
  f.Click(text ? id::kModeTextItems : id::kModeCsvOptions);
  f.Type(id::kItemCount, QStringLiteral("5"));
  f.AddItem(QStringLiteral("2"), 10);
  f.Type(id::kString, QStringLiteral("abc"));
  f.ChooseType(0);
  f.Type(id::kDataLen, QStringLiteral("3"));
  f.ChooseType(4);
  // The mode is clicked after the item work, so Clear starts from the row's mode and not from the
  // one used to edit items.
  f.Click(mode);
  f.Type(id::kRecordCount, QStringLiteral("42"));
  f.Type(id::kOutputName, QStringLiteral("name"));

  f.Click(id::kClear);
  QVERIFY(f.prompt.events.empty());
  QCOMPARE(f.GenType(), genTypeAfter);
  QCOMPARE(f.Button(id::kFormatText)->isChecked(), text);
  QCOMPARE(f.Text(id::kRecordCount), QStringLiteral("1"));
  QCOMPARE(f.Text(id::kItemCount), QStringLiteral("1"));
  QCOMPARE(f.Text(id::kOutputName), QString());
  QCOMPARE(f.Text(id::kDataLen), QStringLiteral("8"));
  QCOMPARE(f.Text(id::kInitValue), QStringLiteral("1"));
  QCOMPARE(f.Text(id::kIncrement), QStringLiteral("1"));
  QCOMPARE(f.Text(id::kString), QString());
  QCOMPARE(f.Combo(id::kDataType)->currentIndex(), 0);
  QVERIFY(f.window->Control(id::kDataLen)->isVisibleTo(f.window.get()));
  QCOMPARE(f.window->Items().Count(), 0);
  QCOMPARE(f.List()->rowCount(), 0);
  QCOMPARE(f.Combo(id::kItemNo)->count(), 1);
  QCOMPARE(f.Combo(id::kItemNo)->currentText(), QStringLiteral("1"));
  QCOMPARE(f.window->Settings().nRecordCount(), 1);
  QCOMPARE(f.window->Settings().nItemCount(), 1);
  // With one record and one item the estimate is 17 bytes for CSV and 3 for text.
  QCOMPARE(f.Text(id::kSizeEstimate), text ? QStringLiteral("000 G 000 M 000 K 003 B")
                                           : QStringLiteral("000 G 000 M 000 K 017 B"));
}

// The no-quotes box stays checked through Clear. Choosing CSV options again then gives
// GEN_CSV_BARE rather than a quoted type.
void CommandsTest::ClearKeepsNoQuotes() {
  WindowFixture f;
  f.Click(id::kModeCsvOptions);
  f.Click(id::kNoQuotes);
  f.Click(id::kClear);
  QVERIFY(f.Button(id::kNoQuotes)->isChecked());
  f.Click(id::kModeCsvOptions);
  QCOMPARE(f.GenType(), int(GEN_CSV_BARE));
}

void CommandsTest::BrowseSetsTheNameAndDisablesTheBoxMeanwhile() {
  WindowFixture f;
  bool enabledMeanwhile = true;
  // Called by the scripted prompt while its file dialog is up, so it sees the output box's state
  // during the browse.
  f.prompt.whileFileDialogUp = [&] { enabledMeanwhile = f.Edit(id::kOutputName)->isEnabled(); };
  // A Japanese file name checks that the chosen path comes back into the box unchanged.
  const std::string chosen = f.dir.filePath(U("出力.csv")).toStdString();
  f.prompt.files.push_back(chosen);
  f.Click(id::kBrowse);
  QVERIFY(!enabledMeanwhile);
  QVERIFY(f.Edit(id::kOutputName)->isEnabled());
  QCOMPARE(f.Text(id::kOutputName), QString::fromStdString(chosen));
  // The first dialog's spec is an Open dialog without mustExist, so a file that does not exist yet
  // can be chosen as output.
  const FileDialogSpec& spec = f.prompt.fileDialogs.at(0);
  QCOMPARE(spec.kind, FileDialogSpec::Kind::Open);
  QCOMPARE(spec.caption, std::string("出力ファイルの選択"));
  QVERIFY(!spec.mustExist);
  QCOMPARE(spec.defaultName, std::string());
  QCOMPARE(spec.defaultSuffix, std::string());
  QCOMPARE(spec.filters.size(), size_t{1});
  QCOMPARE(spec.filters[0].label, std::string("すべてのファイル(*.*)"));
  QCOMPARE(spec.filters[0].patterns, std::string("*"));
}

void CommandsTest::BrowseCancelKeepsTheName() {
  WindowFixture f;
  f.Type(id::kOutputName, QStringLiteral("keep"));
  // With no file scripted, the dialog returns as if cancelled.
  f.Click(id::kBrowse);  // no file scripted: cancelled
  QCOMPARE(f.Text(id::kOutputName), QStringLiteral("keep"));
  QVERIFY(f.Edit(id::kOutputName)->isEnabled());
  QVERIFY(f.prompt.events.empty());
}

void CommandsTest::BrowsedNameOutsideCodePage932IsRefused() {
  WindowFixture f;
  f.Type(id::kOutputName, QStringLiteral("keep"));
  // A path holding a character code page 932 cannot represent; the name is refused with one
  // warning and the box keeps "keep".
  f.prompt.files.push_back("/tmp/\xF0\x9F\x98\x80.csv");
  f.Click(id::kBrowse);
  QCOMPARE(f.Text(id::kOutputName), QStringLiteral("keep"));
  QCOMPARE(f.prompt.events.size(), size_t{1});
  QCOMPARE(f.prompt.events[0].icon, MessageIcon::Warning);
}

void CommandsTest::AboutFromTheHelpMenu() {
  WindowFixture f;
  f.window->MenuCommand(id::kMenuAbout)->trigger();
  QCOMPARE(f.prompt.aboutBoxes, 1);
}

// Return, Enter and Escape in each box, then Escape on the window: none may close the window,
// prompt, or change a box.
void CommandsTest::EnterAndEscapeLeaveTheWindowOpen() {
  WindowFixture f;
  for (int box : {id::kRecordCount, id::kItemCount, id::kOutputName}) {
    QTest::keyClick(f.Edit(box), Qt::Key_Return);
    QTest::keyClick(f.Edit(box), Qt::Key_Enter);
    QTest::keyClick(f.Edit(box), Qt::Key_Escape);
  }
  QTest::keyClick(f.window.get(), Qt::Key_Escape);
  QVERIFY(f.window->isVisible());
  QVERIFY(f.prompt.events.empty());
  QCOMPARE(f.Text(id::kRecordCount), QStringLiteral("1"));
}

void CommandsTest::EveryWayOfClosingClosesWhenIdle_data() {
  QTest::addColumn<QString>("way");
  QTest::newRow("button 終了") << "button";
  QTest::newRow("menu 終了(&X)") << "menu";
  QTest::newRow("close box / Alt+F4") << "close";
}

// An idle window closes by each route without asking anything.
void CommandsTest::EveryWayOfClosingClosesWhenIdle() {
  QFETCH(QString, way);
  WindowFixture f;
  if (way == "button") f.Click(id::kExit);
  if (way == "menu") f.window->MenuCommand(id::kMenuExit)->trigger();
  if (way == "close") QVERIFY(f.window->close());
  QVERIFY(!f.window->isVisible());
  QVERIFY(f.prompt.events.empty());
}

// Save mode with confirmOverwrite maps to AcceptSave, AnyFile and no DontConfirmOverwrite option.
// Each filter is given as its label followed by its patterns in parentheses.
void CommandsTest::FileDialogsAreSetUpFromTheirSpecs() {
  QFileDialog dialog;
  FileDialogSpec spec;
  spec.kind = FileDialogSpec::Kind::Save;
  spec.defaultName = "ROWSMITH.ini";
  spec.defaultSuffix = "ini";
  spec.filters = {{"設定ファイル(*.ini)", "*.ini"}, {"全て(*.*)", "*"}};
  spec.confirmOverwrite = true;
  ConfigureFileDialog(dialog, spec);
  QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
  QCOMPARE(dialog.fileMode(), QFileDialog::AnyFile);
  QCOMPARE(dialog.defaultSuffix(), QStringLiteral("ini"));
  QVERIFY(!dialog.testOption(QFileDialog::DontConfirmOverwrite));
  QCOMPARE(dialog.nameFilters(),
           QStringList({U("設定ファイル(*.ini) (*.ini)"), U("全て(*.*) (*)")}));
  // Shown without Qt's own pattern list, so the label reads as written.
  QCOMPARE(dialog.selectedNameFilter(), U("設定ファイル(*.ini)"));

  // The same dialog is configured again, so the checks also show the Save settings are replaced:
  // Open with mustExist gives AcceptOpen and ExistingFile.
  spec.kind = FileDialogSpec::Kind::Open;
  spec.mustExist = true;
  spec.confirmOverwrite = false;
  ConfigureFileDialog(dialog, spec);
  QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
  QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
}

QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
