// Runs started from the button: the file they write, the busy state of the
// window while they go, cancel, the exit guard, and the snapshot that shields
// a run from edits made during it. Label: threads.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>
#include <atomic>
#include <thread>

#include "engine/generation_run.h"
#include "model/gen_type.h"
#include "support/scripted_host.h"
#include "ui/main_dialog/marshalling_run_host.h"
#include "window_fixture.h"

using namespace rowsmith;
using namespace rowsmith::testing;

namespace {

const std::string kCancelled = "キャンセルしました。";
const std::string kExitDuringRun = "処理中は終了できません。";
const std::string kClearDuringRun = "処理中はクリアできません。";

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

enum class Shape { CsvEasy, CsvQuoted, CsvBare, TextZero, TextSpace, TextRandom, TextItems };

bool IsText(Shape shape) {
  return shape >= Shape::TextZero;
}

// Puts the window into a mode, with a few items of types whose values do not
// depend on the clock where the mode uses items.
void SetUpWindow(WindowFixture& f, Shape shape, const QString& records, const QString& count,
                 const QString& name) {
  if (IsText(shape)) f.Click(id::kFormatText);
  const bool items =
      shape == Shape::CsvQuoted || shape == Shape::CsvBare || shape == Shape::TextItems;
  if (items) {
    f.Click(IsText(shape) ? id::kModeTextItems : id::kModeCsvOptions);
    f.Type(id::kItemCount, QStringLiteral("9"));
    f.Type(id::kDataLen, QStringLiteral("4"));
    f.Type(id::kInitValue, QStringLiteral("95"));
    f.Type(id::kIncrement, QStringLiteral("3"));
    f.AddItem(QStringLiteral("1"), 1);  // fixed-length serial
    f.AddItem(QStringLiteral("2"), 0);  // serial
    f.ChooseType(10);
    f.Type(id::kString, U("ﾃｽﾄ,\"文字\""));
    f.AddItem(QStringLiteral("4"), 10);  // string
    f.AddItem(QStringLiteral("5"), 11);  // hiragana
    f.AddItem(QStringLiteral("6"), 13);  // half-width kana
    f.AddItem(QStringLiteral("7"), 16);  // prefecture
    f.AddItem(QStringLiteral("8"), 2);   // phone
    f.AddItem(QStringLiteral("9"), 3);   // postal code
  }
  if (shape == Shape::CsvBare) f.Click(id::kNoQuotes);
  const int modes[] = {id::kModeCsvEasy,  id::kModeCsvOptions, id::kModeCsvOptions,
                       id::kModeTextZero, id::kModeTextSpace,  id::kModeTextRandom,
                       id::kModeTextItems};
  f.Click(modes[static_cast<int>(shape)]);
  f.Type(id::kItemCount, count);
  f.Type(id::kRecordCount, records);
  f.Type(id::kOutputName, name);
}

// Starts a run from the button and waits until its thread has ended.
void RunToTheEnd(WindowFixture& f) {
  f.Click(id::kGenerate);
  QTRY_VERIFY_WITH_TIMEOUT(!f.window->RunAlive(), 60000);
}

// What the same set-up gives when it does not come from the window.
QByteArray ReferenceOutput(WindowFixture& f, const Setup& setup, const QString& path) {
#ifdef ROWSMITH_BATCH
  // The batch command on the same set-up, saved through the window's own menu.
  Q_UNUSED(setup);
  const QString settings = f.dir.filePath("reference.ini");
  f.prompt.files.push_back(settings.toStdString());
  f.window->MenuCommand(id::kMenuSaveSettings)->trigger();
  QProcess batch;
  batch.start(QStringLiteral(ROWSMITH_BATCH), {"-q", "-y", "-o", path, settings});
  if (!batch.waitForFinished(120000) || batch.exitCode() != 0) {
    qWarning() << batch.readAllStandardError();
    return {};
  }
#else
  // Without the batch command, the run itself, called directly.
  Setup direct = setup;
  direct.outputNameText = path.toStdString();
  ScriptedHost host;
  std::atomic<int32_t> busy{1};
  SystemClock clock;
  const DriveMap drives(f.dir.path().toStdString());
  GenerateThreadProc(direct, busy, host, RunEnvironment{clock, drives});
#endif
  return ReadAll(path);
}

}  // namespace

