// "項目の詳細" by itself: a labelled box per field in Tab order, values checked
// as they are typed with the problem in words and OK disabled, Enter and Esc,
// check boxes and drop-downs by keys, and what the boxes admit.
#include "ui/item_dialog/item_dialog.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "model/gen_type.h"
#include "model/item_params.h"
#include "ui/common/problem_line.h"
#include "window_fixture.h"

using namespace rowsmith;
using namespace rowsmith::testing;

namespace {

// A shown, active dialog for a new item 3 of `code`, its first box focused,
// for a file of `genType` written with `options`.
struct DialogFixture {
  // The dialog is built in the initializer list from a new item numbered 3, with no parent window.
  // With the defaults, genType is quoted CSV and the output options are default-constructed, so
  // only the CSV-warning test passes other values.
  explicit DialogFixture(int32_t code, int genType = GEN_CSV_QUOTED,
                         const OutputOptions& options = {})
      : dialog(ItemForm::ForNewItem(3, code), genType, options, nullptr) {
    dialog.show();
    // The tests press keys without naming a target, so the dialog must be the active window before
    // any of them type.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
  }
  // The button is looked up in the button box on each call, so its enabled state is read live
  // after every keystroke.
  QPushButton* Ok() const { return dialog.Buttons()->button(QDialogButtonBox::Ok); }
  // An empty string means the dialog sees no problem; the tests compare against QString() for
  // that.
  QString Problem() const { return dialog.Problem()->text(); }
  // Tabs `count` times from the first box.
  static void TabOn(int count) {
    // Static because it only sends Tab to whatever has focus; the count is taken from the first
    // box, so callers work out where they land from the names list.
    for (int i = 0; i < count; ++i) WindowFixture::Press(Qt::Key_Tab);
  }
  QString Params() const {
    // The item's parameters are formatted as a CP932 parameter line, then turned into UTF-8 so
    // they compare with QString literals such as "min=-20;max=20". Fields left at their defaults
    // do not appear, so an untouched form gives an empty string.
    return QString::fromStdString(Cp932ToUtf8Lossy(FormatParamLine(dialog.Item().params)));
  }

  // The only member. The constructor body runs after it is built, so show() acts on a complete
  // dialog.
  ItemDialog dialog;
};

// What a screen reader says for a widget: its accessible name, or the text it shows.
QString NameOf(QWidget* widget) {
  // A name set explicitly wins. Otherwise Qt's accessibility layer is asked, which reports a
  // button's text or the text of a label whose buddy the widget is.
  if (!widget->accessibleName().isEmpty()) return widget->accessibleName();
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

}  // namespace

// Each private slot is one test; a slot ending in _data supplies the rows that the slot of the
// same name fetches with QFETCH.
class ItemDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void BoxesAreLabelledAndWalkedTopToBottom_data();
  void BoxesAreLabelledAndWalkedTopToBottom();
  void WrongValuesKeepOkDisabledAndAreTold_data();
  void WrongValuesKeepOkDisabledAndAreTold();
  void EnterIsOkEscCancels();
  void CheckBoxesAndDropDownsByKeys();
  void TheBlankFormIsSaidInJapanese();
  void CharactersShiftJisCannotHoldAreRefusedWhereTyped();
  void TheBoxAtFaultTellsAScreenReaderWhy();
  void ANumberWiderThanItsWidthIsToldAtTheWidth();
  void TextsACsvCannotHoldAreWarnedOfWithoutBlocking_data();
  void TextsACsvCannotHoldAreWarnedOfWithoutBlocking();
};

