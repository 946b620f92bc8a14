// Reading the dialog and menu templates: each fault a template can have is
// refused with a message naming the file and the control, and the templates
// the program is built from pass.
#include <QtTest>

#include "ui/main_dialog/template_check.h"
#include "ui/templates/dialog_template.h"

using namespace rowsmith;

namespace {

// Wraps a control list in a dialog whose id, caption, font and size are all present, so each row
// spoils only the part it means to test. The controls arrive as raw JSON without the surrounding
// brackets, and an empty argument gives a dialog with no controls.
QByteArray Dialog(const QByteArray& controls) {
  return R"({"id": 7, "caption": "c", "font": {"family": "f", "pointSize": 9}, "size": [10, 10],
             "controls": [)" +
         controls + "]}";
}

// A box and the label that names it, with a field of the label replaced or added.
QByteArray BoxAndLabel(const QByteArray& labelFields) {
  // The label comes second and has id -1, so faults in it are reported as the second control. The
  // box has a border, so it is not a label itself, and "for": 10 points at a real control that is
  // not a label. labelFields follows a trailing comma and space, so it must be one or more
  // complete fields.
  return Dialog(
      R"({"id": 10, "kind": "edit", "text": "", "rect": [0, 0, 9, 9], "styles": ["border"]},
                   {"id": -1, "kind": "static", "text": "L", "rect": [0, 0, 9, 9], "styles": [], )" +
      labelFields + "}");
}

// One popup captioned F holds the given items, so menu faults are located by that popup and by the
// item's position in it.
QByteArray Menu(const QByteArray& items) {
  return R"({"id": 130, "popups": [{"text": "F", "items": [)" + items + "]}]}";
}

// Builds the expected messages from UTF-8 literals.
QString U(const char* utf8) {
  return QString::fromUtf8(utf8);
}

}  // namespace

class TemplateTest : public QObject {
  Q_OBJECT

 private slots:
  void FaultsAreRefusedByFileAndControl_data();
  void FaultsAreRefusedByFileAndControl();
  void TheProgramsTemplatesPass();
  void AMissingResourceIsNamed();
};