class RunTest : public QObject {
  Q_OBJECT

 private slots:
  void RunFromTheButtonMatchesTheBatchCommand_data();
  void RunFromTheButtonMatchesTheBatchCommand();
  void RefusedRunReturnsToIdle();
  void FailuresShowThePathAndTheReasonUnderTheMessage_data();
  void FailuresShowThePathAndTheReasonUnderTheMessage();
  void ProgressShowsPercentAndFiguresWhileRunning();
  void AMissingFolderIsOfferedToBeMade();
  void ANameWithoutAPathGoesUnderHome();
  void ControlCharactersOfTheNameAreSpelledOutInMessages();
  void ExitAndClearAreRefusedDuringARun();
  void EditsDuringARunDoNotReachIt();
  void CancelLeavesWholeRecords();
  void CancelEndsAWriteIntoAFifoThatNoLongerDrains();
  void CloseWaitsForACancelledRunAndNoNewRunStartsMeanwhile();
  void ClosingTheWindowObjectStopsItsRun();
  void MarshallingHostKeepsOrderAndWaitsForAnswers();
  void DetachedHostReleasesAWaitingRun();
};

void RunTest::RunFromTheButtonMatchesTheBatchCommand_data() {
  QTest::addColumn<int>("shape");
  QTest::addColumn<QString>("records");
  QTest::addColumn<QString>("count");
  QTest::addColumn<QString>("extension");
  QTest::newRow("csv easy") << int(Shape::CsvEasy) << "1000"
                            << "5"
                            << "csv";
  QTest::newRow("csv quoted") << int(Shape::CsvQuoted) << "300"
                              << "11"
                              << "csv";
  QTest::newRow("csv bare") << int(Shape::CsvBare) << "300"
                            << "11"
                            << "csv";
  QTest::newRow("text zero") << int(Shape::TextZero) << "50"
                             << "7"
                             << "txt";
  QTest::newRow("text space") << int(Shape::TextSpace) << "50"
                              << "7"
                              << "txt";
  QTest::newRow("text random") << int(Shape::TextRandom) << "400"
                               << "33"
                               << "txt";
  QTest::newRow("text items") << int(Shape::TextItems) << "200"
                              << "10"
                              << "txt";
}

void RunTest::RunFromTheButtonMatchesTheBatchCommand() {
  QFETCH(int, shape);
  QFETCH(QString, records);
  QFETCH(QString, count);
  QFETCH(QString, extension);
  WindowFixture f;
  // A bare name goes under drive C, which is the test's directory.
  SetUpWindow(f, Shape(shape), records, count, QStringLiteral("window"));
  QList<int> positions;
  connect(f.Progress(), &QProgressBar::valueChanged, this,
          [&](int value) { positions.append(value); });

  f.Click(id::kGenerate);
  QCOMPARE(f.Button(id::kGenerate)->text(), U("キャンセル"));
  QCOMPARE(f.window->Settings().bBusy.load(), 1);
  QTRY_VERIFY_WITH_TIMEOUT(!f.window->RunAlive(), 60000);
  QCOMPARE(f.Button(id::kGenerate)->text(), U("データ作成"));
  QCOMPARE(f.window->Settings().bBusy.load(), 0);
  const std::string completed = "c:\\window." + extension.toStdString();
  // The message names the file where it is; the window keeps the completed name.
  const std::string native = f.dir.filePath("window." + extension).toStdString();
  QCOMPARE(f.prompt.Texts(), std::vector<std::string>{"【" + native + "】を作成しました。"});
  QCOMPARE(f.prompt.events.back().icon, MessageIcon::Information);
  QCOMPARE(f.window->Settings().szOutPath, completed);
  // The bar moves in hundredths of the run; it cannot for fewer than 100 records.
  if (records.toInt() >= 100) QVERIFY(positions.contains(100));
  QCOMPARE(f.Progress()->value(), 0);

  const QByteArray written = ReadAll(f.dir.filePath("window." + extension));
  QVERIFY(!written.isEmpty());
  const QByteArray reference =
      ReferenceOutput(f, f.window->TakeSnapshot(), f.dir.filePath("reference." + extension));
  QCOMPARE(written.size(), reference.size());
  QVERIFY(written == reference);
}