void ItemDialogTest::BoxesAreLabelledAndWalkedTopToBottom_data() {
  QTest::addColumn<int>("code");
  QTest::addColumn<QStringList>("names");  // in Tab order, from the first box
  // These are the fields every type shares, followed by the two buttons in the order Tab reaches
  // them.
  const QStringList common{
      "空欄の割合（%）", "空欄の書き方", "列名",      "バイト幅（固定長テキスト）", "寄せ",
      "埋め文字",        "OK",           "キャンセル"};
  QTest::newRow("整数") << 18
                        << QStringList{"最小値", "最大値", "桁数（0埋め、0は埋めない）",
                                       "重複させない"} +
                               common;
  QTest::newRow("日付（範囲）") << 20
                                << QStringList{"開始日", "終了日", "書式", "重複させない"} + common;
  // OK is disabled, and passed over, until there are choices.
  QTest::newRow("選択肢") << 22
                          << QStringList{"選択肢（|区切り）",
                                         "重み（|区切り）",
                                         "空欄の割合（%）",
                                         "空欄の書き方",
                                         "列名",
                                         "バイト幅（固定長テキスト）",
                                         "寄せ",
                                         "埋め文字",
                                         "キャンセル"};
  // These are eight kind check boxes, the length range and its unit, then the problem-character
  // mixing fields, before the shared fields.
  QTest::newRow("ランダム文字列") << 23
                                  << QStringList{"ひらがな",      "カタカナ",
                                                 "半角カナ",      "漢字",
                                                 "英数字",        "数字",
                                                 "英大文字",      "英小文字",
                                                 "最小の長さ",    "最大の長さ",
                                                 "長さの単位",    "問題文字を混ぜる割合（%）",
                                                 "混ぜる問題文字"} +
                                         common;
}

void ItemDialogTest::BoxesAreLabelledAndWalkedTopToBottom() {
  QFETCH(int, code);
  QFETCH(QStringList, names);
  DialogFixture f(code);
  QCOMPARE(f.dialog.windowTitle(), U("項目の詳細"));
  QStringList walked;
  // Starting at 0 lets the first widget pass whatever its height.
  int lastMiddle = 0;
  for (qsizetype i = 0; i < names.size(); ++i) {
    QWidget* focus = QApplication::focusWidget();
    walked.append(NameOf(focus));
    // Down the dialog, or along one row of check boxes or buttons.
    const int middle = focus->mapTo(&f.dialog, focus->rect().center()).y();
    // A slack of 2 pixels lets widgets on one row pass when their centres differ slightly. On
    // failure, the name reached so far is reported.
    QVERIFY2(middle >= lastMiddle - 2, qPrintable(walked.back()));
    lastMiddle = middle;
    // Tab is pressed after every name is read, so exactly names.size() stops are checked, and
    // anything beyond them is not.
    WindowFixture::Press(Qt::Key_Tab);
  }
  QCOMPARE(walked, names);
  // Every box beside a label is that label's buddy, so the label names it.
  for (const FieldEditor& editor : f.dialog.Editors()) {
    // Editors without a label are skipped; only labelled boxes must be buddies.
    if (!editor.label) continue;
    QCOMPARE(editor.label->buddy(), editor.control);
    // This confirms the buddy link is what gives the box its spoken name.
    QCOMPARE(NameOf(editor.control), editor.label->text());
  }
}

void ItemDialogTest::WrongValuesKeepOkDisabledAndAreTold_data() {
  QTest::addColumn<int>("code");
  // 0 means the first box itself.
  QTest::addColumn<int>("tabs");  // from the first box to the one typed in
  QTest::addColumn<QString>("wrong");
  QTest::addColumn<QString>("problem");
  QTest::addColumn<QString>("right");
  // An empty min box is not an integer, and "7" is a valid min against the default max.
  QTest::newRow("empty number") << 18 << 0 << ""
                                << "項目番号3（整数）の「最小値（min）」：整数ではありません。"
                                << "7";
  // 100001 is refused while 100000 is accepted, so the default max for code 18 is exactly 100000.
  QTest::newRow("min above max")
      << 18 << 0 << "100001"
      << "項目番号3（整数）の「最小値（min）」：「最大値（max）」より大きくなっています。"
      << "100000";
  // One Tab moves from 開始日 to 終了日; month 13 makes the date invalid.
  QTest::newRow("not a date")
      << 20 << 1 << "2030-13-01"
      << "項目番号3（日付（範囲））の「終了日（to）」：日付（YYYY-MM-DD）ではありません。"
      << "2030-12-01";
  // Three Tabs from the first box of code 19 reach the blank percentage. 100.5 is above the 0 to
  // 100 range, and 100 itself is allowed. The string is split only for line length.
  QTest::newRow("percent") << 19 << 3 << "100.5"
                           << "項目番号3（小数）の「空欄の割合（%"
                              "）（blank）」：0から100まで（小数点以下2桁まで）の数値にして下さい。"
                           << "100";
}

