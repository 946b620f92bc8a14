// The settings-file commands as the window carries them out: the dialogs, the
// round trip of boxes, mode and items, and files of the previous format or
// without header.
#include <QAction>
#include <QFile>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <set>

#include "model/gen_type.h"
#include "window_fixture.h"

using namespace rowsmith;
using namespace rowsmith::testing;

namespace {

// Writes the bytes exactly as given, with no encoding or line-end conversion. A failed open stops
// only this helper; QtTest still records the failure.
void WriteFile(const QString& path, const std::string& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Turns a UTF-8 literal into the code page 932 bytes that settings files hold. value() assumes
// that every literal this test passes can be converted.
std::string Cp932(std::string_view utf8) {
  return Utf8ToCp932(utf8).value();
}

// Returns an empty string when the file cannot be opened, so a byte comparison against expected
// content fails rather than stopping the test.
std::string ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// UTF-8 lines as a FILE3 file holds them: code page 932, CR LF.
std::string File3(std::initializer_list<std::string_view> lines) {
  // Every line, the last one included, ends in CR LF. So the bytes this returns are exactly what a
  // save must write back in File3OpensAndSavesTheSameBytes.
  std::string bytes = "[ROWSMITH_DEFINE_FILE3]\r\n";
  for (std::string_view line : lines) bytes += Cp932(line) + "\r\n";
  return bytes;
}

// Queues the path as the answer to the next file dialog, then triggers Open, whose ChooseFile call
// takes it off the queue. If Open never asks, the path stays queued for whichever dialog comes
// next.
void OpenFile(WindowFixture& f, const QString& path) {
  f.prompt.files.push_back(path.toStdString());
  f.window->MenuCommand(id::kMenuOpenSettings)->trigger();
}

// kOpened is the whole report for a current-format file. kOpenedUpgrade follows the earlier prompt
// when a previous-version or headerless file is opened, as PreviousVersionFileIsConverted and
// HeaderlessFileOpensOnlyWhenConfirmed expect.
const std::string kOpened = "設定内容を開きました。";
const std::string kOpenedUpgrade =
    "設定内容を開きました。\n\n設定内容を保存すると最新の定義ファイルとなります。";

}  // namespace

// QTEST_MAIN runs each private slot as a test, each on fresh fixtures. The _data slot supplies the
// rows for the slot of the same name.
class SettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void SaveThenOpenReproducesTheWindow_data();
  void SaveThenOpenReproducesTheWindow();
  void SaveDialogSpec();
  void DialogsStartWhereTheUserWas();
  void CancelledDialogsChangeNothing();
  void NameThatIsNotUtf8IsSavedByItsBytes();
  void NameTheDialogChangedIsRefused();
  void PreviousVersionFileIsConverted();
  void HeaderlessFileOpensOnlyWhenConfirmed();
  void UnknownGenTypeKeepsTheMode();
  void HugeItemCountFromAFileBoundsTheNumberList();
  void File3OpensAndSavesTheSameBytes();
  void RefusedFile3ChangesNothing();
  void AParameterProblemNamesTheLabelAndTheKey();
};

// Each row gives whether the text format is chosen, the mode button clicked last, whether
// no-quotes is checked, and the GEN_ value the window must report. For example, "csv bare" is CSV
// options with no quotes, which gives GEN_CSV_BARE.
void SettingsTest::SaveThenOpenReproducesTheWindow_data() {
  QTest::addColumn<bool>("text");
  QTest::addColumn<int>("mode");
  QTest::addColumn<bool>("noQuotes");
  QTest::addColumn<int>("genType");
  QTest::newRow("csv bare") << false << id::kModeCsvOptions << true << int(GEN_CSV_BARE);
  QTest::newRow("csv quoted") << false << id::kModeCsvOptions << false << int(GEN_CSV_QUOTED);
  QTest::newRow("text random") << true << id::kModeTextRandom << false << int(GEN_TEXT_RANDOM);
  QTest::newRow("text items") << true << id::kModeTextItems << false << int(GEN_TEXT_ITEMS);
}

