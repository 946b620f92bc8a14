// The item dialog's logic without widgets: the fields a type gets, what their
// texts make (parameters, the seventeen types' own fields) and the first
// problem; how values read in a box; the item list's summary of parameters.
#include "ui/item_dialog/item_form.h"

#include <QtTest>
#include <algorithm>

#include "model/item_params.h"
#include "platform/cp932.h"
#include "ui/item_dialog/param_box_text.h"
#include "ui/main_dialog/param_summary.h"

using namespace rowsmith;

// Registers ItemDef as a metatype so QTest::addColumn<ItemDef> and QFETCH can carry whole items
// through the data rows; QCOMPARE on two ItemDefs also needs ItemDef to have an equality operator.
Q_DECLARE_METATYPE(rowsmith::ItemDef)

namespace {

// Turns a UTF-8 literal into the CP932 bytes that ItemDef fields and field texts hold; the result
// is unwrapped with value(), so every literal in the test data must have a CP932 form.
std::string Sjis(std::string_view utf8) {
  return Utf8ToCp932(utf8).value();
}

// Uses the explicit size, so a string_view that is not null-terminated is read correctly.
QString Utf8(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Wraps CP932 bytes without decoding them, so comparisons are byte for byte and a double-byte
// character whose trail byte looks like a backslash or bar is never reinterpreted.
QByteArray Bytes(std::string_view cp932) {
  return QByteArray(cp932.data(), qsizetype(cp932.size()));
}

// Builds a stored 連番 item whose szText "(8,1,1)" agrees with its data length 8, initial value 1
// and increment 1, because the form reads the three numbers and rebuilds that text from them.
ItemDef Serial(int32_t itemNo) {
  ItemDef item;
  item.nItemNo = itemNo;
  item.nTypeNo = 1;
  item.szTypeName = Sjis("連番");
  item.szText = "(8,1,1)";
  item.nDataLen = 8;
  item.nInitValue = 1;
  item.nIncrement = 1;
  return item;
}

// Only the parsed params are kept; a problem reported by ParseParamLine is ignored, so each test
// line must be well formed.
ItemDef WithParams(ItemDef item, std::string_view line) {
  item.params = ParseParamLine(line).params;
  return item;
}

// The item number is fixed at 3, which is why most expected headings and messages read 項目番号3.
// FindType is dereferenced, so the code must exist in the catalogue. An empty line gives an item
// with no parameters.
ItemDef NewItem(int32_t code, std::string_view line = {}) {
  ItemDef item;
  item.nItemNo = 3;
  item.nTypeNo = code;
  item.szTypeName = Sjis(FindType(code)->name);
  return WithParams(item, line);
}

// ForItem gives nothing for unknown or inert types (see AnItemWithoutTypeHasNoForm), so this
// helper is only for catalogue types.
ItemForm FormOf(const ItemDef& item) {
  return *ItemForm::ForItem(item);
}

// The fields' texts with the field labelled `label` set to `text`.
std::vector<std::string> Edited(const ItemForm& form, const QString& label,
                                const std::string& text) {
  // Fields are matched by their UTF-8 label; the replacement text is expected to be CP932 already.
  std::vector<std::string> texts;
  bool found = false;
  for (const ItemFormField& field : form.Fields()) {
    const bool edited = QString::fromStdString(field.label) == label;
    // Every field with a matching label is replaced, and found records whether any matched.
    found = found || edited;
    texts.push_back(edited ? text : field.text);
  }
  // A misspelt label in a data row aborts the run instead of silently testing the defaults.
  if (!found) qFatal("no field %s", qPrintable(label));
  return texts;
}

// Several edits, "label=text" each.
std::vector<std::string> EditedAll(const ItemForm& form, const QStringList& edits) {
  // Starts from the form's own texts. Each edit is applied to a fresh copy, and only the entries
  // that edit changed are copied over, so edits to different fields accumulate and a later edit of
  // the same field wins.
  std::vector<std::string> texts;
  for (const ItemFormField& field : form.Fields()) texts.push_back(field.text);
  for (const QString& edit : edits) {
    // The label ends at the first '=', so the text after it may itself contain '='; the text is
    // converted to CP932 before it reaches the form.
    const qsizetype equals = edit.indexOf('=');
    const std::vector<std::string> one =
        Edited(form, edit.left(equals), Sjis(edit.mid(equals + 1).toStdString()));
    for (size_t i = 0; i < texts.size(); ++i) {
      // An edit that leaves a field at its starting text copies nothing, and the result is the
      // same either way.
      if (one[i] != form.Fields()[i].text) texts[i] = one[i];
    }
  }
  return texts;
}

}  // namespace

// Each private slot is one test; a slot ending in _data supplies the rows that QtTest runs the
// same-named slot with.
class ItemFormTest : public QObject {
  Q_OBJECT