void RunTest::ProgressShowsPercentAndFiguresWhileRunning() {
  WindowFixture f;
  SetUpWindow(f, Shape::CsvEasy, QStringLiteral("1000"), QStringLiteral("5"),
              QStringLiteral("figures"));
  struct Seen {
    int value;
    bool textVisible;
    QString text, toolTip;
  };
  QList<Seen> seen;
  connect(f.Progress(), &QProgressBar::valueChanged, this, [&](int value) {
    seen.append(
        {value, f.Progress()->isTextVisible(), f.Progress()->text(), f.Progress()->toolTip()});
  });
  QVERIFY(!f.Progress()->isTextVisible());
  RunToTheEnd(f);

  QVERIFY(seen.size() >= 2);
  // The first hundredth: 10 of 1000 records, shown at once.
  const Seen& first = seen.constFirst();
  QCOMPARE(first.value, 1);
  QVERIFY(first.textVisible);
  QCOMPARE(first.text, QStringLiteral("1%"));
  QVERIFY2(first.toolTip.startsWith(U("書き込み済み 10 レコード")), qPrintable(first.toolTip));
  QVERIFY2(first.toolTip.contains(U("残り ")), qPrintable(first.toolTip));
  QCOMPARE(seen.at(seen.size() - 2).text, QStringLiteral("100%"));
  // Back at rest: no percent, no figures.
  QCOMPARE(seen.constLast().value, 0);
  QVERIFY(!f.Progress()->isTextVisible());
  QVERIFY(f.Progress()->toolTip().isEmpty());
}

void RunTest::RefusedRunReturnsToIdle() {
  WindowFixture f;
  f.Click(id::kGenerate);  // no file name
  QTRY_VERIFY(!f.window->RunAlive());
  QCOMPARE(f.prompt.Texts(), std::vector<std::string>{"ファイル名を入力して下さい。"});
  QCOMPARE(f.Button(id::kGenerate)->text(), U("データ作成"));
  QCOMPARE(f.window->Settings().bBusy.load(), 0);
  QCOMPARE(f.Progress()->value(), 0);
}

void RunTest::FailuresShowThePathAndTheReasonUnderTheMessage_data() {
  QTest::addColumn<QString>("name");  // in the test's folder, drive C
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("icon");
  QTest::addColumn<QString>("detail");  // "%1": the test's folder
  QTest::newRow("a file in the way")
      << U("plain\\x") << U("出力ファイルオープンに失敗しました。") << int(MessageIcon::Error)
      << U("%1/plain/x.csv: Not a directory");
  QTest::newRow("a folder") << U("sub") << U("出力ファイルオープンに失敗しました。")
                            << int(MessageIcon::Error) << U("%1/sub.csv: Is a directory");
  QTest::newRow("a name ending in a separator")
      << U("sub\\") << U("ファイル名を入力して下さい。") << int(MessageIcon::Warning) << QString();
}