// Fills one window, saves it, opens the file in a second, untouched window, and compares boxes,
// buttons, items and snapshot. Any field the file loses shows up as a difference.
void SettingsTest::SaveThenOpenReproducesTheWindow() {
  QFETCH(bool, text);
  QFETCH(int, mode);
  QFETCH(bool, noQuotes);
  QFETCH(int, genType);
  WindowFixture saved;
  // Items are added while the item-taking mode of the chosen format is on. The row's own mode is
  // clicked only afterwards, so every row saves the same three items.
  if (text) saved.Click(id::kFormatText);
  saved.Click(text ? id::kModeTextItems : id::kModeCsvOptions);
  saved.Type(id::kItemCount, QStringLiteral("12"));
  // Items are added with numbers 3, 1 and 7 in that order. The checks after opening expect that
  // order (row 0 holds "3"), so the list keeps insertion order rather than sorting by number.
  saved.AddItem(QStringLiteral("3"), 1);
  // Picking type 10 and typing its string before adding item 1 gives that item the string. The
  // opened list shows it in column 3 of row 1.
  saved.ChooseType(10);
  saved.Type(id::kString, U("ﾃｽﾄ文字"));
  saved.AddItem(QStringLiteral("1"), 10);
  saved.AddItem(QStringLiteral("7"), 15);
  if (noQuotes) saved.Click(id::kNoQuotes);
  saved.Click(mode);
  saved.Type(id::kRecordCount, QStringLiteral("250"));
  saved.Type(id::kOutputName, U("データ\\出力"));
  // Checked before saving, so a wrong mode points at the clicks and not at the file round trip.
  QCOMPARE(saved.GenType(), genType);

  const QString path = saved.dir.filePath("set.ini");
  saved.prompt.files.push_back(path.toStdString());
  saved.window->MenuCommand(id::kMenuSaveSettings)->trigger();
  // Exactly one message: the save asks nothing and reports once.
  QCOMPARE(saved.prompt.Texts(), std::vector<std::string>{"設定内容を保存しました。"});

  WindowFixture opened;
  OpenFile(opened, path);
  QCOMPARE(opened.prompt.Texts(), std::vector<std::string>{kOpened});
  QCOMPARE(opened.prompt.events.back().icon, MessageIcon::Information);
  // The size estimate is compared as well, so the window must derive the same figure from what it
  // opened.
  for (int box : {id::kRecordCount, id::kItemCount, id::kOutputName, id::kSizeEstimate}) {
    QCOMPARE(opened.Text(box), saved.Text(box));
  }
  QCOMPARE(opened.GenType(), genType);
  QCOMPARE(opened.window->Items(), saved.window->Items());
  QCOMPARE(opened.window->TakeSnapshot(), saved.window->TakeSnapshot());
  for (int button :
       {id::kFormatCsv, id::kFormatText, id::kModeCsvEasy, id::kModeCsvOptions, id::kModeTextZero,
        id::kModeTextSpace, id::kModeTextRandom, id::kModeTextItems, id::kNoQuotes}) {
    QCOMPARE(opened.Button(button)->isChecked(), saved.Button(button)->isChecked());
    QCOMPARE(opened.Button(button)->isEnabled(), saved.Button(button)->isEnabled());
    QCOMPARE(opened.Button(button)->isVisible(), saved.Button(button)->isVisible());
  }
  // Twelve entries in the item-number list follow from the item count of 12 typed before saving.
  QCOMPARE(opened.List()->rowCount(), 3);
  QCOMPARE(opened.Cell(0, 0), QStringLiteral("3"));
  QCOMPARE(opened.Cell(1, 3), U("ﾃｽﾄ文字"));
  // Row 2 is item 7 of type 15; column 2 shows that type's name, not its number.
  QCOMPARE(opened.Cell(2, 2), U("半角英字"));
  QCOMPARE(opened.Combo(id::kItemNo)->count(), 12);
  // Opening leaves the editor's own boxes alone.
  QCOMPARE(opened.Combo(id::kDataType)->currentIndex(), 0);
}

