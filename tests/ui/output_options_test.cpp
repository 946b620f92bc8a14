// 出力オプション: opened from the 編集 menu with the set-up's seed, OK storing
// it (the preview follows), キャンセル and Esc changing nothing, and a seed that
// cannot be one keeping OK disabled with the problem told.
#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "ui/common/problem_line.h"
#include "ui/output_options/output_options_dialog.h"
#include "ui/preview/preview_window.h"
#include "window_fixture.h"

using namespace rowsmith;
using namespace rowsmith::testing;

namespace {

const QString kSeedProblem = U("乱数の種：0から18446744073709551615までの整数にして下さい。");

struct OptionsFixture : WindowFixture {
  // Opens the dialog from the menu, shown and active, the seed box focused.
  OutputOptionsDialog* Open() const {
    window->MenuCommand(id::kMenuOutputOptions)->trigger();
    OutputOptionsDialog* dialog = ShownDialog<OutputOptionsDialog>();
    if (dialog) Activate(dialog);
    return dialog;
  }
  uint64_t Seed() const { return window->TakeSnapshot().options.seed; }
  // Stores a seed through the dialog.
  void StoreSeed(const QString& seed) const {
    QVERIFY(Open());
    Retype(seed);
    Press(Qt::Key_Return);
    QVERIFY(!ShownDialog<OutputOptionsDialog>());
  }
};

QPushButton* Ok(OutputOptionsDialog* dialog) {
  return dialog->Buttons()->button(QDialogButtonBox::Ok);
}

}  // namespace

class OutputOptionsTest : public QObject {
  Q_OBJECT

 private slots:
  void OpensWithTheSeedExplainedAndNamed();
  void OkStoresTheSeedAndThePreviewFollows();
  void CancelChangesNothing_data();
  void CancelChangesNothing();
  void WrongSeedKeepsOkDisabledAndIsTold_data();
  void WrongSeedKeepsOkDisabledAndIsTold();
  void SeedBoxTakesTypedDigitsOnly();
  void ClearResetsTheSeed();
};

void OutputOptionsTest::OpensWithTheSeedExplainedAndNamed() {
  OptionsFixture f;
  OutputOptionsDialog* dialog = f.Open();
  QVERIFY(dialog);
  QVERIFY(dialog->isModal());
  QCOMPARE(dialog->windowTitle(), U("出力オプション"));
  QLineEdit* seed = dialog->Boxes().at(0);
  QCOMPARE(QApplication::focusWidget(), seed);
  QCOMPARE(seed->text(), QStringLiteral("0"));
  QCOMPARE(seed->accessibleName(), U("乱数の種"));
  const QString explanation = U("同じ種からは同じファイルができます（0〜18446744073709551615）。");
  QCOMPARE(seed->accessibleDescription(), explanation);
  QStringList labels;
  for (const QLabel* label : dialog->findChildren<QLabel*>()) {
    labels.append(label->text());
    if (label->text() == U("乱数の種")) QCOMPARE(label->buddy(), seed);
  }
  QVERIFY(labels.contains(U("乱数の種")));
  QVERIFY(labels.contains(explanation));
  QVERIFY(Ok(dialog)->isEnabled());
}

void OutputOptionsTest::OkStoresTheSeedAndThePreviewFollows() {
  OptionsFixture f;
  f.window->MenuCommand(id::kMenuPreview)->trigger();
  PreviewWindow* preview = f.window->findChild<PreviewWindow*>();
  QVERIFY(preview && QTest::qWaitForWindowExposed(preview));
  QSignalSpy refreshed(preview, &PreviewWindow::Refreshed);
  QTRY_VERIFY(refreshed.count() >= 1);  // its first records
  refreshed.clear();
  QSignalSpy changed(f.window.get(), &CROWSMITHDlg::SetupChanged);

  f.StoreSeed("18446744073709551615");
  QCOMPARE(f.Seed(), UINT64_C(18446744073709551615));
  QCOMPARE(changed.count(), 1);
  QTRY_COMPARE(refreshed.count(), 1);
  // Shown again, the dialog starts from what was stored.
  OutputOptionsDialog* again = f.Open();
  QVERIFY(again);
  QCOMPARE(again->Boxes().at(0)->text(), QStringLiteral("18446744073709551615"));
}

void OutputOptionsTest::CancelChangesNothing_data() {
  QTest::addColumn<bool>("byEsc");
  QTest::newRow("Esc") << true;
  QTest::newRow("キャンセル") << false;
}

void OutputOptionsTest::CancelChangesNothing() {
  QFETCH(bool, byEsc);
  OptionsFixture f;
  f.StoreSeed("42");
  f.Activate(f.window.get());
  QSignalSpy changed(f.window.get(), &CROWSMITHDlg::SetupChanged);
  OutputOptionsDialog* dialog = f.Open();
  QVERIFY(dialog);
  f.Retype("7");
  if (byEsc) {
    f.Press(Qt::Key_Escape);
  } else {
    QTest::mouseClick(dialog->Buttons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
  }
  QVERIFY(!f.ShownDialog<OutputOptionsDialog>());
  QCOMPARE(f.Seed(), uint64_t{42});
  QCOMPARE(changed.count(), 0);
}

void OutputOptionsTest::WrongSeedKeepsOkDisabledAndIsTold_data() {
  QTest::addColumn<QString>("seed");
  QTest::newRow("empty") << "";
  QTest::newRow("one past the largest") << "18446744073709551616";
  QTest::newRow("far too large") << "99999999999999999999";
}

void OutputOptionsTest::WrongSeedKeepsOkDisabledAndIsTold() {
  QFETCH(QString, seed);
  OptionsFixture f;
  OutputOptionsDialog* dialog = f.Open();
  QVERIFY(dialog);
  f.Retype(seed);
  QCOMPARE(dialog->Problem()->text(), kSeedProblem);
  QVERIFY(!Ok(dialog)->isEnabled());
  f.Press(Qt::Key_Return);
  QVERIFY(dialog->isVisible());
  f.Retype("1");
  QCOMPARE(dialog->Problem()->text(), QString());
  f.Press(Qt::Key_Return);
  QVERIFY(!dialog->isVisible());
  QCOMPARE(f.Seed(), uint64_t{1});
}

void OutputOptionsTest::SeedBoxTakesTypedDigitsOnly() {
  OptionsFixture f;
  QVERIFY(f.Open());
  f.Retype("1-2 a3+");
  QCOMPARE(QApplication::focusWidget()->property("text").toString(), QStringLiteral("123"));
  f.Retype("123456789012345678901");  // 21 digits: the box holds 20
  f.Press(Qt::Key_Return);
  QCOMPARE(f.Seed(), UINT64_C(12345678901234567890));
}

void OutputOptionsTest::ClearResetsTheSeed() {
  OptionsFixture f;
  f.StoreSeed("9");
  f.Click(id::kClear);
  QCOMPARE(f.Seed(), uint64_t{0});
  OutputOptionsDialog* dialog = f.Open();
  QVERIFY(dialog);
  QCOMPARE(dialog->Boxes().at(0)->text(), QStringLiteral("0"));
}

QTEST_MAIN(OutputOptionsTest)
#include "output_options_test.moc"
