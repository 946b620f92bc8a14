// rowsmith [SETTINGS_FILE], --help and --version: the parse, the window
// opening a file named on its command line exactly as its menu command opens
// a chosen one, and the built program answering without a display.
#include <sys/stat.h>

#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "rowsmith_version.h"
#include "ui/app/application.h"
#include "ui/app/window_command_line.h"
#include "ui/common/when_exposed.h"
#include "window_fixture.h"

using namespace rowsmith;
using namespace rowsmith::testing;

namespace {

using Args = std::vector<std::string_view>;

// Converts a UTF-8 test literal into the code page 932 bytes that a settings file holds,
// unwrapping the conversion's result directly.
std::string Cp932(std::string_view utf8) {
  return Utf8ToCp932(utf8).value();
}

// kBody starts with the record count 250 and output name 出力 and ends with a single item block. A
// file that opens leaves the window with records 250, output name 出力 and one list row, which is
// what the open test checks when `changes` is set.
const std::string kItemBlock = "1\r\n1\r\n" + Cp932("連番") + "\r\n(8,1,1)\r\n8\r\n1\r\n1\r\n";
const std::string kBody = "250\r\n3\r\n" + Cp932("出力") + "\r\n2\r\n" + kItemBlock;

// QVERIFY here returns only from this helper, so a failed open marks the test failed while the
// caller carries on.
void WriteFile(const QString& path, const std::string& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// What the user saw and what the window holds afterwards.
struct Outcome {
  // Each prompt's text and icon, in the order shown, so both routes can be compared one for one.
  std::vector<std::pair<std::string, MessageIcon>> prompts;
  Setup setup;
  int listRows = 0;
};

enum class Route { Menu, CommandLine };

// A window with a set-up of its own, then `path` opened by either route.
Outcome OpenThrough(Route route, const QString& path, const std::deque<bool>& answers) {
  // Record count 77 and output name "before" differ from the file's 250 and 出力, so a window that
  // kept its own set-up can be told from one that took the file.
  WindowFixture f;
  f.Type(id::kRecordCount, QStringLiteral("77"));
  f.Type(id::kOutputName, QStringLiteral("before"));
  // Scripted answers to the yes/no question that a file without a header raises; cases that never
  // ask leave them unused.
  f.prompt.answers = answers;
  if (route == Route::Menu) {
    // The menu route takes its path from the scripted file dialog; the command-line route is
    // handed it directly.
    f.prompt.files.push_back(path.toStdString());
    f.window->MenuCommand(id::kMenuOpenSettings)->trigger();
  } else {
    f.window->OpenSettingsFrom(path.toStdString());
  }
  Outcome outcome;
  for (const PromptEvent& event : f.prompt.events)
    outcome.prompts.emplace_back(event.text, event.icon);
  // The snapshot is compared whole with ==, so any field that differs between the routes fails the
  // test.
  outcome.setup = f.window->TakeSnapshot();
  outcome.listRows = f.List()->rowCount();
  return outcome;
}

// The built program with no display at all.
QProcessEnvironment WithoutDisplay() {
  // With every display variable removed, the program can only answer if it handles --help and
  // --version before it needs a platform.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  return env;
}

struct Finished {
  int exitCode = -1;
  QString out;
  QString err;
};

Finished RunWindowProgram(const QStringList& args, const QProcessEnvironment& env) {
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(ROWSMITH_WINDOW), args);
  Finished finished;
  // Waits up to 30 seconds. On a timeout the process is killed and exitCode stays -1 with empty
  // output, so a hung program fails the exit-code check instead of stalling the suite.
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished();
    return finished;
  }
  // A crash also reports -1, because exitCode() is only meaningful after a normal exit.
  finished.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  finished.out = QString::fromUtf8(process.readAllStandardOutput());
  finished.err = QString::fromUtf8(process.readAllStandardError());
  return finished;
}

}  // namespace

// Both types must be registered as metatypes before QTest can use them as data columns.
Q_DECLARE_METATYPE(Args)
Q_DECLARE_METATYPE(std::optional<std::string>)

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void Parses_data();
  void Parses();
  void OpensAFileAsTheMenuCommandDoes_data();
  void OpensAFileAsTheMenuCommandDoes();
  void ApplicationOpensItsFileOverTheShownWindow_data();
  void ApplicationOpensItsFileOverTheShownWindow();
  void WorkWaitsUntilTheWindowIsExposed();
  void HelpAndVersionNeedNoDisplay();
  void UsageErrorsEndWithStatusTwo();
};