// No file is queued, so both dialogs are cancelled. ChooseFile still records each spec, which
// gives exactly two.
void SettingsTest::SaveDialogSpec() {
  WindowFixture f;
  f.window->MenuCommand(id::kMenuSaveSettings)->trigger();
  f.window->MenuCommand(id::kMenuOpenSettings)->trigger();
  QCOMPARE(f.prompt.fileDialogs.size(), size_t{2});
  for (const FileDialogSpec& spec : f.prompt.fileDialogs) {
    QCOMPARE(spec.defaultName, std::string("ROWSMITH.ini"));
    QCOMPARE(spec.defaultSuffix, std::string("ini"));
    QCOMPARE(spec.filters.size(), size_t{2});
    QCOMPARE(spec.filters[0].label, std::string("設定ファイル(*.ini)"));
    QCOMPARE(spec.filters[0].patterns, std::string("*.ini"));
    QCOMPARE(spec.filters[1].label, std::string("全て(*.*)"));
    QCOMPARE(spec.filters[1].patterns, std::string("*"));
  }
  const FileDialogSpec& save = f.prompt.fileDialogs[0];
  QCOMPARE(save.kind, FileDialogSpec::Kind::Save);
  QCOMPARE(save.caption, std::string("設定内容の保存"));
  // Only Save asks before overwriting; only Open requires the file to exist.
  QVERIFY(save.confirmOverwrite);
  QVERIFY(!save.mustExist);
  const FileDialogSpec& open = f.prompt.fileDialogs[1];
  QCOMPARE(open.kind, FileDialogSpec::Kind::Open);
  QCOMPARE(open.caption, std::string("設定内容を開く"));
  QVERIFY(open.mustExist);
}

// Each dialog starts in the folder it last chose a file in, also in the next
// run of the program; Save proposes the settings file last opened or saved.
void SettingsTest::DialogsStartWhereTheUserWas() {
  // Five dialogs in order: a save that writes a.ini, a cancelled save, an open of b.ini, a
  // cancelled save, and Browse. The cancelled ones exist only to record what each dialog proposes
  // at that moment.
  WindowFixture f;
  QDir root(f.dir.path());
  for (const char* folder : {"saved", "opened", "browsed"}) QVERIFY(root.mkpath(folder));
  const std::string saved = root.filePath("saved/a.ini").toStdString();
  const std::string opened = root.filePath("opened/b.ini").toStdString();

  f.prompt.files.push_back(saved);
  f.window->MenuCommand(id::kMenuSaveSettings)->trigger();
  // Copies the saved file so that the opened file is valid content in a different folder from the
  // saved one.
  QVERIFY(QFile::copy(QString::fromStdString(saved), QString::fromStdString(opened)));
  f.window->MenuCommand(id::kMenuSaveSettings)->trigger();  // cancelled
  OpenFile(f, QString::fromStdString(opened));
  f.window->MenuCommand(id::kMenuSaveSettings)->trigger();  // cancelled
  // Browse has a folder of its own, kept apart from both settings dialogs.
  f.prompt.files.push_back(root.filePath("browsed/out.csv").toStdString());
  f.Click(id::kBrowse);

  const auto& specs = f.prompt.fileDialogs;
  QCOMPARE(specs.size(), size_t{5});
  QCOMPARE(specs[0].defaultName, std::string("ROWSMITH.ini"));
  QCOMPARE(specs[1].defaultName, saved);   // after saving
  QCOMPARE(specs[2].defaultName, saved);   // Open too starts with the file just saved
  QCOMPARE(specs[3].defaultName, opened);  // after opening
  QCOMPARE(specs[4].caption, std::string("出力ファイルの選択"));

  // The next run of the program starts each dialog where it was left.
  ScriptedPrompt nextPrompt;
  // A second window built on the same folder must find what f left there. It gets its own prompt,
  // so its three dialogs are counted from zero.
  CROWSMITHDlg next(DriveMap(f.dir.path().toStdString()), &nextPrompt);
  next.show();
  next.MenuCommand(id::kMenuSaveSettings)->trigger();
  next.MenuCommand(id::kMenuOpenSettings)->trigger();
  // next is not a fixture, so its Browse button is clicked with the mouse directly.
  QTest::mouseClick(qobject_cast<QAbstractButton*>(next.Control(id::kBrowse)), Qt::LeftButton);
  const auto& nextSpecs = nextPrompt.fileDialogs;
  // No files are queued for nextPrompt, so each of the three dialogs is cancelled after recording
  // its spec.
  QCOMPARE(nextSpecs.size(), size_t{3});
  QCOMPARE(nextSpecs[0].startFolder, root.filePath("saved").toStdString());
  // The folder carries over to the new window, but the proposed name falls back to the default
  // one.
  QCOMPARE(nextSpecs[0].defaultName, std::string("ROWSMITH.ini"));
  QCOMPARE(nextSpecs[1].startFolder, root.filePath("opened").toStdString());
  QCOMPARE(nextSpecs[2].startFolder, root.filePath("browsed").toStdString());

  // A folder that is gone is not proposed.
  QVERIFY(QDir(root.filePath("browsed")).removeRecursively());
  QTest::mouseClick(qobject_cast<QAbstractButton*>(next.Control(id::kBrowse)), Qt::LeftButton);
  QCOMPARE(nextSpecs.back().startFolder, std::string());
}