void RunTest::FailuresShowThePathAndTheReasonUnderTheMessage() {
  QFETCH(QString, name);
  QFETCH(QString, text);
  QFETCH(int, icon);
  QFETCH(QString, detail);
  WindowFixture f;
  QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("sub.csv")));
  QFile plain(f.dir.filePath(QStringLiteral("plain")));
  QVERIFY(plain.open(QIODevice::WriteOnly));
  plain.close();
  SetUpWindow(f, Shape::CsvEasy, QStringLiteral("3"), QStringLiteral("2"), name);
  f.prompt.answers = {true};  // a question would be answered Yes: there must be none
  f.Click(id::kGenerate);
  QTRY_VERIFY_WITH_TIMEOUT(!f.window->RunAlive(), 60000);
  QCOMPARE(f.prompt.events.size(), size_t{1});
  const PromptEvent& shown = f.prompt.events.front();
  QCOMPARE(shown.kind, PromptEvent::Message);
  QCOMPARE(QString::fromStdString(shown.text), text);
  QCOMPARE(int(shown.icon), icon);
  QCOMPARE(QString::fromStdString(shown.detail), detail.arg(f.dir.path()));
  // The name box keeps what was typed.
  QCOMPARE(f.Edit(id::kOutputName)->text(), name);
}

void RunTest::AMissingFolderIsOfferedToBeMade() {
  WindowFixture f;
  SetUpWindow(f, Shape::CsvEasy, QStringLiteral("2"), QStringLiteral("1"), U("新しい\\x"));
  const QString folder = f.dir.filePath(U("新しい"));
  const std::string question =
      "出力先のフォルダ【" + folder.toStdString() + "】がありません。\n\n作成しますか？";
  f.prompt.answers = {false};
  RunToTheEnd(f);
  QCOMPARE(f.prompt.Texts(), std::vector<std::string>{question});
  QVERIFY(!QFileInfo::exists(folder));
  QCOMPARE(f.Button(id::kGenerate)->text(), U("データ作成"));

  f.prompt.answers = {true};
  RunToTheEnd(f);
  const QString file = folder + U("/x.csv");
  QCOMPARE(f.prompt.Texts(),
           (std::vector<std::string>{question, question,
                                     "【" + file.toStdString() + "】を作成しました。"}));
  QCOMPARE(ReadAll(file), QByteArray("\"00000001.0001\"\r\n\"00000002.0001\"\r\n"));
}

void RunTest::ANameWithoutAPathGoesUnderHome() {
  // The window as the program builds it, with HOME away from the login home.
  QTemporaryDir home;
  const QByteArray savedHome = qgetenv("HOME");
  qputenv("HOME", home.path().toLocal8Bit());
  ScriptedPrompt prompt;
  CROWSMITHDlg window(DriveMap::ForCurrentUser(), &prompt);
  qputenv("HOME", savedHome);
  window.show();
  WindowFixture::TypeInto(qobject_cast<QLineEdit*>(window.Control(id::kRecordCount)), "2");
  WindowFixture::TypeInto(qobject_cast<QLineEdit*>(window.Control(id::kOutputName)),
                          U("テスト出力"));
  QTest::mouseClick(qobject_cast<QAbstractButton*>(window.Control(id::kGenerate)), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!window.RunAlive(), 60000);
  QCOMPARE(prompt.Texts(),
           std::vector<std::string>{"【" + home.filePath(U("テスト出力.csv")).toStdString() +
                                    "】を作成しました。"});
  QCOMPARE(ReadAll(home.filePath(U("テスト出力.csv"))),
           QByteArray("\"00000001.0001\"\r\n\"00000002.0001\"\r\n"));
}