void CommandLineTest::Parses_data() {
  QTest::addColumn<Args>("args");
  QTest::addColumn<bool>("help");
  QTest::addColumn<bool>("version");
  QTest::addColumn<std::optional<std::string>>("file");
  QTest::addColumn<QString>("error");
  const std::optional<std::string> none;
  QTest::newRow("nothing") << Args{} << false << false << none << QString();
  QTest::newRow("a file") << Args{"set.ini"} << false << false
                          << std::optional<std::string>("set.ini") << QString();
  QTest::newRow("help") << Args{"--help"} << true << false << none << QString();
  QTest::newRow("version") << Args{"--version"} << false << true << none << QString();
  // Found before QApplication takes its options out, so they meet other words.
  QTest::newRow("help after Qt's options") << Args{"-platform", "offscreen", "--help"} << true
                                           << false << std::optional<std::string>("offscreen")
                                           << QStringLiteral("unrecognized option '-platform'");
  // With two file names the first is kept as settingsFile while error is set, so the caller still
  // learns which file came first.
  QTest::newRow("two files") << Args{"a.ini", "b.ini"} << false << false
                             << std::optional<std::string>("a.ini")
                             << QStringLiteral("more than one settings file given");
  QTest::newRow("unknown option") << Args{"--yes", "a.ini"} << false << false
                                  << std::optional<std::string>("a.ini")
                                  << QStringLiteral("unrecognized option '--yes'");
  // After "--", "--help" is a file name, so help stays false.
  QTest::newRow("-- ends the options") << Args{"--", "--help"} << false << false
                                       << std::optional<std::string>("--help") << QString();
  QTest::newRow("a lone dash is a name")
      << Args{"-"} << false << false << std::optional<std::string>("-") << QString();
}

// Checks every field of the parse; an empty error string means the arguments were accepted.
void CommandLineTest::Parses() {
  QFETCH(Args, args);
  QFETCH(bool, help);
  QFETCH(bool, version);
  QFETCH(std::optional<std::string>, file);
  QFETCH(QString, error);
  const WindowCommandLine parsed = ParseWindowCommandLine(args);
  QCOMPARE(parsed.help, help);
  QCOMPARE(parsed.version, version);
  QCOMPARE(parsed.settingsFile, file);
  QCOMPARE(QString::fromStdString(parsed.error), error);
}

// An empty name makes the path the temporary folder itself, which opening must refuse like a
// missing file.
void CommandLineTest::OpensAFileAsTheMenuCommandDoes_data() {
  QTest::addColumn<QString>("name");  // in a temporary folder; empty: the folder itself
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<bool>("yes");
  QTest::addColumn<bool>("changes");
  auto bytes = [](const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); };
  QTest::newRow("current format") << "a.ini" << bytes("[ROWSMITH_DEFINE_FILE2]\r\n" + kBody)
                                  << false << true;
  // The previous format's header FILE1 is still accepted, giving the same result as FILE2.
  QTest::newRow("previous format")
      << "a.ini" << bytes("[ROWSMITH_DEFINE_FILE1]\r\n" + kBody) << false << true;
  // Without a header the user is asked first; only Yes loads the body.
  QTest::newRow("no header, Yes") << "a.ini" << bytes(kBody) << true << true;
  QTest::newRow("no header, No") << "a.ini" << bytes(kBody) << false << false;
  // A 300-character line under a valid header makes the whole file refused.
  QTest::newRow("line too long") << "a.ini"
                                 << bytes("[ROWSMITH_DEFINE_FILE2]\r\n250\r\n3\r\n" +
                                          std::string(300, 'x') + "\r\n")
                                 << false << false;
  QTest::newRow("missing file") << "missing.ini" << QByteArray() << false << false;
  QTest::newRow("a folder") << "" << QByteArray() << false << false;
}

// Each case opens the same path in two fresh windows, one per route. The two must show the same
// prompts and end with the same set-up and list rows.
void CommandLineTest::OpensAFileAsTheMenuCommandDoes() {
  QFETCH(QString, name);
  QFETCH(QByteArray, bytes);
  QFETCH(bool, yes);
  QFETCH(bool, changes);
  QTemporaryDir dir;
  const QString path = name.isEmpty() ? dir.path() : dir.filePath(name);
  // Cases with no bytes write nothing, so the path is either missing or the folder.
  if (!bytes.isEmpty()) WriteFile(path, bytes.toStdString());

  const Outcome menu = OpenThrough(Route::Menu, path, {yes});
  const Outcome commandLine = OpenThrough(Route::CommandLine, path, {yes});
  // Every case, including a successful open, shows at least one message, so empty prompt lists
  // cannot pass by matching each other.
  QVERIFY(!commandLine.prompts.empty());
  QCOMPARE(commandLine.prompts, menu.prompts);
  QCOMPARE(commandLine.setup, menu.setup);
  QCOMPARE(commandLine.listRows, menu.listRows);
  // Refused or declined: the window keeps its own set-up.
  QCOMPARE(commandLine.setup.recordCountText, std::string(changes ? "250" : "77"));
  QCOMPARE(commandLine.setup.outputNameText, changes ? Cp932("出力") : std::string("before"));
  QCOMPARE(commandLine.listRows, changes ? 1 : 0);
}

void CommandLineTest::ApplicationOpensItsFileOverTheShownWindow_data() {
  QTest::addColumn<bool>("fifo");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("records");  // in the window under the message
  QTest::newRow("a settings file") << false << U("設定内容を開きました。") << U("250");
  // A FIFO without a writer is refused at once: the window neither freezes
  // nor waits. Should the open block, the suite's time limit ends the test.
  QTest::newRow("a FIFO") << true << U("設定ファイルが開けません。") << U("1");  // as it starts
}