// Both dialogs find an empty queue and cancel. The window must then show nothing, keep its
// snapshot, and leave the folder without any file.
void SettingsTest::CancelledDialogsChangeNothing() {
  WindowFixture f;
  f.Type(id::kRecordCount, QStringLiteral("5"));
  const Setup before = f.window->TakeSnapshot();
  f.window->MenuCommand(id::kMenuSaveSettings)->trigger();
  f.window->MenuCommand(id::kMenuOpenSettings)->trigger();
  QVERIFY(f.prompt.events.empty());
  QCOMPARE(f.window->TakeSnapshot(), before);
  QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files).size(), 0);
}

namespace {

// A native path in the fixture's folder, by its bytes.
std::string BytePath(const WindowFixture& f, std::string_view name) {
  // Joining through std::filesystem keeps the name's bytes, such as 0xFF, exactly as written.
  return (std::filesystem::path(f.dir.path().toStdString()) / name).native();
}

// What a file dialog gives back for `nativePath`: its name as the dialog showed it.
std::string AsDialogGivesIt(const std::string& nativePath) {
  // decodeName turns a byte that is not valid in the locale's encoding into U+FFFD, and encodeName
  // writes that character back out. So "bad\xff.ini" comes back with the UTF-8 bytes of U+FFFD in
  // place of 0xFF, a name no file in the folder has.
  return QFile::encodeName(QFile::decodeName(QByteArray::fromStdString(nativePath))).toStdString();
}

// Reads raw bytes, so CR LF and code page 932 text are compared unchanged. A missing file gives an
// empty string.
std::string ReadBytes(const std::string& nativePath) {
  std::ifstream in(nativePath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Collects names by their native bytes. A file written under the dialog's altered name would
// appear as a second entry beside the real one.
std::set<std::string> IniFiles(const WindowFixture& f) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(f.dir.path().toStdString())) {
    if (entry.path().extension() == ".ini") names.insert(entry.path().filename().native());
  }
  return names;
}

}  // namespace