void ItemDialogTest::WrongValuesKeepOkDisabledAndAreTold() {
  QFETCH(int, code);
  QFETCH(int, tabs);
  QFETCH(QString, wrong);
  QFETCH(QString, problem);
  QFETCH(QString, right);
  DialogFixture f(code);
  // A new item starts valid: OK is enabled and there is no problem text.
  QVERIFY(f.Ok()->isEnabled());
  QCOMPARE(f.Problem(), QString());
  DialogFixture::TabOn(tabs);
  // Retype replaces the whole text of the focused box, so each keystroke updates the check.
  WindowFixture::Retype(wrong);
  QCOMPARE(f.Problem(), problem);
  QVERIFY(!f.Ok()->isEnabled());
  // Return goes to the default button, and a disabled OK leaves the dialog open.
  WindowFixture::Press(Qt::Key_Return);  // no OK while a value is wrong
  QVERIFY(f.dialog.isVisible());
  WindowFixture::Retype(right);
  QCOMPARE(f.Problem(), QString());
  QVERIFY(f.Ok()->isEnabled());
}

void ItemDialogTest::EnterIsOkEscCancels() {
  {
    // Each block has its own fixture, destroyed at the closing brace, so the two dialogs never
    // exist together.
    DialogFixture f(18);
    // The first box is min; Tab moves to max.
    WindowFixture::Retype("-20");
    WindowFixture::Press(Qt::Key_Tab);
    WindowFixture::Retype("20");
    WindowFixture::Press(Qt::Key_Return);
    QVERIFY(!f.dialog.isVisible());
    QCOMPARE(f.dialog.result(), int(QDialog::Accepted));
    // Only min and max were changed, so the line holds only them.
    QCOMPARE(f.Params(), QStringLiteral("min=-20;max=20"));
  }
  {
    DialogFixture f(18);
    WindowFixture::Retype("-20");
    // Escape rejects even though a value was changed.
    WindowFixture::Press(Qt::Key_Escape);
    QVERIFY(!f.dialog.isVisible());
    QCOMPARE(f.dialog.result(), int(QDialog::Rejected));
  }
}

void ItemDialogTest::CheckBoxesAndDropDownsByKeys() {
  DialogFixture f(23);  // ランダム文字列: 8 check boxes, then min, max, the unit
  // Four Tabs from ひらがな pass カタカナ, 半角カナ and 漢字 to land on the fifth check box.
  DialogFixture::TabOn(4);
  // The kinds read in Japanese; the parameter line keeps its words.
  QCOMPARE(NameOf(QApplication::focusWidget()), U("英数字"));
  WindowFixture::Press(Qt::Key_Space);  // the default kind unchecked: none left
  // With no kind checked, the chars parameter is empty and the form is refused.
  QCOMPARE(f.Problem(),
           U("項目番号3（ランダム文字列）の「文字の種類（chars）」：値がありません。"));
  QVERIFY(!f.Ok()->isEnabled());
  WindowFixture::Press(Qt::Key_Tab);
  // Checking any one kind would clear the problem; two are checked so the line shows the |
  // separator.
  WindowFixture::Press(Qt::Key_Space);  // digits
  WindowFixture::Press(Qt::Key_Tab);
  WindowFixture::Press(Qt::Key_Space);  // upper
  QVERIFY(f.Ok()->isEnabled());
  // From 英大文字, four Tabs pass 英小文字, 最小の長さ and 最大の長さ to reach the unit.
  DialogFixture::TabOn(4);
  QCOMPARE(NameOf(QApplication::focusWidget()), U("長さの単位"));
  const auto* unit = qobject_cast<QComboBox*>(QApplication::focusWidget());
  QVERIFY(unit);
  QCOMPARE(unit->currentText(), U("文字数"));
  // Down on a closed combo box changes its current item without opening the list.
  WindowFixture::Press(Qt::Key_Down);
  QCOMPARE(unit->currentText(), U("バイト数"));
  // The kinds are written with the line's own words, not the Japanese labels.
  QCOMPARE(f.Params(), QStringLiteral("chars=digits|upper;unit=byte"));
  WindowFixture::Press(Qt::Key_Return);
  QCOMPARE(f.dialog.result(), int(QDialog::Accepted));
}