// The messages show ESC and BEL in the name as escapes, so that they cannot
// act on whoever reads them; the box and the file keep the real bytes.
void RunTest::ControlCharactersOfTheNameAreSpelledOutInMessages() {
  WindowFixture f;
  f.Paste(id::kOutputName, QStringLiteral("out\x1b[2J\a.csv"));
  RunToTheEnd(f);
  f.prompt.answers.push_back(true);
  RunToTheEnd(f);
  const std::string shown =
      f.dir.filePath(QStringLiteral("out")).toStdString() + "\\x1b[2J\\x07.csv";
  QCOMPARE(f.prompt.Texts(),
           (std::vector<std::string>{"【" + shown + "】を作成しました。",
                                     "【" + shown + "】がすでに存在します。\n\n上書きしますか？",
                                     "【" + shown + "】を作成しました。"}));
  QCOMPARE(f.Text(id::kOutputName), QStringLiteral("out\x1b[2J\a.csv"));
  QVERIFY(QFile::exists(f.dir.filePath(QStringLiteral("out\x1b[2J\a.csv"))));
}

void RunTest::ExitAndClearAreRefusedDuringARun() {
  WindowFixture f;
  SetUpWindow(f, Shape::TextZero, QStringLiteral("10"), QStringLiteral("3"),
              f.dir.filePath("exists.txt"));
  QFile(f.dir.filePath("exists.txt")).open(QIODevice::WriteOnly);
  bool visibleMeanwhile = false;
  f.prompt.whilePromptUp = [&](std::string_view text) {
    if (text.find("上書きしますか") == std::string_view::npos) return;
    // The overwrite question waits; the run is busy.
    f.Click(id::kExit);
    f.window->MenuCommand(id::kMenuExit)->trigger();
    f.window->close();
    f.Click(id::kClear);
    visibleMeanwhile = f.window->isVisible();
  };
  f.prompt.answers.push_back(true);
  RunToTheEnd(f);
  QVERIFY(visibleMeanwhile);
  QVERIFY(f.window->isVisible());
  const auto texts = f.prompt.Texts();
  QCOMPARE(texts.size(), size_t{6});
  QVERIFY(texts[0].find("上書きしますか") != std::string::npos);
  QCOMPARE(texts[1], kExitDuringRun);
  QCOMPARE(texts[2], kExitDuringRun);
  QCOMPARE(texts[3], kExitDuringRun);
  QCOMPARE(texts[4], kClearDuringRun);
  QCOMPARE(f.prompt.events[4].icon, MessageIcon::Warning);
  QCOMPARE(ReadAll(f.dir.filePath("exists.txt")), QByteArray("000\r\n").repeated(10));
  // Nothing was cleared.
  QCOMPARE(f.Text(id::kRecordCount), QStringLiteral("10"));
}

void RunTest::EditsDuringARunDoNotReachIt() {
  WindowFixture f;
  const QString output = f.dir.filePath("shielded.csv");
  SetUpWindow(f, Shape::CsvQuoted, QStringLiteral("40"), QStringLiteral("9"), output);
  QFile(output).open(QIODevice::WriteOnly);
  const Setup atStart = f.window->TakeSnapshot();

  // A settings file with another set-up, opened while the run waits.
  const QString other = f.dir.filePath("other.ini");
  {
    QFile file(other);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[ROWSMITH_DEFINE_FILE2]\r\n3\r\n2\r\nelse\r\n5\r\n");
  }
  f.prompt.whilePromptUp = [&](std::string_view text) {
    if (text.find("上書きしますか") == std::string_view::npos) return;
    f.Type(id::kRecordCount, QStringLiteral("7"));
    f.Type(id::kItemCount, QStringLiteral("30"));
    f.List()->selectRow(0);
    f.Click(id::kDeleteItem);
    f.AddItem(QStringLiteral("3"), 12);
    f.Click(id::kNoQuotes);
    f.prompt.files.push_back(other.toStdString());
    f.window->MenuCommand(id::kMenuOpenSettings)->trigger();
  };
  f.prompt.answers.push_back(true);
  RunToTheEnd(f);

  // The window shows the edits...
  QCOMPARE(f.GenType(), int(GEN_TEXT_SPACE));
  QCOMPARE(f.Text(id::kOutputName), QStringLiteral("else"));
  QCOMPARE(f.window->Items().Count(), 0);
  // ...and the file is what the set-up at the start gives.
  const QByteArray written = ReadAll(output);
  const QString referencePath = f.dir.filePath("reference.csv");
  Setup reference = atStart;
  reference.outputNameText = referencePath.toStdString();
  ScriptedHost host;
  std::atomic<int32_t> busy{1};
  SystemClock clock;
  const DriveMap drives(f.dir.path().toStdString());
  GenerateThreadProc(reference, busy, host, RunEnvironment{clock, drives});
  QVERIFY(!written.isEmpty());
  QVERIFY(written == ReadAll(referencePath));
  QCOMPARE(written.count('\n'), 40);
}