// A settings file named on the command line by bytes that are not UTF-8 is
// saved under those bytes, though the dialogs show them as "�"; and Open,
// proposing it, opens it again.
void SettingsTest::NameThatIsNotUtf8IsSavedByItsBytes() {
  // The raw-byte path goes straight into the queue, so this save writes under the real bytes. The
  // "\r\n3\r\n" search finds the record count as a line of its own.
  WindowFixture f;
  const std::string bad = BytePath(f, "bad\xff.ini");
  f.Type(id::kRecordCount, QStringLiteral("3"));
  f.prompt.files.push_back(bad);
  f.window->MenuCommand(id::kMenuSaveSettings)->trigger();
  QVERIFY(ReadBytes(bad).find("\r\n3\r\n") != std::string::npos);

  WindowFixture g;
  const std::string opened = BytePath(g, "bad\xff.ini");
  std::filesystem::copy_file(bad, opened);
  // Opens by the real bytes without a dialog, the way a name given at start-up arrives.
  g.window->OpenSettingsFrom(opened);
  QCOMPARE(g.Text(id::kRecordCount), QStringLiteral("3"));
  g.Type(id::kRecordCount, QStringLiteral("7"));
  // The dialog hands back the U+FFFD form. Because Save proposed the opened file, the window must
  // write to that file's real bytes, so exactly one .ini file exists afterwards.
  g.prompt.files.push_back(AsDialogGivesIt(opened));
  g.window->MenuCommand(id::kMenuSaveSettings)->trigger();
  QCOMPARE(g.prompt.fileDialogs.back().defaultName, opened);
  QCOMPARE(g.prompt.Texts().back(), std::string("設定内容を保存しました。"));
  QVERIFY(ReadBytes(opened).find("\r\n7\r\n") != std::string::npos);
  QCOMPARE(IniFiles(g), std::set<std::string>{"bad\xff.ini"});

  // 9 is typed and not saved. Opening the altered name must read the real file, so the box returns
  // to the 7 saved just before.
  g.Type(id::kRecordCount, QStringLiteral("9"));
  g.prompt.files.push_back(AsDialogGivesIt(opened));
  g.window->MenuCommand(id::kMenuOpenSettings)->trigger();
  QCOMPARE(g.prompt.fileDialogs.back().defaultName, opened);
  QCOMPARE(g.prompt.Texts().back(), kOpened);
  QCOMPARE(g.Text(id::kRecordCount), QStringLiteral("7"));
}

// A name the dialog changed (any other file whose bytes are not UTF-8) is
// neither opened nor written to; the window says why.
void SettingsTest::NameTheDialogChangedIsRefused() {
  WindowFixture f;
  const std::string other = BytePath(f, "other\xfe.ini");
  // The content is a valid FILE2 file, so any refusal can come only from the name.
  std::ofstream(other, std::ios::binary) << "[ROWSMITH_DEFINE_FILE2]\r\n5\r\n1\r\n\r\n2\r\n";
  const Setup before = f.window->TakeSnapshot();
  // Neither altered name matches a file the window proposed, so both commands refuse: two
  // messages, no change, and no new.ini written.
  f.prompt.files.push_back(AsDialogGivesIt(other));
  f.window->MenuCommand(id::kMenuOpenSettings)->trigger();
  f.prompt.files.push_back(AsDialogGivesIt(BytePath(f, "new\xfd.ini")));
  f.window->MenuCommand(id::kMenuSaveSettings)->trigger();
  QCOMPARE(f.prompt.events.size(), size_t{2});
  // The message shows the name as the dialog gave it, with U+FFFD in place of the 0xFE byte.
  const std::string shownOther = f.dir.path().toStdString() + "/other\uFFFD.ini";
  QCOMPARE(f.prompt.events[0].text,
           "選択したファイルの名前には UTF-8 として読めない文字が含まれているため、"
           "ファイルの選択画面からは開けません。\n\n【" +
               shownOther +
               "】\n\nこのファイルは、起動するときにコマンドラインで指定すると開けます。");
  QVERIFY(f.prompt.events[1].text.find(
              "ファイルの選択画面からは保存できません。何も書き込んでいません。") !=
          std::string::npos);
  QVERIFY(f.prompt.events[1].text.find("new\uFFFD.ini") != std::string::npos);
  QCOMPARE(f.window->TakeSnapshot(), before);
  QCOMPARE(IniFiles(f), std::set<std::string>{"other\xfe.ini"});
}

