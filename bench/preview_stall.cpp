// The longest stall of the window's thread while a user types into the record
// count with the preview open: a 1 ms heartbeat timer notes every gap between
// its beats while key presses arrive at typing speed and the preview refreshes.
// Usage: rowsmith-preview-stall [SECONDS]  (run on a display or under xvfb-run)
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ui/main_dialog/control_ids.h"
#include "ui/main_dialog/main_dialog.h"
#include "ui/preview/preview_window.h"

using namespace rowsmith;

namespace {

// Times every event the window's thread handles: wall time, and the thread's own
// CPU time, which leaves out the time other processes of a busy machine take.
class TimedApplication final : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    if (depth_++ > 0) return Dispatch(receiver, event);
    const qint64 wallStart = wall_.nsecsElapsed();
    const double cpuStart = ThreadCpuMs();
    const bool handled = Dispatch(receiver, event);
    const double cpu = ThreadCpuMs() - cpuStart;
    const double wallMs = static_cast<double>(wall_.nsecsElapsed() - wallStart) / 1e6;
    if (measuring && cpu > longestCpu) {
      longestCpu = cpu;
      longestWall = wallMs;
      longestType = event->type();
    }
    return handled;
  }

  bool measuring = false;
  double longestCpu = 0;
  double longestWall = 0;
  int longestType = 0;

 private:
  bool Dispatch(QObject* receiver, QEvent* event) {
    const bool handled = QApplication::notify(receiver, event);
    --depth_;
    return handled;
  }
  static double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
  }

  int depth_ = 0;
  QElapsedTimer wall_ = [] {
    QElapsedTimer timer;
    timer.start();
    return timer;
  }();
};

struct Case {
  const char* name;
  int formatButton;
  int modeButton;
  const char* items;
};

// Wide records, the most a preview shows.
constexpr Case kCases[] = {
    {"CSV, 200 columns", id::kFormatCsv, id::kModeCsvEasy, "200"},
    {"text random, 2000 bytes a line", id::kFormatText, id::kModeTextRandom, "2000"},
};

void Wait(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
  TimedApplication app(argc, argv);
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  QTemporaryDir home;
  CROWSMITHDlg window(DriveMap(home.path().toStdString()));
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;

  for (const Case& c : kCases) {
    qobject_cast<QAbstractButton*>(window.Control(c.formatButton))->click();
    qobject_cast<QAbstractButton*>(window.Control(c.modeButton))->click();
    auto* items = qobject_cast<QLineEdit*>(window.Control(id::kItemCount));
    items->setText(c.items);
    window.OnItemCountChange();
    window.OnPreview();
    auto* preview = window.findChild<PreviewWindow*>();
    preview->CountBox()->setValue(static_cast<int>(kMaxPreviewRecords));
    int refreshes = 0;
    QObject::connect(preview, &PreviewWindow::Refreshed, [&refreshes] { ++refreshes; });
    Wait(1000);
    window.activateWindow();
    auto* records = qobject_cast<QLineEdit*>(window.Control(id::kRecordCount));
    records->setFocus();
    refreshes = 0;

    std::vector<double> gaps;
    QElapsedTimer clock;
    clock.start();
    qint64 lastBeat = clock.nsecsElapsed();
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
      const qint64 now = clock.nsecsElapsed();
      gaps.push_back(static_cast<double>(now - lastBeat) / 1e6);
      lastBeat = now;
    });
    heartbeat.start(1);
    app.longestCpu = app.longestWall = 0;
    app.measuring = true;

    // A key every 60 ms: select all and type a count, over and over.
    const QString counts[] = {"1000", "25", "999999", "7", "100000"};
    int keys = 0;
    for (int round = 0; clock.elapsed() < seconds * 1000; ++round) {
      records->selectAll();
      for (QChar digit : counts[round % 5]) {
        QTest::keyClick(records, digit.toLatin1());
        ++keys;
        Wait(60);
      }
    }
    Wait(500);
    heartbeat.stop();
    app.measuring = false;

    std::sort(gaps.begin(), gaps.end());
    const double longest = gaps.empty() ? 0 : gaps.back();
    const double p99 = gaps.empty() ? 0 : gaps[gaps.size() * 99 / 100];
    std::printf(
        "%-32s keys %4d  refreshes %4d  longest gap between 1 ms beats %6.1f ms (99th "
        "percentile %5.1f ms)  longest event %5.1f ms CPU, %5.1f ms wall (type %d)\n",
        c.name, keys, refreshes, longest, p99, app.longestCpu, app.longestWall, app.longestType);
    preview->close();
  }
  return 0;
}
