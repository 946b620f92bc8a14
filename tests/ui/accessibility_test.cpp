// What assistive technology meets: the main window as a named frame, and the
// count boxes, whose change handling runs once for every change of their text,
// whoever makes it.
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QtTest>
#include <functional>

#include "window_fixture.h"

using namespace rowsmith;
using namespace rowsmith::testing;

namespace {

const std::string kSizeOver = "ファイルサイズは1TB以下に設定して下さい。";

QAccessibleInterface* Accessible(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget);
}

// The ways a box's text changes.
enum class Way { Typing, Pasting, AccessibleValue, AccessibleReplace, AccessibleInsert };

void ChangeText(WindowFixture& f, int id, Way way, const QString& text) {
  QLineEdit* box = f.Edit(id);
  switch (way) {
    case Way::Typing:
      f.Type(id, text);
      return;
    case Way::Pasting:
      f.Paste(id, text);
      return;
    case Way::AccessibleValue:
      Accessible(box)->setText(QAccessible::Value, text);
      return;
    case Way::AccessibleReplace:
      Accessible(box)->editableTextInterface()->replaceText(0, int(box->text().size()), text);
      return;
    case Way::AccessibleInsert:
      Accessible(box)->editableTextInterface()->deleteText(0, int(box->text().size()));
      Accessible(box)->editableTextInterface()->insertText(0, text);
      return;
  }
}

int Count(const std::vector<std::string>& texts, const std::string& text) {
  return int(std::count(texts.begin(), texts.end(), text));
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void MainWindowIsANamedFrame();
  void CountChangesRunTheirHandlingOnce_data();
  void CountChangesRunTheirHandlingOnce();
  void SettingTheSameCountTextAgainStillRunsIt();
};

void AccessibilityTest::MainWindowIsANamedFrame() {
  WindowFixture f;
  QAccessibleInterface* window = Accessible(f.window.get());
  QVERIFY(window);
  // AT-SPI reports QAccessible::Window as "frame".
  QCOMPARE(window->role(), QAccessible::Window);
  QCOMPARE(window->text(QAccessible::Name), U("ロウスミス"));
}

void AccessibilityTest::CountChangesRunTheirHandlingOnce_data() {
  QTest::addColumn<int>("way");
  QTest::newRow("typing") << int(Way::Typing);
  QTest::newRow("pasting") << int(Way::Pasting);
  QTest::newRow("accessible value") << int(Way::AccessibleValue);
  QTest::newRow("accessible replace") << int(Way::AccessibleReplace);
  QTest::newRow("accessible delete and insert") << int(Way::AccessibleInsert);
}

// The one-terabyte warning shows once per run of the handling, so counting it
// counts the runs; the item-number list and the estimate show they were not stale.
void AccessibilityTest::CountChangesRunTheirHandlingOnce() {
  QFETCH(int, way);
  WindowFixture f;

  // Record count: 1,600,000,000 records of 39 items reach the limit exactly.
  f.Type(id::kItemCount, QStringLiteral("39"));
  f.prompt.events.clear();
  ChangeText(f, id::kRecordCount, Way(way), QStringLiteral("1600000000"));
  QCOMPARE(f.window->Settings().nRecordCount(), int64_t{1600000000});
  QCOMPARE(Count(f.prompt.Texts(), kSizeOver), 1);
  QCOMPARE(f.Text(id::kSizeEstimate), U("サイズオーバー"));

  // Item count: back under the limit with 20 items, then the list follows.
  f.prompt.events.clear();
  ChangeText(f, id::kItemCount, Way(way), QStringLiteral("20"));
  QCOMPARE(f.window->Settings().nItemCount(), int64_t{20});
  QCOMPARE(f.Combo(id::kItemNo)->count(), 20);
  QCOMPARE(f.Combo(id::kItemNo)->currentText(), QStringLiteral("1"));
  QCOMPARE(f.Text(id::kSizeEstimate), U("513 G 600 M 000 K 000 B"));
  QVERIFY(f.prompt.events.empty());

  // And over it again through the item count: one warning.
  ChangeText(f, id::kItemCount, Way(way), QStringLiteral("40"));
  QCOMPARE(Count(f.prompt.Texts(), kSizeOver), 1);
  QCOMPARE(f.Combo(id::kItemNo)->count(), 40);
}

void AccessibilityTest::SettingTheSameCountTextAgainStillRunsIt() {
  WindowFixture f;
  f.Click(id::kModeCsvOptions);
  f.AddItem(QStringLiteral("1"), 2);
  QCOMPARE(f.Combo(id::kItemNo)->currentIndex(), -1);  // no item 2 to propose
  // Clear sets the item count to "1", the text it already holds; the list is
  // still rebuilt, so "1" is proposed again.
  f.Click(id::kClear);
  QCOMPARE(f.Combo(id::kItemNo)->count(), 1);
  QCOMPARE(f.Combo(id::kItemNo)->currentText(), QStringLiteral("1"));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