void SettingsTest::PreviousVersionFileIsConverted() {
  WindowFixture f;
  const QString path = f.dir.filePath("old.ini");
  // In the FILE1 layout, after the header come record count 100, item count 3, output name and
  // mode 7. Each item then takes seven lines: number, type, name, a blank, and three zeros.
  std::string bytes = "[ROWSMITH_DEFINE_FILE1]\r\n100\r\n3\r\nC:\\x.csv\r\n7\r\n";
  bytes += "2\r\n6\r\n" + Cp932("時間1(HH:MM:SS)") + "\r\n\r\n0\r\n0\r\n0\r\n";
  bytes += "1\r\n15\r\n" + Cp932("都道府県") + "\r\n\r\n0\r\n0\r\n0\r\n";
  WriteFile(path, bytes);
  // No answer is queued, so any question here would get No; the file still opens, and the first
  // report carries the Question icon.
  OpenFile(f, path);
  QCOMPARE(f.prompt.Texts(),
           (std::vector<std::string>{"旧バージョンの設定ファイルです。", kOpenedUpgrade}));
  QCOMPARE(f.prompt.events[0].icon, MessageIcon::Question);
  // The types are converted on opening: the first item's 6 becomes 7 and the second item's 15
  // becomes 17. Items keep their file order.
  QCOMPARE(f.window->Items().At(0).nTypeNo, 7);
  QCOMPARE(f.window->Items().At(1).nTypeNo, 17);
  QCOMPARE(f.Cell(0, 1), QStringLiteral("7"));
  // Mode 7 maps to GEN_TEXT_ITEMS, and its button is checked to match.
  QCOMPARE(f.GenType(), int(GEN_TEXT_ITEMS));
  QVERIFY(f.Button(id::kModeTextItems)->isChecked());
  QCOMPARE(f.Text(id::kRecordCount), QStringLiteral("100"));
  QCOMPARE(f.Text(id::kOutputName), QStringLiteral("C:\\x.csv"));
}

void SettingsTest::HeaderlessFileOpensOnlyWhenConfirmed() {
  // The same layout with no header line, and mode 5. Both fixtures read identical bytes, so only
  // the answer differs between them.
  const std::string bytes = "100\r\n3\r\nout\r\n5\r\n4\r\n6\r\nx\r\n\r\n0\r\n0\r\n0\r\n";
  {
    WindowFixture f;
    const QString path = f.dir.filePath("plain.ini");
    WriteFile(path, bytes);
    const Setup before = f.window->TakeSnapshot();
    // The queue of answers is empty, so AskYesNo returns false. The window must stop after that
    // one question, with its snapshot unchanged.
    OpenFile(f, path);  // answered No
    QCOMPARE(f.prompt.events.size(), size_t{1});
    QCOMPARE(f.prompt.events[0].kind, PromptEvent::Question);
    QCOMPARE(f.window->TakeSnapshot(), before);
  }
  WindowFixture f;
  const QString path = f.dir.filePath("plain.ini");
  WriteFile(path, bytes);
  f.prompt.answers.push_back(true);
  OpenFile(f, path);
  QCOMPARE(
      f.prompt.Texts(),
      (std::vector<std::string>{
          "定義ファイルではありません。\n\n旧バージョンの定義ファイルの場合、強制的に開きますか?",
          kOpenedUpgrade}));
  QCOMPARE(f.Text(id::kRecordCount), QStringLiteral("100"));
  QCOMPARE(f.Text(id::kOutputName), QStringLiteral("out"));
  // Mode 5 gives GEN_TEXT_SPACE. Unlike a FILE1 file, the item's type 6 is not converted.
  QCOMPARE(f.GenType(), int(GEN_TEXT_SPACE));
  QCOMPARE(f.window->Items().At(0).nTypeNo, 6);  // taken as it stands
}