// Starts the real application on the path. A 20 ms watcher waits for the modal message box,
// records the window's state underneath it, then closes the window and accepts the box, which ends
// the start-up.
void CommandLineTest::ApplicationOpensItsFileOverTheShownWindow() {
  QFETCH(bool, fifo);
  QFETCH(QString, message);
  QFETCH(QString, records);
  QTemporaryDir dir;
  const QString path = dir.filePath("start.ini");
  if (fifo) {
    // A FIFO with no writer; opening it for reading could block, which is why the row expects a
    // prompt refusal instead.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  } else {
    WriteFile(path, "[ROWSMITH_DEFINE_FILE2]\r\n" + kBody);
  }

  QString shown;
  QString recordsWhenShown;
  bool windowWasVisible = false;
  bool windowWasExposed = false;
  bool boxOverWindow = false;
  QTimer watcher;
  connect(&watcher, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    watcher.stop();
    shown = box->text();
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* window = qobject_cast<CROWSMITHDlg*>(top);
      if (!window) continue;
      windowWasVisible = window->isVisible();
      windowWasExposed = window->windowHandle()->isExposed();
      // The box counts as over the window only if the window is its parent and the box's centre
      // lies inside the window's frame.
      boxOverWindow = box->parentWidget() == window &&
                      window->frameGeometry().contains(box->frameGeometry().center());
      recordsWhenShown = qobject_cast<QLineEdit*>(window->Control(id::kRecordCount))->text();
      // The close is queued, so it runs after the box is accepted and its own event loop has
      // returned.
      QTimer::singleShot(0, window, &QWidget::close);
    }
    box->accept();
  });
  watcher.start(20);
  QTimer guard;  // never hang the suite
  guard.setSingleShot(true);
  // If no box ever appears, this ends the event loop with 99 after 20 seconds, so the suite cannot
  // hang.
  connect(&guard, &QTimer::timeout, [] { QApplication::exit(99); });
  guard.start(20000);

  // Runs until the queued close ends the window.
  QCOMPARE(CROWSMITHApp(path.toStdString()).InitInstance(), 0);
  QCOMPARE(shown, message);
  QVERIFY(windowWasVisible);
  QVERIFY(windowWasExposed);
  QVERIFY(boxOverWindow);
  QCOMPARE(recordsWhenShown, records);
}

// The start-up waits for the window to be on the screen before it opens the
// file, whose message box is then centred over it.
void CommandLineTest::WorkWaitsUntilTheWindowIsExposed() {
  // WhenExposed must not run while the window is hidden. It runs once on the first exposure and
  // not again when the window is shown a second time.
  QWidget window;
  int runs = 0;
  bool exposedWhenRun = false;
  WhenExposed(&window, [&] {
    ++runs;
    exposedWhenRun = window.windowHandle()->isExposed();
  });
  QCoreApplication::processEvents();
  QCOMPARE(runs, 0);
  window.show();
  QTRY_COMPARE(runs, 1);
  QVERIFY(exposedWhenRun);
  window.hide();
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  QCOMPARE(runs, 1);
  // A window already on the screen runs it from the event loop.
  WhenExposed(&window, [&] { ++runs; });
  QCOMPARE(runs, 1);
  QTRY_COMPARE(runs, 2);
}

// Help must go to standard output, start with the usage line and leave standard error empty;
// version's first line carries the program names and kVersion.
void CommandLineTest::HelpAndVersionNeedNoDisplay() {
  const Finished help = RunWindowProgram({QStringLiteral("--help")}, WithoutDisplay());
  QCOMPARE(help.exitCode, 0);
  QVERIFY2(help.out.startsWith(QStringLiteral("Usage: rowsmith [OPTION]... [SETTINGS_FILE]\n")),
           qPrintable(help.out));
  QCOMPARE(help.err, QString());

  const Finished version = RunWindowProgram({QStringLiteral("--version")}, WithoutDisplay());
  QCOMPARE(version.exitCode, 0);
  QCOMPARE(version.out.section(QLatin1Char('\n'), 0, 0),
           U("rowsmith (ロウスミス) ") + QString::fromLatin1(kVersion));
  QCOMPARE(version.err, QString());
}

void CommandLineTest::UsageErrorsEndWithStatusTwo() {
  // Offscreen lets the program start a platform if it gets that far, so a nonzero status comes
  // from the usage check itself.
  QProcessEnvironment offscreen = WithoutDisplay();
  offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  struct Case {
    QStringList args;
    QString error;
  };
  const std::vector<Case> cases = {
      {{QStringLiteral("a.ini"), QStringLiteral("b.ini")},
       QStringLiteral("rowsmith: more than one settings file given\n")},
      {{QStringLiteral("--bogus")}, QStringLiteral("rowsmith: unrecognized option '--bogus'\n")},
  };
  for (const Case& c : cases) {
    const Finished finished = RunWindowProgram(c.args, offscreen);
    QCOMPARE(finished.exitCode, 2);
    // contains rather than equality, so other lines on standard error do not fail the case.
    QVERIFY2(finished.err.contains(c.error), qPrintable(finished.err));
    QCOMPARE(finished.out, QString());
  }
}

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