 private slots:
  void FieldsOfAType_data();
  void FieldsOfAType();
  void FirstProblemNamesTheItemAndTheBox_data();
  void FirstProblemNamesTheItemAndTheBox();
  void ItemTheFieldsMake_data();
  void ItemTheFieldsMake();
  void AnItemWithoutTypeHasNoForm();
  void BoxTextsAndValues_data();
  void BoxTextsAndValues();
  void EmptyBoxMeansNotGivenOnlyWithoutDefault();
  void StringColumn_data();
  void StringColumn();
  void WordsReadInJapanese();
};

// Texts are compared as UTF-8 for readable failures, and editor kinds are compared as ints in a
// QList<int>.
void ItemFormTest::FieldsOfAType_data() {
  QTest::addColumn<ItemDef>("item");
  QTest::addColumn<QString>("heading");
  QTest::addColumn<QStringList>("labels");
  QTest::addColumn<QStringList>("texts");
  QTest::addColumn<QList<int>>("editors");
  // Short names keep the editor rows aligned with their labels.
  const int line = int(FieldEditorKind::Line), check = int(FieldEditorKind::CheckBox),
            drop = int(FieldEditorKind::DropDown), list = int(FieldEditorKind::CheckList);
  // A new integer item shows the catalogue defaults (1 to 100000, no padding), and the six fields
  // from 空欄の割合 to 埋め文字 end every type's list; fields with no value given start empty.
  QTest::newRow("整数, new") << NewItem(18) << "項目番号3（整数）"
                             << QStringList{"最小値",
                                            "最大値",
                                            "桁数（0埋め、0は埋めない）",
                                            "重複させない",
                                            "空欄の割合（%）",
                                            "空欄の書き方",
                                            "列名",
                                            "バイト幅（固定長テキスト）",
                                            "寄せ",
                                            "埋め文字"}
                             << QStringList{"1", "100000", "0", "0", "0", "empty", "", "", "", ""}
                             << QList<int>{line, line, line, check, line,
                                           drop, line, line, drop,  drop};
  // The stored value A|B\;C|\| shows in the box as A|B;C|\|: the escaped semicolon is unescaped,
  // while the escaped bar stays escaped because a bar separates choices.
  QTest::newRow("選択肢 with values")
      << NewItem(22, "choices=A|B\\;C|\\|;weights=1|2|3;name=x") << "項目番号3（選択肢）"
      << QStringList{"選択肢（|区切り）",
                     "重み（|区切り）",
                     "空欄の割合（%）",
                     "空欄の書き方",
                     "列名",
                     "バイト幅（固定長テキスト）",
                     "寄せ",
                     "埋め文字"}
      << QStringList{"A|B;C|\\|", "1|2|3", "0", "empty", "x", "", "", ""}
      << QList<int>{line, line, line, drop, line, line, drop, drop};
  // A layout given in the parameter line selects the 書式 drop-down entry; the unset dates show the
  // defaults 2000-01-01 and 2030-12-31.
  QTest::newRow("日付（範囲）") << NewItem(20, "layout=YYYYMMDD") << "項目番号3（日付（範囲））"
                                << QStringList{"開始日",
                                               "終了日",
                                               "書式",
                                               "重複させない",
                                               "空欄の割合（%）",
                                               "空欄の書き方",
                                               "列名",
                                               "バイト幅（固定長テキスト）",
                                               "寄せ",
                                               "埋め文字"}
                                << QStringList{"2000-01-01", "2030-12-31", "YYYYMMDD", "0", "0",
                                               "empty",      "",           "",         "",  ""}
                                << QList<int>{line, line, drop, check, line,
                                              drop, line, line, drop,  drop};
  // 文字の種類 is the only check-list editor in these rows and holds a |-separated set.
  QTest::newRow("ランダム文字列")
      << NewItem(23, "chars=kanji|digits") << "項目番号3（ランダム文字列）"
      << QStringList{"文字の種類",
                     "最小の長さ",
                     "最大の長さ",
                     "長さの単位",
                     "問題文字を混ぜる割合（%）",
                     "混ぜる問題文字",
                     "空欄の割合（%）",
                     "空欄の書き方",
                     "列名",
                     "バイト幅（固定長テキスト）",
                     "寄せ",
                     "埋め文字"}
      << QStringList{"kanji|digits", "1", "10", "char", "0", "mixed", "0", "empty", "", "", "", ""}
      << QList<int>{list, line, line, drop, line, drop, line, drop, line, line, drop, drop};
  // A serial's data length, initial value and increment come from the ItemDef's own fields and
  // precede the shared parameters; blank=12.5 shows unchanged.
  QTest::newRow("連番: its own three numbers first")
      << WithParams(Serial(7), "blank=12.5") << "項目番号7（連番）"
      << QStringList{"データ長",
                     "初期値",
                     "増分値",
                     "空欄の割合（%）",
                     "空欄の書き方",
                     "列名",
                     "バイト幅（固定長テキスト）",
                     "寄せ",
                     "埋め文字"}
      << QStringList{"8", "1", "1", "12.5", "empty", "", "", "", ""}
      << QList<int>{line, line, line, line, drop, line, line, drop, drop};
  // The string type's text lives in szText, stored as CP932, not in a parameter.
  ItemDef string = NewItem(11);
  string.szText = Sjis("ＡＢＣ");
  QTest::newRow("文字列: its string first") << string << "項目番号3（文字列）"
                                            << QStringList{"文字列（100バイトまで）",
                                                           "空欄の割合（%）",
                                                           "空欄の書き方",
                                                           "列名",
                                                           "バイト幅（固定長テキスト）",
                                                           "寄せ",
                                                           "埋め文字"}
                                            << QStringList{"ＡＢＣ", "0", "empty", "", "", "", ""}
                                            << QList<int>{line, line, drop, line, line, drop, drop};
  // A phone item has no type-specific parameters, so only the six shared fields appear, and its
  // name fills 列名.
  QTest::newRow("電話番号: what every type takes")
      << NewItem(3, "name=tel") << "項目番号3（電話番号）"
      << QStringList{"空欄の割合（%）",
                     "空欄の書き方",
                     "列名",
                     "バイト幅（固定長テキスト）",
                     "寄せ",
                     "埋め文字"}
      << QStringList{"0", "empty", "tel", "", "", ""}
      << QList<int>{line, drop, line, line, drop, drop};
}

// Field texts are CP932 and are decoded lossily only for the comparison.
void ItemFormTest::FieldsOfAType() {
  QFETCH(ItemDef, item);
  QFETCH(QString, heading);
  QFETCH(QStringList, labels);
  QFETCH(QStringList, texts);
  QFETCH(QList<int>, editors);
  const ItemForm form = FormOf(item);
  QCOMPARE(QString::fromStdString(form.Heading()), heading);
  QStringList gotLabels, gotTexts;
  QList<int> gotEditors;
  for (const ItemFormField& field : form.Fields()) {
    gotLabels.append(QString::fromStdString(field.label));
    gotTexts.append(QString::fromStdString(Cp932ToUtf8Lossy(field.text)));
    gotEditors.append(int(field.editor));
  }
  QCOMPARE(gotLabels, labels);
  QCOMPARE(gotTexts, texts);
  QCOMPARE(gotEditors, editors);
  // The texts a form starts with make the item it was opened for.
  std::vector<std::string> start;
  for (const ItemFormField& field : form.Fields()) start.push_back(field.text);
  // A form's starting texts must be valid and must rebuild an equal item; this round trip is why
  // the 選択肢 row has its choices given.
  QVERIFY(!form.Problem(start));
  QCOMPARE(form.Item(start), item);
}

// Each message names the item number, the type, the field label and, for parameters, the parameter
// key in parentheses; field is the expected label of the field the problem points to.
void ItemFormTest::FirstProblemNamesTheItemAndTheBox_data() {
  QTest::addColumn<ItemDef>("item");
  QTest::addColumn<QStringList>("edits");
  QTest::addColumn<QString>("message");  // empty: no problem
  QTest::addColumn<QString>("field");    // the label of the field at fault
  QTest::newRow("defaults") << NewItem(18) << QStringList{} << ""
                            << "";
  // An empty box for a parameter with a default is an empty value, not "not given", so it is
  // refused.
  QTest::newRow("empty number") << NewItem(18) << QStringList{"最小値="}
                                << "項目番号3（整数）の「最小値（min）」：整数ではありません。"
                                << "最小値";
  // With min 10 and max 9 the fault is reported on the minimum, not the maximum.
  QTest::newRow("min above max")
      << NewItem(18) << QStringList{"最小値=10", "最大値=9"}
      << "項目番号3（整数）の「最小値（min）」：「最大値（max）」より大きくなっています。"
      << "最小値";
  // Digits must lie in 0 to 19, so 20 is one past the upper bound.
  QTest::newRow("digits out of range")
      << NewItem(18) << QStringList{"桁数（0埋め、0は埋めない）=20"}
      << "項目番号3（整数）の「桁数（0埋め、0は埋めない）（digits）」：0〜19の範囲にして下さい。"
      << "桁数（0埋め、0は埋めない）";
  QTest::newRow("empty percent") << NewItem(18) << QStringList{"空欄の割合（%）="}
                                 << "項目番号3（整数）の「空欄の割合（%）（blank）」："
                                    "0から100まで（小数点以下2桁まで）の数値にして下さい。"
                                 << "空欄の割合（%）";
  // With no edits a new 選択肢 item is refused, because choices has no value until one is typed.
  QTest::newRow("no choices")
      << NewItem(22) << QStringList{}
      << "項目番号3（選択肢）の「選択肢（|区切り）（choices）」：値がありません。"
      << "選択肢（|区切り）";
  // Two choices need exactly two weights, and the message states that count.
  QTest::newRow("a weight short")
      << NewItem(22) << QStringList{"選択肢（|区切り）=A|B", "重み（|区切り）=1"}
      << "項目番号3（選択肢）の「重み（|区切り）（weights）」：選択肢と同じ数（2個）にして下さい。"
      << "重み（|区切り）";
  QTest::newRow("choices given") << NewItem(22) << QStringList{"選択肢（|区切り）=A|B"} << ""
                                 << "";
  // 2023 is not a leap year, so 2023-02-29 is not a date although it has the right shape.
  QTest::newRow("no such date")
      << NewItem(20) << QStringList{"開始日=2023-02-29"}
      << "項目番号3（日付（範囲））の「開始日（from）」：日付（YYYY-MM-DD）ではありません。"
      << "開始日";
  QTest::newRow("no kind of character")
      << NewItem(23) << QStringList{"文字の種類="}
      << "項目番号3（ランダム文字列）の「文字の種類（chars）」：値がありません。"
      << "文字の種類";
  // 1.005 has three decimals; two is the limit.
  QTest::newRow("too many decimals")
      << NewItem(19) << QStringList{"最大値=1.005"}
      << "項目番号3（小数）の「最大値（max）」：小数点以下は2桁までです。"
      << "最大値";
  // 128 bytes is one past the 127-byte limit for a column name.
  QTest::newRow("column name too long")
      << NewItem(3) << QStringList{"列名=" + QString(128, 'n')}
      << "項目番号3（電話番号）の「列名（name）」：長すぎます（127バイトまで）。"
      << "列名";
  // The serial's own fields have no parameter key, so their messages carry only the label.
  QTest::newRow("serial: empty data length")
      << Serial(7) << QStringList{"データ長="}
      << "項目番号7（連番）の「データ長」：整数を入力して下さい。"
      << "データ長";
  // What a run checks of the item alone: its longest value against its width.
  const QString width = "バイト幅（固定長テキスト）";
  // A maximum of 9999999999 prints as 10 bytes, one more than a width of 9.
  QTest::newRow("integer wider than its width")
      << NewItem(18) << QStringList{"最大値=9999999999", width + "=9"}
      << "項目番号3（整数）の「バイト幅（固定長テキスト）（width）」："
         "値が最大10バイトになり、幅9バイトに収まりません。"
      << width;
  // -99999999 is 9 bytes with its minus sign, wider than the 8 bytes of 99999999, so the minimum
  // decides the width.
  QTest::newRow("integer: the sign counts")
      << NewItem(18) << QStringList{"最小値=-99999999", "最大値=99999999", width + "=8"}
      << "項目番号3（整数）の「バイト幅（固定長テキスト）（width）」："
         "値が最大9バイトになり、幅8バイトに収まりません。"
      << width;
  // 999999999 is exactly 9 bytes, so a value equal to the width is accepted.
  QTest::newRow("integer at its width")
      << NewItem(18) << QStringList{"最大値=999999999", width + "=9"} << ""
      << "";
  // No value is edited: the decimal type's default range up to 1000, with its point and decimals
  // counted, reaches 7 bytes.
  QTest::newRow("decimal: point and decimals count")
      << NewItem(19) << QStringList{width + "=6"}
      << "項目番号3（小数）の「バイト幅（固定長テキスト）（width）」："
         "値が最大7バイトになり、幅6バイトに収まりません。"
      << width;
  // A serial's widest value is its data length, 8 here.
  QTest::newRow("serial: its data length")
      << Serial(7) << QStringList{width + "=5"}
      << "項目番号7（連番）の「バイト幅（固定長テキスト）（width）」："
         "値が最大8バイトになり、幅5バイトに収まりません。"
      << width;
  // An age needs at most 2 bytes.
  QTest::newRow("age") << NewItem(33) << QStringList{width + "=1"}
                       << "項目番号3（年齢）の「バイト幅（固定長テキスト）（width）」："
                          "値が最大2バイトになり、幅1バイトに収まりません。"
                       << width;
  // あいうえお is 10 bytes in CP932, yet width 1 is accepted, because choices are cut to the width
  // rather than checked against it.
  QTest::newRow("text is cut to its width, never refused")
      << NewItem(22) << QStringList{"選択肢（|区切り）=あいうえお", width + "=1"} << ""
      << "";
  // 空欄の割合 = 200 is also invalid, but the serial's own fields are checked first, so the increment
  // is reported.
  QTest::newRow("serial: own fields before parameters")
      << Serial(7) << QStringList{"増分値=x", "空欄の割合（%）=200"}
      << "項目番号7（連番）の「増分値」：整数を入力して下さい。"
      << "増分値";
}

// problem->field indexes into Fields(), which is how a dialog can focus the box at fault.
void ItemFormTest::FirstProblemNamesTheItemAndTheBox() {
  QFETCH(ItemDef, item);
  QFETCH(QStringList, edits);
  QFETCH(QString, message);
  QFETCH(QString, field);
  const ItemForm form = FormOf(item);
  const auto problem = form.Problem(EditedAll(form, edits));
  QCOMPARE(problem ? QString::fromStdString(problem->message) : QString(), message);
  if (problem) QCOMPARE(QString::fromStdString(form.Fields()[problem->field].label), field);
}

// Each row applies its edits to the starting form and expects exactly the item in made, parameters
// included.
void ItemFormTest::ItemTheFieldsMake_data() {
  QTest::addColumn<ItemDef>("item");
  QTest::addColumn<QStringList>("edits");
  QTest::addColumn<ItemDef>("made");
  // Setting min to 1, its default, writes no parameter, so the item equals a fresh one.
  QTest::newRow("defaults are left out") << NewItem(18) << QStringList{"最小値=1"} << NewItem(18);
  // Parameters are written in catalogue order (min, max, unique, name) whatever order they were
  // edited in.
  QTest::newRow("in catalogue order")
      << NewItem(18) << QStringList{"列名=金額", "最大値=500", "最小値=-5", "重複させない=1"}
      << NewItem(18, Sjis("min=-5;max=500;unique=1;name=金額"));
  // Returning max to its default 100000 removes it, leaving only min=5.
  QTest::newRow("a value back to its default is left out")
      << NewItem(18, "min=5;max=9") << QStringList{"最大値=100000"} << NewItem(18, "min=5");
  // In a list box a plain ';' becomes \;, the escaped bar \| is kept, a lone backslash in E\F
  // becomes \\, and 表's trail byte is left alone.
  QTest::newRow("list escapes") << NewItem(22) << QStringList{"選択肢（|区切り）=A;B|C\\|D|表|E\\F"}
                                << NewItem(22, Sjis("choices=A\\;B|C\\|D|表|E\\\\F"));
  // In a plain text every ';', '|' and backslash is escaped on the way back into the line.
  QTest::newRow("text escapes") << NewItem(3) << QStringList{"列名=a;b|c\\"}
                                << NewItem(3, "name=a\\;b\\|c\\\\");
  // Clearing 列名 removes the name parameter rather than storing an empty one.
  QTest::newRow("an empty name is no name")
      << NewItem(3, "name=x") << QStringList{"列名="} << NewItem(3);
  // The expected serial stores the three numbers in its fields, rebuilds szText as "(5,100,3)" and
  // keeps only 空欄の割合 as a parameter.
  ItemDef serial = WithParams(Serial(7), "blank=5");
  serial.nDataLen = 5;
  serial.nInitValue = 100;
  serial.nIncrement = 3;
  serial.szText = "(5,100,3)";
  QTest::newRow("serial: its text rebuilt")
      << Serial(7) << QStringList{"データ長=5", "初期値=100", "増分値=3", "空欄の割合（%）=5"}
      << serial;
  // The string is stored in szText as CP932, exactly as typed.
  ItemDef string = NewItem(11);
  string.szText = Sjis("新しい文字列");
  QTest::newRow("string: the text stored as typed")
      << NewItem(11) << QStringList{"文字列（100バイトまで）=新しい文字列"} << string;
}

// The parameter lines are compared first, so a failure shows readable text before the whole-item
// comparison.
void ItemFormTest::ItemTheFieldsMake() {
  QFETCH(ItemDef, item);
  QFETCH(QStringList, edits);
  QFETCH(ItemDef, made);
  const ItemForm form = FormOf(item);
  const std::vector<std::string> texts = EditedAll(form, edits);
  QVERIFY(!form.Problem(texts));
  const ItemDef got = form.Item(texts);
  QCOMPARE(QString::fromStdString(Cp932ToUtf8Lossy(FormatParamLine(got.params))),
           QString::fromStdString(Cp932ToUtf8Lossy(FormatParamLine(made.params))));
  QCOMPARE(got, made);
}

// Code 99 is not in the catalogue, so there is no form. An item flagged inert has no form even
// with a known code, and NoFormMessage then names its item number and code.
void ItemFormTest::AnItemWithoutTypeHasNoForm() {
  ItemDef unknown = Serial(4);
  unknown.nTypeNo = 99;
  QVERIFY(!ItemForm::ForItem(unknown));
  ItemDef inert = NewItem(18);
  inert.inertType = true;
  QVERIFY(!ItemForm::ForItem(inert));
  QCOMPARE(QString::fromStdString(NoFormMessage(inert)),
           "項目番号3（コード18）の種類は不明なため、変更できる設定がありません。");
  QVERIFY(ItemForm::ForItem(NewItem(18)));
}

// value is the parameter's stored form and box is the text shown for it; each row is checked in
// both directions.
void ItemFormTest::BoxTextsAndValues_data() {
  QTest::addColumn<QString>("key");  // of 選択肢 (a list) or 列名 (a text)
  QTest::addColumn<QByteArray>("value");
  QTest::addColumn<QByteArray>("box");
  // Bars separate choices, so an escaped bar and an escaped backslash must stay escaped in the box
  // to stay apart from separators.
  QTest::newRow("list: bars and backslashes stay escaped")
      << "choices" << QByteArray("a\\|b|c\\\\") << QByteArray("a\\|b|c\\\\");
  // A semicolon needs no escape in the box, so \; shows as a plain ';'.
  QTest::newRow("list: ; needs no backslash")
      << "choices" << QByteArray("a\\;b") << QByteArray("a;b");
  // 表, ソ and － end in 0x5C and 0x7C, which are neither a backslash nor a bar there.
  QTest::newRow("list: double-byte characters")
      << "choices" << Bytes(Sjis("表|ソ\\|－")) << Bytes(Sjis("表|ソ\\|－"));
  // A plain text has no separators, so every escape is removed in the box.
  QTest::newRow("text: unescaped")
      << "name" << QByteArray("a\\;b\\|c\\\\") << QByteArray("a;b|c\\");
  QTest::newRow("text: double-byte characters")
      << "name" << Bytes(Sjis("表\\;ソ")) << Bytes(Sjis("表;ソ"));
}

// Both keys are looked up on type 22, which has both a list parameter (choices) and a text
// parameter (name).
void ItemFormTest::BoxTextsAndValues() {
  QFETCH(QString, key);
  QFETCH(QByteArray, value);
  QFETCH(QByteArray, box);
  const ParamSpec& spec = *FindParam(22, key.toStdString());
  QCOMPARE(Bytes(BoxTextOfValue(spec, value.toStdString())), box);
  QCOMPARE(Bytes(ValueOfBoxText(spec, box.toStdString()).value()), value);
  // The value is one whole value of a parameter line.
  const ParsedParamLine read = ParseParamLine(key.toStdString() + "=" + value.toStdString());
  QVERIFY(!read.problem);
  QCOMPARE(Bytes(*read.params.Find(key.toStdString())), value);
}

// choices and name read an empty box as not given, while min and chars read it as an empty value,
// which Problem then refuses (the "empty number" and "no kind of character" rows).
void ItemFormTest::EmptyBoxMeansNotGivenOnlyWithoutDefault() {
  QCOMPARE(ValueOfBoxText(*FindParam(22, "choices"), ""), std::optional<std::string>());
  QCOMPARE(ValueOfBoxText(*FindParam(22, "name"), ""), std::optional<std::string>());
  QCOMPARE(ValueOfBoxText(*FindParam(18, "min"), ""), std::optional<std::string>(""));
  QCOMPARE(ValueOfBoxText(*FindParam(23, "chars"), ""), std::optional<std::string>(""));
  // A backslash that escapes nothing stands for itself.
  QCOMPARE(ValueOfBoxText(*FindParam(22, "choices"), "a\\b\\"),
           std::optional<std::string>("a\\\\b\\\\"));
}

// text is the summary the item list shows for the item's parameters.
void ItemFormTest::StringColumn_data() {
  QTest::addColumn<ItemDef>("item");
  QTest::addColumn<QString>("text");
  // An integer with no parameters still shows its default range.
  QTest::newRow("整数: the range") << NewItem(18) << "1～100000";
  // Non-default values follow the range; blank and name are left out of the summary.
  QTest::newRow("整数: other values given")
      << NewItem(18, "min=-5;digits=8;unique=1;blank=10;name=n") << "-5～100000 digits=8 unique=1";
  QTest::newRow("小数") << NewItem(19, "scale=1") << "0～1000 scale=1";
  QTest::newRow("日付（範囲）") << NewItem(20) << "2000-01-01～2030-12-31";
  // A date-time range shows its time parts as well, and a layout given is appended.
  QTest::newRow("日時（範囲）") << NewItem(21, "layout=YYYYMMDDHHMMSS")
                                << "2000-01-01 00:00:00～2030-12-31 23:59:59 layout=YYYYMMDDHHMMSS";
  // Choices show with ';' unescaped, and the weights follow.
  QTest::newRow("選択肢") << NewItem(22, "choices=A|B\\;b|C;weights=1|0|1")
                          << "A|B;b|C weights=1|0|1";
  // The kinds come first, then the length range, whose unset minimum shows as 1.
  QTest::newRow("ランダム文字列") << NewItem(23, "chars=kanji|digits;max=20")
                                  << "kanji|digits 1～20";
  // A serial shows its own szText, and blank=5 is not added.
  QTest::newRow("連番: its string") << WithParams(Serial(1), "blank=5") << "(8,1,1)";
  // An inert item shows its szText as it was read.
  ItemDef inert = NewItem(18, "");
  inert.inertType = true;
  inert.szText = "as read";
  QTest::newRow("inert: its string") << inert << "as read";
}

void ItemFormTest::StringColumn() {
  QFETCH(ItemDef, item);
  QFETCH(QString, text);
  QCOMPARE(QString::fromStdString(Cp932ToUtf8Lossy(StringColumnText(item))), text);
}

// Walks every catalogue type's new form and every field that offers words, checking the wordTexts
// list parallels words, each text reads as Japanese (or matches the word for the shown-as-written
// keys) and no two texts in a field are equal.
void ItemFormTest::WordsReadInJapanese() {
  // Layouts and mail domains are shown as they are written; every other word in Japanese.
  const QStringList shownAsWritten{"layout", "domains"};
  int words = 0;
  for (const TypeInfo& type : TypeCatalogue()) {
    // ForNewItem returns the form itself, unlike ForItem, so every catalogue code is expected to
    // have one.
    const ItemForm form = ItemForm::ForNewItem(1, type.code);
    for (const ItemFormField& field : form.Fields()) {
      QCOMPARE(field.wordTexts.size(), field.words.size());
      if (field.words.empty()) continue;
      // spec is dereferenced only for fields that have words.
      const QString key = Utf8(field.spec->key);
      QStringList texts;
      for (size_t i = 0; i < field.words.size(); ++i) {
        const QString word = Utf8(field.words[i]);
        const QString text = Utf8(field.wordTexts[i]);
        texts.append(text);
        ++words;
        if (shownAsWritten.contains(key)) {
          QCOMPARE(text, word);
          continue;
        }
        const bool japanese =
            std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; });
        QVERIFY2(japanese, qPrintable(key + "=" + word + " reads " + text));
      }
      texts.removeDuplicates();
      QCOMPARE(size_t(texts.size()), field.words.size());  // no two words read alike
    }
  }
  // Guards against the checks passing only because the catalogue or its word lists were empty.
  QVERIFY(words > 50);
  // A spot check of one word's display text in type 43's first field.
  const ItemForm problemChars = ItemForm::ForNewItem(1, 43);
  QCOMPARE(Utf8(problemChars.Fields()[0].wordTexts[2]), "NEC特殊文字（①、㈱…）");
}

// No QApplication is created, since these tests use no widgets; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_APPLESS_MAIN(ItemFormTest)
#include "item_form_test.moc"