void SettingsTest::UnknownGenTypeKeepsTheMode() {
  WindowFixture f;
  f.Click(id::kFormatText);
  f.Click(id::kModeTextRandom);
  const QString path = f.dir.filePath("odd.ini");
  // The fourth line is mode 8, which no button stands for. FILE2 keeps the current mode instead of
  // refusing, unlike FILE3 in RefusedFile3ChangesNothing.
  WriteFile(path,
            "[ROWSMITH_DEFINE_FILE2]\r\n9\r\n2\r\nz\r\n8\r\n4\r\n3\r\nx\r\n\r\n0\r\n0\r\n0\r\n");
  OpenFile(f, path);
  QCOMPARE(f.GenType(), int(GEN_TEXT_RANDOM));
  QVERIFY(f.Button(id::kModeTextRandom)->isChecked());
  // One item is loaded although the file's item count is 2.
  QCOMPARE(f.window->Items().Count(), 1);
  QCOMPARE(f.Text(id::kSizeEstimate), QStringLiteral("000 G 000 M 000 K 036 B"));
}

void SettingsTest::HugeItemCountFromAFileBoundsTheNumberList() {
  WindowFixture f;
  const QString path = f.dir.filePath("huge.ini");
  // Record count 1, item count 123456789, empty output name, mode 1, and no item lines at all.
  WriteFile(path, "[ROWSMITH_DEFINE_FILE2]\r\n1\r\n123456789\r\n\r\n1\r\n");
  OpenFile(f, path);
  QCOMPARE(f.window->Settings().nItemCount(), 123456789);
  // The item-number list is capped at 9999 entries, while both the settings and the box keep the
  // full count.
  QCOMPARE(f.Combo(id::kItemNo)->count(), 9999);
  QCOMPARE(f.Text(id::kItemCount), QStringLiteral("123456789"));  // not cut to four digits
  QCOMPARE(f.Text(id::kSizeEstimate), QStringLiteral("001 G 975 M 308 K 625 B"));
}

// Types after the seventeen, parameters with escapes and 0x5C second bytes, and
// the seed travel through the window unchanged.
void SettingsTest::File3OpensAndSavesTheSameBytes() {
  WindowFixture f;
  // Each item takes eight lines: number, type, name, four more fields, and a parameter line. Item
  // 2 has type 22 and uses the escapes "\|" and "\;". The characters 表 and ソ have 0x5C, the
  // backslash byte, as their second byte in code page 932.
  const std::string bytes = File3({"500",
                                   "3",
                                   "C:\\x.csv",
                                   "2",
                                   "1",
                                   "1",
                                   "連番",
                                   "(8,1,1)",
                                   "8",
                                   "1",
                                   "1",
                                   "name=番号",
                                   "2",
                                   "22",
                                   "選択肢",
                                   "",
                                   "0",
                                   "0",
                                   "0",
                                   "choices=表|ソフト\\|ウェア|a\\;b;weights=5|3|1;name=区分ソ",
                                   "3",
                                   "18",
                                   "整数",
                                   "",
                                   "0",
                                   "0",
                                   "0",
                                   "min=-5;max=5",
                                   "[ROWSMITH_OPTIONS]",
                                   "seed=20240501"});
  const QString opened = f.dir.filePath("new.ini");
  WriteFile(opened, bytes);
  OpenFile(f, opened);
  QCOMPARE(f.prompt.Texts(), std::vector<std::string>{kOpened});
  QCOMPARE(f.window->Items().Count(), 3);
  // The seed is read from the [ROWSMITH_OPTIONS] section that follows the items.
  QCOMPARE(f.window->TakeSnapshot().options.seed, uint64_t{20240501});
  QCOMPARE(f.Text(id::kRecordCount), QStringLiteral("500"));

  const QString saved = f.dir.filePath("saved.ini");
  f.prompt.files.push_back(saved.toStdString());
  f.window->MenuCommand(id::kMenuSaveSettings)->trigger();
  QCOMPARE(f.prompt.Texts().back(), std::string("設定内容を保存しました。"));
  // The saved file must equal the input byte for byte, including escapes, the unchanged type 22,
  // and the options section.
  QCOMPARE(ReadFile(saved), bytes);
}