void ItemDialogTest::TheBlankFormIsSaidInJapanese() {
  for (int32_t code : {1, 18, 43}) {  // one of the seventeen, a number, problem characters
    DialogFixture f(code);
    QComboBox* combo = nullptr;
    // The blank-form box is found by its label, because its Tab position differs from type to
    // type.
    for (const FieldEditor& editor : f.dialog.Editors()) {
      if (editor.label && editor.label->text() == U("空欄の書き方")) {
        combo = qobject_cast<QComboBox*>(editor.control);
      }
    }
    QVERIFY(combo);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), U("空文字列（\"\"）"));
    QCOMPARE(combo->itemText(1), U("NULL（引用符なしの空欄）"));
    QCOMPARE(combo->currentIndex(), 0);  // empty, by default
    QCOMPARE(f.Params(), QString());
    // Focus is set directly rather than by Tab, for the same reason.
    combo->setFocus();
    WindowFixture::Press(Qt::Key_Down);
    // Only the non-default choice shows in the line.
    QCOMPARE(f.Params(), QStringLiteral("blank_as=null"));
    QVERIFY(f.Ok()->isEnabled());
  }
}

void ItemDialogTest::CharactersShiftJisCannotHoldAreRefusedWhereTyped() {
  DialogFixture f(22);
  // The emoji cannot be held in Shift JIS and is dropped where it is typed, while ① is kept.
  WindowFixture::TypeText(QApplication::focusWidget(), U("赤|😀青|①"));
  WindowFixture::Press(Qt::Key_Tab);
  // The first Tab reaches 重み; three more pass 空欄の割合 and 空欄の書き方 to reach 列名.
  DialogFixture::TabOn(3);
  QCOMPARE(NameOf(QApplication::focusWidget()), U("列名"));
  WindowFixture::TypeText(QApplication::focusWidget(), U("色€"));
  // The euro sign is dropped from the name in the same way.
  QCOMPARE(f.Params(), U("choices=赤|青|①;name=色"));
}

void ItemDialogTest::TheBoxAtFaultTellsAScreenReaderWhy() {
  DialogFixture f(18);
  WindowFixture::Press(Qt::Key_Tab);
  // Max 0 fails and max 1 passes below, so the default min for code 18 is 1.
  WindowFixture::Retype("0");  // max below min
  const QString problem =
      U("項目番号3（整数）の「最小値（min）」：「最大値（max）」より大きくなっています。");
  QCOMPARE(f.Problem(), problem);
  // The problem line's accessible name follows its text, so a screen reader hears it as it
  // changes.
  QCOMPARE(f.dialog.Problem()->accessibleName(), problem);
  const auto& editors = f.dialog.Editors();
  // Only the box named in the problem carries the description; max, the box just typed in, stays
  // empty.
  QCOMPARE(editors[0].control->accessibleDescription(), problem);
  QCOMPARE(editors[1].control->accessibleDescription(), QString());
  // Once the problem is gone, the description is cleared as well.
  WindowFixture::Retype("1");
  QCOMPARE(editors[0].control->accessibleDescription(), QString());
}