void RunTest::CancelLeavesWholeRecords() {
  WindowFixture f;
  const QString output = f.dir.filePath("long.txt");
  // Ten zeros and CR LF per record, far more records than are written before the cancel.
  SetUpWindow(f, Shape::TextZero, QStringLiteral("2000000000"), QStringLiteral("10"), output);
  f.Click(id::kGenerate);
  QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(output).size() > 0, 30000);
  f.Click(id::kGenerate);
  QCOMPARE(f.Button(id::kGenerate)->text(), U("データ作成"));
  QCOMPARE(f.window->Settings().bBusy.load(), 0);
  QTRY_VERIFY_WITH_TIMEOUT(!f.window->RunAlive(), 60000);
  QCOMPARE(f.prompt.Texts(), std::vector<std::string>{kCancelled});
  QCOMPARE(f.prompt.events.back().icon, MessageIcon::Information);
  QCOMPARE(f.Progress()->value(), 0);

  const qint64 size = QFileInfo(output).size();
  // The file left behind is named with its size under the message.
  QCOMPARE(f.prompt.events.back().detail, "途中までのファイル【" + output.toStdString() + "】（" +
                                              std::to_string(size) + "バイト）が残っています。");
  QVERIFY(size > 0);
  QCOMPARE(size % 12, 0);
  QVERIFY(size < 2000000000LL * 12);
  QFile file(output);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QVERIFY(file.seek(size - 24));
  QCOMPARE(file.read(24), QByteArray("0000000000\r\n").repeated(2));
  QVERIFY(QFile::remove(output));
}

// A run into a FIFO whose reader has stopped reading waits in its write; the
// cancel must end that wait, or the window could never be closed.
void RunTest::CancelEndsAWriteIntoAFifoThatNoLongerDrains() {
  WindowFixture f;
  const QString output = f.dir.filePath("fifo.txt");
  QCOMPARE(::mkfifo(QFile::encodeName(output).constData(), 0600), 0);
  const int reader = ::open(QFile::encodeName(output).constData(), O_RDONLY | O_NONBLOCK);
  QVERIFY(reader >= 0);
  SetUpWindow(f, Shape::TextZero, QStringLiteral("2000000000"), QStringLiteral("10"), output);
  f.prompt.answers.push_back(true);  // the FIFO exists: write into it
  f.Click(id::kGenerate);
  // The reader takes a little, then stops: the pipe fills and the write waits.
  char buffer[4096];
  QTRY_VERIFY_WITH_TIMEOUT(::read(reader, buffer, sizeof buffer) > 0, 30000);
  QTest::qWait(200);
  f.Click(id::kGenerate);
  QTRY_VERIFY_WITH_TIMEOUT(!f.window->RunAlive(), 30000);
  QCOMPARE(f.prompt.Texts().back(), kCancelled);
  ::close(reader);
}