// The window is filled first, so a refused file has something it could overwrite. Each case reuses
// bad.ini and must leave the snapshot and the single row as they were.
void SettingsTest::RefusedFile3ChangesNothing() {
  WindowFixture f;
  f.Click(id::kModeCsvOptions);
  f.Type(id::kRecordCount, QStringLiteral("77"));
  f.Type(id::kItemCount, QStringLiteral("4"));
  f.AddItem(QStringLiteral("4"), 2);  // 電話番号
  QCOMPARE(f.List()->rowCount(), 1);
  const Setup before = f.window->TakeSnapshot();
  struct Case {
    std::string bytes, reason;
  };
  const Case cases[] = {
      {File3({"500", "3", "out", "2", "1", "18", "整数", "", "0", "0", "0", "",
              "[ROWSMITH_OPTIONS]", "seed=1", "colour=red"}),
       "16行目の「colour」は知らないオプションです。"},
      // A mode the window has no button for.
      {File3({"500", "3", "out", "8", "1", "18", "整数", "", "0", "0", "0", ""}),
       "5行目のモード「8」は1〜7のいずれかにして下さい（1：ＣＳＶ形式のオプション無し、2：ＣＳＶ"
       "形式のオプション指定、3：ＣＳＶ形式のオプション指定でダブルクォート無し、4：テキスト形式"
       "のゼロ埋め、5：テキスト形式の空白埋め、6：テキスト形式のランダム、7：テキスト形式のオプ"
       "ション指定）。"},
  };
  for (const Case& c : cases) {
    const QString path = f.dir.filePath("bad.ini");
    WriteFile(path, c.bytes);
    OpenFile(f, path);
    QCOMPARE(f.prompt.Texts().back(), "設定ファイルが開けません。\n\n" + c.reason);
    QCOMPARE(f.prompt.events.back().icon, MessageIcon::Warning);
    QCOMPARE(f.window->TakeSnapshot(), before);
    QCOMPARE(f.List()->rowCount(), 1);
  }
}

// The window names a key as its box does, with the key the file holds.
void SettingsTest::AParameterProblemNamesTheLabelAndTheKey() {
  WindowFixture f;
  const QString path = f.dir.filePath("bad.ini");
  WriteFile(path,
            File3({"500", "3", "out", "2", "1", "18", "整数", "", "0", "0", "0", "min=10;max=9"}));
  OpenFile(f, path);
  QCOMPARE(f.prompt.Texts(),
           std::vector<std::string>{
               "設定ファイルが開けません。\n\n13行目の項目番号1（整数）の「最小値（min）」："
               "「最大値（max）」より大きくなっています。"});
  // Clearing the events lets the second comparison check only the messages this open causes.
  f.prompt.events.clear();
  WriteFile(path, File3({"500", "3", "out", "2", "1", "18", "整数", "", "0", "0", "0", "",
                         "[ROWSMITH_OPTIONS]", "encoding=latin1"}));
  OpenFile(f, path);
  QCOMPARE(f.prompt.Texts(), std::vector<std::string>{
                                 "設定ファイルが開けません。\n\n15行目の「文字コード（encoding）」"
                                 "の値はcp932、utf-8、utf-8-bom、euc-jpのいずれかにして下さい。"});
}

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