void ItemDialogTest::ANumberWiderThanItsWidthIsToldAtTheWidth() {
  DialogFixture f(18);
  DialogFixture::TabOn(1);
  // Ten digits go into max.
  WindowFixture::Retype("9999999999");
  QCOMPARE(f.Problem(), QString());  // no width: any length
  DialogFixture::TabOn(6);  // 桁数, 重複させない, 空欄の割合, 空欄の書き方, 列名, バイト幅
  QCOMPARE(NameOf(QApplication::focusWidget()), U("バイト幅（固定長テキスト）"));
  // Width 9 is one byte short of the ten digits that max can reach.
  WindowFixture::Retype("9");
  const QString problem =
      U("項目番号3（整数）の「バイト幅（固定長テキスト）（width）」："
        "値が最大10バイトになり、幅9バイトに収まりません。");
  QCOMPARE(f.Problem(), problem);
  QVERIFY(!f.Ok()->isEnabled());
  // The description lands on the width box, which has focus here.
  QCOMPARE(QApplication::focusWidget()->accessibleDescription(), problem);
  WindowFixture::Retype("10");
  QCOMPARE(f.Problem(), QString());
  QVERIFY(f.Ok()->isEnabled());
  // Width 10 fits the ten digits exactly.
  QCOMPARE(f.Params(), QStringLiteral("max=9999999999;width=10"));
}

void ItemDialogTest::TextsACsvCannotHoldAreWarnedOfWithoutBlocking_data() {
  QTest::addColumn<int>("code");
  QTest::addColumn<int>("genType");
  QTest::addColumn<bool>("rfc4180");
  // The first box is the string text for code 11 and the choices for code 22.
  QTest::addColumn<QString>("typed");  // into the first box
  QTest::addColumn<QString>("notice");
  const QString quote =
      U("注意：項目番号3の値に「\"」があり、CSVとして正しく読めないファイルになります。"
        "出力オプションの引用符の扱いを「RFC 4180（引用符を二重に）」にして下さい。");
  // The comma notice is the quote notice with only the character in brackets changed.
  QString comma = quote;
  comma.replace(U("「\"」"), U("「,」"));
  QTest::newRow("文字列, a quote in quotes")
      << 11 << int(GEN_CSV_QUOTED) << false << "a\"b" << quote;
  // Inside quotes a comma reads correctly, so there is no notice.
  QTest::newRow("文字列, a comma in quotes reads") << 11 << int(GEN_CSV_QUOTED) << false << "a,b"
                                                   << "";
  QTest::newRow("文字列, a bare comma") << 11 << int(GEN_CSV_BARE) << false << "a,b" << comma;
  QTest::newRow("文字列, a bare quote") << 11 << int(GEN_CSV_BARE) << false << "\"" << quote;
  // The comma in "1,000" is enough, even in one choice of several.
  QTest::newRow("選択肢, a bare comma") << 22 << int(GEN_CSV_BARE) << false << "1,000|2" << comma;
  QTest::newRow("選択肢, a quote in quotes")
      << 22 << int(GEN_CSV_QUOTED) << false << "x|\"y\"" << quote;
  // RFC 4180 quoting can write both characters, so there is no notice even for bare CSV.
  QTest::newRow("RFC 4180 writes them") << 11 << int(GEN_CSV_BARE) << true << "a,\"b"
                                        << "";
  // Text output is not CSV, so there is no notice.
  QTest::newRow("text with items") << 11 << int(GEN_TEXT_ITEMS) << false << "a,\"b"
                                   << "";
}

void ItemDialogTest::TextsACsvCannotHoldAreWarnedOfWithoutBlocking() {
  QFETCH(int, code);
  QFETCH(int, genType);
  QFETCH(bool, rfc4180);
  QFETCH(QString, typed);
  QFETCH(QString, notice);
  OutputOptions options;
  // Only the quoting is changed; every other option stays at its default.
  if (rfc4180) options.quoting = Quoting::Rfc4180;
  DialogFixture f(code, genType, options);
  // Nothing is typed yet, so there is no notice.
  QCOMPARE(f.dialog.Notice()->text(), QString());
  WindowFixture::Retype(typed);
  QCOMPARE(f.dialog.Notice()->text(), notice);
  QCOMPARE(f.dialog.Notice()->accessibleName(), notice);  // heard as it changes
  // A warning, not a problem: OK takes the item as it is.
  QCOMPARE(f.Problem(), QString());
  QVERIFY(f.Ok()->isEnabled());
  WindowFixture::Press(Qt::Key_Return);
  QCOMPARE(f.dialog.result(), int(QDialog::Accepted));
}

QTEST_MAIN(ItemDialogTest)
#include "item_dialog_test.moc"
