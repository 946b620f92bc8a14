// The main window, the preview and the dialogs on the screen they are given (ctest runs
// this on small virtual screens at several scales): each lies inside the
// screen's available area, and every control can be scrolled into sight there.
#include <QDialog>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QtTest>

#include "ui/item_dialog/item_dialog.h"
#include "ui/output_options/output_options_dialog.h"
#include "ui/preview/preview_window.h"
#include "window_fixture.h"

using namespace rowsmith;
using namespace rowsmith::testing;

namespace {

QRect AvailableArea(const QWidget* window) {
  return window->screen()->availableGeometry();
}

QRect GlobalRect(const QWidget* widget) {
  return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

// Whether `shown` lies inside `view` on each axis where it is no larger, and
// fills it where it is larger (a list wider than a tiny screen scrolls to any
// part of it).
bool Covers(const QRect& view, const QRect& shown) {
  auto axis = [](int viewStart, int viewSize, int start, int size) {
    return size <= viewSize ? start >= viewStart && start + size <= viewStart + viewSize
                            : start <= viewStart && start + size >= viewStart + viewSize;
  };
  return axis(view.x(), view.width(), shown.x(), shown.width()) &&
         axis(view.y(), view.height(), shown.y(), shown.height());
}

// Scrolls each shown control of `content` into sight and checks that it lies
// inside the scroller's viewport and inside the available area.
void CheckEveryControlReachable(QScrollArea* scroller, QWidget* content) {
  const QRect area = AvailableArea(scroller->window());
  int checked = 0;
  for (QWidget* control : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // A frame only encloses controls; they are checked one by one.
    if (control->isHidden() || qobject_cast<QGroupBox*>(control)) continue;
    // A margin of one: Qt's scrolling stops one pixel short without it.
    scroller->ensureWidgetVisible(control, 1, 1);
    const QRect shown = GlobalRect(control);
    const QString name = control->accessibleName() + ' ' + control->objectName() + ' ' +
                         control->property("text").toString();
    const QRect view = GlobalRect(scroller->viewport());
    QVERIFY2(area.contains(view), qPrintable(name));
    QVERIFY2(Covers(view, shown), qPrintable(name));
    ++checked;
  }
  QVERIFY(checked > 0);
}

}  // namespace

class ScreenFitTest : public QObject {
  Q_OBJECT

 private slots:
  void MainWindowFitsAndEveryControlIsReachable();
  void PreviewFitsAndEveryControlIsReachable();
  void DialogsFitAndEveryControlIsReachable();
};

void ScreenFitTest::MainWindowFitsAndEveryControlIsReachable() {
  WindowFixture f;
  const QRect area = AvailableArea(f.window.get());
  QTRY_VERIFY2(area.contains(f.window->frameGeometry()),
               qPrintable(QStringLiteral("window %1,%2 %3x%4 in %5x%6")
                              .arg(f.window->frameGeometry().x())
                              .arg(f.window->frameGeometry().y())
                              .arg(f.window->frameGeometry().width())
                              .arg(f.window->frameGeometry().height())
                              .arg(area.width())
                              .arg(area.height())));
  QVERIFY(area.contains(GlobalRect(f.window->findChild<QMenuBar*>())));
  auto* scroller = f.window->findChild<QScrollArea*>(QStringLiteral("clientScroller"));
  QVERIFY(scroller);
  // Both modes, since each shows controls of its own.
  CheckEveryControlReachable(scroller, scroller->widget());
  f.Click(id::kFormatText);
  CheckEveryControlReachable(scroller, scroller->widget());
}

void ScreenFitTest::PreviewFitsAndEveryControlIsReachable() {
  WindowFixture f;
  f.window->OnPreview();
  auto* preview = f.window->findChild<PreviewWindow*>();
  QVERIFY(preview);
  QVERIFY(QTest::qWaitForWindowExposed(preview));
  QTRY_VERIFY(AvailableArea(preview).contains(preview->frameGeometry()));
  auto* scroller = preview->findChild<QScrollArea*>();
  QVERIFY(scroller);
  CheckEveryControlReachable(scroller, scroller->widget());
}

// 項目の詳細 and 出力オプション, sized to their content, take what the screen
// has and scroll the rest.
void ScreenFitTest::DialogsFitAndEveryControlIsReachable() {
  WindowFixture f;
  f.Click(id::kModeCsvOptions);
  f.AddItem(QStringLiteral("1"), 0);
  f.List()->selectRow(0);
  for (const bool itemDialog : {true, false}) {
    if (itemDialog) {
      f.window->OnEditItem();
    } else {
      f.window->OnOutputOptions();
    }
    QDialog* dialog = itemDialog ? static_cast<QDialog*>(f.ShownDialog<ItemDialog>())
                                 : f.ShownDialog<OutputOptionsDialog>();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTRY_VERIFY(AvailableArea(dialog).contains(dialog->frameGeometry()));
    auto* scroller = dialog->findChild<QScrollArea*>();
    QVERIFY(scroller);
    CheckEveryControlReachable(scroller, scroller->widget());
    dialog->reject();
  }
}

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