// Each row says whether the JSON is a menu, gives the template text and the ids the program
// expects to find, and gives the exact message expected.
void TemplateTest::FaultsAreRefusedByFileAndControl_data() {
  QTest::addColumn<bool>("menu");
  QTest::addColumn<QByteArray>("json");
  QTest::addColumn<QList<int>>("usedIds");
  QTest::addColumn<QString>("message");
  // dialogFault takes a location and a reason. fileFault takes only a reason and is used when the
  // fault belongs to no single control, such as a missing top-level field or an expected id that
  // is not found.
  const QString dialogFault = U("画面定義ファイル t.json の %1 が不正です: %2");
  const QString fileFault = U("画面定義ファイル t.json が不正です: %1");

  QTest::newRow("unknown kind")
      << false
      << Dialog(R"({"id": 5, "kind": "slider", "text": "", "rect": [0, 0, 1, 1], "styles": []})")
      << QList<int>{}
      << dialogFault.arg(U("1 番目のコントロール (ID 5)"), U("不明な種類「slider」です。"));
  QTest::newRow("control without rect")
      << false << Dialog(R"({"id": 5, "kind": "edit", "text": "", "styles": []})") << QList<int>{}
      << dialogFault.arg(U("1 番目のコントロール (ID 5)"), U("「rect」がありません。"));
  // The replace strips the label's id, so the fault names the control only by its position,
  // without an ID.
  QTest::newRow("control without id")
      << false << BoxAndLabel(R"("for": 10)").replace(R"("id": -1, )", "") << QList<int>{}
      << dialogFault.arg(U("2 番目のコントロール"), U("「id」がありません。"));
  QTest::newRow("rect of three numbers")
      << false
      << Dialog(R"({"id": 5, "kind": "edit", "text": "", "rect": [0, 0, 1], "styles": []})")
      << QList<int>{}
      << dialogFault.arg(U("1 番目のコントロール (ID 5)"),
                         U("「rect」は整数 4 個の配列でなければなりません。"));
  QTest::newRow("text that is a number")
      << false
      << Dialog(R"({"id": 5, "kind": "edit", "text": 3, "rect": [0, 0, 1, 1], "styles": []})")
      << QList<int>{}
      << dialogFault.arg(U("1 番目のコントロール (ID 5)"),
                         U("「text」は文字列でなければなりません。"));
  QTest::newRow("dialog without caption")
      << false << Dialog("").replace(R"("caption": "c", )", "") << QList<int>{}
      << fileFault.arg(U("「caption」がありません。"));
  // A fault inside the font object is located at "font" rather than at a control.
  QTest::newRow("font without size")
      << false << Dialog("").replace(R"(, "pointSize": 9)", "") << QList<int>{}
      << dialogFault.arg(U("font"), U("「pointSize」がありません。"));
  // The second box is readonly but has a border, so it is not a label and cannot carry "for".
  QTest::newRow("for on a box with a border")
      << false
      << Dialog(
             R"({"id": 10, "kind": "edit", "text": "", "rect": [0, 0, 9, 9], "styles": ["border"]},
                   {"id": 11, "kind": "edit", "text": "", "for": 10, "rect": [0, 0, 9, 9], "styles": ["readonly", "border"]})")
      << QList<int>{}
      << dialogFault.arg(
             U("2 番目のコントロール (ID 11)"),
             U("「for」を持てるのはラベル (static か、枠のない読み取り専用の edit) だけです。"));
  QTest::newRow("for naming no control")
      << false << BoxAndLabel(R"("for": 99)") << QList<int>{}
      << dialogFault.arg(U("2 番目のコントロール (ID -1)"),
                         U("「for」が指す ID 99 のコントロールがありません。"));
  // -1 is the label's own id, yet it still names no control, so a label cannot point at itself
  // this way.
  QTest::newRow("for naming -1") << false << BoxAndLabel(R"("for": -1)") << QList<int>{}
                                 << dialogFault.arg(
                                        U("2 番目のコントロール (ID -1)"),
                                        U("「for」が指す ID -1 のコントロールがありません。"));
  // A readonly edit without a border counts as a label, so a label pointing at it is refused.
  QTest::newRow("for naming a label box")
      << false
      << Dialog(
             R"({"id": 10, "kind": "edit", "text": "", "rect": [0, 0, 9, 9], "styles": ["readonly"]},
                   {"id": -1, "kind": "static", "text": "L", "for": 10, "rect": [0, 0, 9, 9], "styles": []})")
      << QList<int>{}
      << dialogFault.arg(U("2 番目のコントロール (ID -1)"),
                         U("「for」が指す ID 10 もラベルです。"));
  // The template itself is whole; only id 12 of the expected ids is absent, so the fault belongs
  // to the file.
  QTest::newRow("used id absent") << false << BoxAndLabel(R"("for": 10)") << QList<int>{10, 12}
                                  << fileFault.arg(
                                         U("プログラムが使う ID 12 のコントロールがありません。"));
  // The second occurrence is blamed, and the message points back to the first.
  QTest::newRow("id twice")
      << false
      << Dialog(R"({"id": 10, "kind": "button", "text": "A", "rect": [0, 0, 9, 9], "styles": []},
                   {"id": 10, "kind": "button", "text": "B", "rect": [0, 0, 9, 9], "styles": []})")
      << QList<int>{10}
      << dialogFault.arg(U("2 番目のコントロール (ID 10)"),
                         U("ID 10 は 1 番目のコントロール (ID 10) にもあります。"));
  // The text stops after the comma, and offset 9 is its full length: {"id": 7, is 9 characters.
  QTest::newRow("not JSON") << false << QByteArray("{\"id\": 7,") << QList<int>{}
                            << fileFault.arg(
                                   U("JSON として読めません (位置 9: unterminated object)。"));
  QTest::newRow("menu item without text")
      << true << Menu(R"({"id": 32774, "text": "S"}, {"id": 32775})") << QList<int>{}
      << dialogFault.arg(U("メニュー「F」の 2 番目の項目 (ID 32775)"), U("「text」がありません。"));
  // The program expects 32777, but the menu holds only 32774.
  QTest::newRow("menu command absent")
      << true << Menu(R"({"id": 32774, "text": "S"})") << QList<int>{32774, 32777}
      << fileFault.arg(U("プログラムが使う ID 32777 のメニュー項目がありません。"));
  QTest::newRow("menu command twice")
      << true << Menu(R"({"id": 32774, "text": "S"}, {"id": 32774, "text": "O"})")
      << QList<int>{32774}
      << dialogFault.arg(U("メニュー「F」の 2 番目の項目 (ID 32774)"),
                         U("ID 32774 は メニュー「F」の 1 番目の項目 (ID 32774) にもあります。"));
}

// Sends the row to the menu or dialog reader, passing "t.json", the name every expected message
// carries. The row fails if no fault comes back or if the message differs in any character.
void TemplateTest::FaultsAreRefusedByFileAndControl() {
  QFETCH(bool, menu);
  QFETCH(QByteArray, json);
  QFETCH(QList<int>, usedIds);
  QFETCH(QString, message);
  const std::optional<TemplateFault> fault =
      menu ? ReadMenuTemplate(json, "t.json", usedIds).fault
           : ReadDialogTemplate(json, "t.json", usedIds).fault;
  QVERIFY(fault);
  QCOMPARE(fault->Message(), message);
}

// The templates the program ships must all read cleanly, and the fault's message becomes the
// failure text. The unspoiled builders must also pass, so each table row fails only through its
// one change.
void TemplateTest::TheProgramsTemplatesPass() {
  const std::optional<TemplateFault> fault = CheckWindowTemplates();
  QVERIFY2(!fault, fault ? qPrintable(fault->Message()) : "");
  // The same small templates the table spoils, whole.
  QVERIFY(!ReadDialogTemplate(BoxAndLabel(R"("for": 10)"), "t.json", QList<int>{10}).fault);
  QVERIFY(!ReadMenuTemplate(Menu(R"({"id": 32774, "text": "S", "shortcut": "Ctrl+S"})"), "t.json",
                            QList<int>{32774})
               .fault);
}

// A resource path that does not exist yields a fault naming only the file's base name.
void TemplateTest::AMissingResourceIsNamed() {
  const std::optional<TemplateFault> fault =
      ReadDialogTemplate(TemplateResource{":/rowsmith/dialog_999.json", {}}).fault;
  QVERIFY(fault);
  QCOMPARE(fault->Message(),
           U("画面定義ファイル dialog_999.json が不正です: ファイルが読めません。"));
}

// Creates the application object and runs every private slot. The moc include supplies the
// Q_OBJECT code for a class defined in a .cpp file.
QTEST_MAIN(TemplateTest)
#include "template_test.moc"