void RunTest::CloseWaitsForACancelledRunAndNoNewRunStartsMeanwhile() {
  WindowFixture f;
  const QString output = f.dir.filePath("closing.txt");
  SetUpWindow(f, Shape::TextZero, QStringLiteral("2000000000"), QStringLiteral("10"), output);
  bool visibleAfterExit = false;
  bool startedAgain = true;
  f.prompt.whilePromptUp = [&](std::string_view text) {
    if (text != kCancelled) return;
    // The cancelled run still lives and waits for this message to close.
    QVERIFY(f.window->RunAlive());
    f.Click(id::kGenerate);
    startedAgain = f.window->Settings().bBusy.load() != 0;
    f.Click(id::kExit);
    visibleAfterExit = f.window->isVisible();
  };
  f.Click(id::kGenerate);
  QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(output).size() > 0, 30000);
  f.Click(id::kGenerate);
  QTRY_VERIFY_WITH_TIMEOUT(!f.window->RunAlive(), 60000);
  QVERIFY(!startedAgain);
  QVERIFY(visibleAfterExit);
  QCOMPARE(f.prompt.Texts(), std::vector<std::string>{kCancelled});  // no refusal to exit
  QTRY_VERIFY(!f.window->isVisible());
  QVERIFY(QFile::remove(output));
}

void RunTest::ClosingTheWindowObjectStopsItsRun() {
  WindowFixture f;
  const QString output = f.dir.filePath("orphan.txt");
  SetUpWindow(f, Shape::TextZero, QStringLiteral("2000000000"), QStringLiteral("10"), output);
  f.Click(id::kGenerate);
  QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(output).size() > 0, 30000);
  // Not reachable through the window, which refuses to close while busy; the
  // object going away must still stop the run and wait for its thread.
  f.window.reset();
  const qint64 size = QFileInfo(output).size();
  QCOMPARE(size % 12, 0);
  QVERIFY(size < 2000000000LL * 12);
  QVERIFY(f.prompt.events.empty());  // the run's closing message went nowhere
  QVERIFY(QFile::remove(output));
}

void RunTest::MarshallingHostKeepsOrderAndWaitsForAnswers() {
  ScriptedHost window;
  window.AnswerNext(true);
  MarshallingRunHost host(window);
  std::atomic<bool> done{false};
  bool answer = false;
  std::thread worker([&] {
    host.SetProgressRange(0, 100);
    host.SetProgressPos(1);
    host.SetSizeText("サイズオーバー");
    answer = host.AskYesNo("question");
    host.ShowMessage("message", MessageIcon::Error);
    host.ShowDetailedMessage("failed", MessageIcon::Error, "/tmp/x.csv: No space left on device");
    host.SetButtonCaption("データ作成");
    done = true;
  });
  QTRY_VERIFY(done.load());
  worker.join();
  QVERIFY(answer);
  using C = HostCall;
  const std::vector<HostCall> expected = {
      {C::ProgressRange, {}, MessageIcon::Information, 0, 100},
      {C::ProgressPos, {}, MessageIcon::Information, 1},
      {C::SizeText, "サイズオーバー"},
      {C::Question, "question", MessageIcon::Question},
      {C::Message, "message", MessageIcon::Error},
      {C::Message, "failed", MessageIcon::Error, 0, 0, "/tmp/x.csv: No space left on device"},
  };
  // The caption is queued behind the message; it arrives on the next delivery.
  QTRY_COMPARE(window.Calls().size(), expected.size() + 1);
  auto calls = window.Calls();
  QCOMPARE(calls.back().text, std::string("データ作成"));
  calls.pop_back();
  QVERIFY(calls == expected);
}

void RunTest::DetachedHostReleasesAWaitingRun() {
  ScriptedHost window;
  window.AnswerNext(true);
  MarshallingRunHost host(window);
  std::atomic<int> asked{0};
  bool answer = true;
  std::thread worker([&] {
    asked = 1;
    answer = host.AskYesNo("never shown");
    host.ShowMessage("dropped", MessageIcon::Information);
  });
  while (asked.load() == 0) std::this_thread::yield();
  // No event is processed here, so the question is never delivered.
  host.Detach();
  worker.join();
  QVERIFY(!answer);
  QCoreApplication::processEvents();
  QVERIFY(window.Calls().empty());
}

QTEST_MAIN(RunTest)
#include "run_test.moc"
