// 出力オプション: opened from the 編集 menu with the set-up's options, one
// labelled row per option of the model's table, walked and set by keys; OK
// storing the model's words (the preview follows), キャンセル and Esc changing
// nothing, and a seed that cannot be one keeping OK disabled with the problem
// told.
#include "model/output_options.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "model/data_type.h"
#include "ui/common/problem_line.h"
#include "ui/output_options/output_options_dialog.h"
#include "ui/preview/preview_window.h"
#include "window_fixture.h"

using namespace rowsmith;
using namespace rowsmith::testing;

namespace {

// Shown whenever the seed text is not an integer from 0 up to 18446744073709551615, the largest
// unsigned 64-bit value.
const QString kSeedProblem = U("乱数の種：0〜18446744073709551615の整数にして下さい。");

// WindowFixture plus helpers that open the options dialog and read the stored options back from
// the window's snapshot rather than from the dialog.
struct OptionsFixture : WindowFixture {
  // Opens the dialog from the menu, shown and active, the seed box focused.
  OutputOptionsDialog* Open() const {
    window->MenuCommand(id::kMenuOutputOptions)->trigger();
    OutputOptionsDialog* dialog = ShownDialog<OutputOptionsDialog>();
    // The dialog is activated so that later key presses reach it. A null result is passed back for
    // the caller's QVERIFY.
    if (dialog) Activate(dialog);
    return dialog;
  }
  // Reads the seed from the snapshot, so it reports what OK actually stored.
  uint64_t Seed() const { return window->TakeSnapshot().options.seed; }
  // The stored value in the model's own wording, the same text the drop-downs keep as item data.
  QString Option(std::string_view key) const {
    return QString::fromStdString(OptionValueText(window->TakeSnapshot().options, key));
  }
  // Stores a seed through the dialog.
  void StoreSeed(const QString& seed) const {
    QVERIFY(Open());
    // Return presses OK. The final check fails the test if the seed was refused and the dialog
    // stayed open.
    Retype(seed);
    Press(Qt::Key_Return);
    QVERIFY(!ShownDialog<OutputOptionsDialog>());
  }
};

// The OK button. The tests below expect its enabled state to follow whether the seed and moment
// boxes hold valid text.
QPushButton* Ok(OutputOptionsDialog* dialog) {
  return dialog->Buttons()->button(QDialogButtonBox::Ok);
}

QLineEdit* SeedBox(OutputOptionsDialog* dialog) {
  return qobject_cast<QLineEdit*>(dialog->Control("seed"));
}

// Null when the control for the key is missing or is not a combo box.
QComboBox* DropDown(OutputOptionsDialog* dialog, std::string_view key) {
  return qobject_cast<QComboBox*>(dialog->Control(key));
}

// Collects the shown texts, as distinct from the model's words kept in the item data.
QStringList Texts(const QComboBox* combo) {
  QStringList texts;
  for (int i = 0; i < combo->count(); ++i) texts.append(combo->itemText(i));
  return texts;
}

}  // namespace

class OutputOptionsTest : public QObject {
  Q_OBJECT

 private slots:
  void OpensWithTheSeedExplainedAndNamed();
  void OneLabelledRowPerOptionOfTheModel();
  void DropDownsSayTheWordsInJapanese_data();
  void DropDownsSayTheWordsInJapanese();
  void TabWalksTheRowsTopToBottom();
  void KeysChooseAndOkStoresTheModelsWord_data();
  void KeysChooseAndOkStoresTheModelsWord();
  void ThePreviewTakesTheNewShape();
  void OkStoresTheSeedAndThePreviewFollows();
  void CancelChangesNothing_data();
  void CancelChangesNothing();
  void WrongSeedKeepsOkDisabledAndIsTold_data();
  void WrongSeedKeepsOkDisabledAndIsTold();
  void SeedBoxTakesTypedDigitsOnly();
  void ClearResetsTheSeed();
  void TheFixedMomentIsCheckedStoredAndPreviewed();
};

void OutputOptionsTest::OpensWithTheSeedExplainedAndNamed() {
  OptionsFixture f;
  OutputOptionsDialog* dialog = f.Open();
  QVERIFY(dialog);
  QVERIFY(dialog->isModal());
  QCOMPARE(dialog->windowTitle(), U("出力オプション"));
  QLineEdit* seed = SeedBox(dialog);
  // The focus starts in the seed box, the first row.
  QCOMPARE(QApplication::focusWidget(), seed);
  // A fresh set-up stores seed 0.
  QCOMPARE(seed->text(), QStringLiteral("0"));
  QCOMPARE(seed->accessibleName(), U("乱数の種"));
  const QString explanation = U("同じ種からは同じファイルができます（0〜18446744073709551615）。");
  QCOMPARE(seed->accessibleDescription(), explanation);
  QStringList labels;
  for (const QLabel* label : dialog->findChildren<QLabel*>()) {
    labels.append(label->text());
    // The buddy link is what lets the label's mnemonic move the focus to the box.
    if (label->text() == U("乱数の種")) QCOMPARE(label->buddy(), seed);
  }
  QVERIFY(labels.contains(U("乱数の種")));
  QVERIFY(labels.contains(explanation));
  QVERIFY(Ok(dialog)->isEnabled());
}

// The check is driven by OptionSpecs, so an option added to the model's table fails here until the
// dialog gives it a labelled, described row.
void OutputOptionsTest::OneLabelledRowPerOptionOfTheModel() {
  OptionsFixture f;
  OutputOptionsDialog* dialog = f.Open();
  QVERIFY(dialog);
  QList<QLabel*> labels = dialog->findChildren<QLabel*>();
  for (const OptionSpec& spec : OptionSpecs()) {
    QWidget* control = dialog->Control(spec.key);
    QVERIFY2(control, spec.key.data());
    QCOMPARE(control->accessibleName(), U(spec.label));
    QVERIFY(!control->accessibleDescription().isEmpty());
    // Its label leads to it, and the line under it explains it.
    const auto label = std::find_if(labels.begin(), labels.end(),
                                    [&](QLabel* l) { return l->text() == U(spec.label); });
    QVERIFY(label != labels.end());
    QCOMPARE((*label)->buddy(), control);
    QVERIFY(std::any_of(labels.begin(), labels.end(),
                        [&](QLabel* l) { return l->text() == control->accessibleDescription(); }));
    // Options without words, such as the seed and the moment, are free text and need no drop-down.
    if (spec.words.empty()) continue;
    // A drop-down of the model's words, in its order, showing the stored value.
    auto* combo = qobject_cast<QComboBox*>(control);
    QVERIFY(combo);
    QCOMPARE(combo->count(), static_cast<int>(spec.words.size()));
    for (int i = 0; i < combo->count(); ++i) {
      // Each item carries the model's word as its data, while its shown text is Japanese, as the
      // next test checks.
      QCOMPARE(combo->itemData(i).toString(), U(spec.words[static_cast<size_t>(i)]));
    }
    // The current item reflects the stored value rather than the first entry.
    QCOMPARE(combo->currentData().toString(), f.Option(spec.key));
  }
  // The header option's description must begin by limiting it to CSV.
  QVERIFY(DropDown(dialog, "header")->accessibleDescription().startsWith(U("CSVのみ")));
}

void OutputOptionsTest::DropDownsSayTheWordsInJapanese_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QStringList>("texts");
  QTest::newRow("文字コード") << "encoding"
                              << QStringList{U("Shift_JIS（CP932）"), "UTF-8",
                                             U("UTF-8（BOM付き）"), "EUC-JP"};
  QTest::newRow("改行") << "line_end"
                        << QStringList{"CR LF", "LF", "CR", U("なし（レコードを続けて書く）")};
  QTest::newRow("見出し行") << "header" << QStringList{U("なし"), U("あり（1行目に列名）")};
  QTest::newRow("引用符の扱い") << "quoting"
                                << QStringList{U("そのまま"), U("RFC 4180（引用符を二重に）")};
}

void OutputOptionsTest::DropDownsSayTheWordsInJapanese() {
  QFETCH(QString, key);
  QFETCH(QStringList, texts);
  OptionsFixture f;
  OutputOptionsDialog* dialog = f.Open();
  QVERIFY(dialog);
  QComboBox* combo = DropDown(dialog, key.toStdString());
  QVERIFY(combo);
  QCOMPARE(Texts(combo), texts);
}

void OutputOptionsTest::TabWalksTheRowsTopToBottom() {
  OptionsFixture f;
  OutputOptionsDialog* dialog = f.Open();
  QVERIFY(dialog);
  QStringList walked;
  // Eight Tab presses visit the six option rows and the two buttons. The buttons have no
  // accessible name, so their text property is recorded instead.
  for (int i = 0; i < 8; ++i) {
    walked.append(QApplication::focusWidget()->accessibleName().isEmpty()
                      ? QApplication::focusWidget()->property("text").toString()
                      : QApplication::focusWidget()->accessibleName());
    f.Press(Qt::Key_Tab);
  }
  QCOMPARE(walked, (QStringList{U("乱数の種"), U("文字コード"), U("改行"), U("見出し行"),
                                U("引用符の扱い"), U("基準日時"), "OK", U("キャンセル")}));
}

// tabs counts presses from the seed box to the option's row. downs counts presses from the stored
// default, so each word's place in the model's list gives its count.
void OutputOptionsTest::KeysChooseAndOkStoresTheModelsWord_data() {
  QTest::addColumn<int>("tabs");   // from the seed box to the row
  QTest::addColumn<int>("downs");  // presses of Down there
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("word");
  QTest::newRow("UTF-8") << 1 << 1 << "encoding"
                         << "utf-8";
  QTest::newRow("UTF-8（BOM付き）") << 1 << 2 << "encoding"
                                    << "utf-8-bom";
  QTest::newRow("EUC-JP") << 1 << 3 << "encoding"
                          << "euc-jp";
  QTest::newRow("LF") << 2 << 1 << "line_end"
                      << "lf";
  QTest::newRow("CR") << 2 << 2 << "line_end"
                      << "cr";
  QTest::newRow("なし") << 2 << 3 << "line_end"
                        << "none";
  // The model's word for a header line being present is "1".
  QTest::newRow("見出し行あり") << 3 << 1 << "header"
                                << "1";
  QTest::newRow("RFC 4180") << 4 << 1 << "quoting"
                            << "rfc4180";
}

void OutputOptionsTest::KeysChooseAndOkStoresTheModelsWord() {
  QFETCH(int, tabs);
  QFETCH(int, downs);
  QFETCH(QString, key);
  QFETCH(QString, word);
  OptionsFixture f;
  const OutputOptions before = f.window->TakeSnapshot().options;
  QVERIFY(f.Open());
  for (int i = 0; i < tabs; ++i) f.Press(Qt::Key_Tab);
  for (int i = 0; i < downs; ++i) f.Press(Qt::Key_Down);
  // Return inside a drop-down still presses OK, since the dialog closes.
  f.Press(Qt::Key_Return);
  QVERIFY(!f.ShownDialog<OutputOptionsDialog>());
  QCOMPARE(f.Option(key.toStdString()), word);
  // Only that option changed.
  OutputOptions expected = before;
  // SetOptionValue applies the same word to a copy of the earlier options. Comparing the whole
  // struct proves that no other option moved.
  QVERIFY(SetOptionValue(expected, key.toStdString(), word.toStdString()));
  QVERIFY(f.window->TakeSnapshot().options == expected);
  // Shown again, the dialog starts from it.
  OutputOptionsDialog* again = f.Open();
  QVERIFY(again);
  QCOMPARE(DropDown(again, key.toStdString())->currentData().toString(), word);
}

void OutputOptionsTest::ThePreviewTakesTheNewShape() {
  OptionsFixture f;
  f.Type(id::kRecordCount, "3");
  f.Type(id::kItemCount, "2");
  f.window->MenuCommand(id::kMenuPreview)->trigger();
  PreviewWindow* preview = f.window->findChild<PreviewWindow*>();
  QVERIFY(preview && QTest::qWaitForWindowExposed(preview));
  QTRY_COMPARE(preview->Shown().rows.size(), 3);
  QVERIFY(!preview->Shown().header);
  // The spy is created after the first records have arrived, so it counts only refreshes caused by
  // the new options.
  QSignalSpy refreshed(preview, &PreviewWindow::Refreshed);

  // Opening the preview activated its window, so the main window is made active again before the
  // dialog opens.
  f.Activate(f.window.get());
  QVERIFY(f.Open());
  f.Press(Qt::Key_Tab);
  f.Press(Qt::Key_Down);  // UTF-8
  f.Press(Qt::Key_Tab);
  f.Press(Qt::Key_Down);  // LF
  f.Press(Qt::Key_Tab);
  f.Press(Qt::Key_Down);  // a header line
  f.Press(Qt::Key_Return);
  QTRY_VERIFY(refreshed.count() >= 1);
  const PreviewTable& shown = preview->Shown();
  QCOMPARE(shown.encoding, Encoding::Utf8);
  QCOMPARE(shown.lineEnd, LineEnd::Lf);
  QVERIFY(shown.header);
  // With the header on, the first line holds the item numbers as quoted column names.
  QCOMPARE(shown.header->text, QString("\"1\",\"2\""));
  QCOMPARE(shown.rows.size(), 3);  // the header line is no record
  // The records keep their quoted serial values under the new encoding and line end.
  QCOMPARE(shown.rows[0].text, QString("\"00000001.0001\",\"00000001.0002\""));
  QVERIFY(preview->StatusLabel()->text().contains(U("UTF-8、改行 LF")));
}

void OutputOptionsTest::OkStoresTheSeedAndThePreviewFollows() {
  OptionsFixture f;
  f.window->MenuCommand(id::kMenuPreview)->trigger();
  PreviewWindow* preview = f.window->findChild<PreviewWindow*>();
  QVERIFY(preview && QTest::qWaitForWindowExposed(preview));
  QSignalSpy refreshed(preview, &PreviewWindow::Refreshed);
  // Waits for the preview's first fill and then clears the spy, so only the refresh caused by OK
  // is counted.
  QTRY_VERIFY(refreshed.count() >= 1);  // its first records
  refreshed.clear();
  QSignalSpy changed(f.window.get(), &CROWSMITHDlg::SetupChanged);

  f.StoreSeed("18446744073709551615");
  QCOMPARE(f.Seed(), UINT64_C(18446744073709551615));
  // OK emits SetupChanged exactly once, and the preview refreshes exactly once in reply.
  QCOMPARE(changed.count(), 1);
  QTRY_COMPARE(refreshed.count(), 1);
  // Shown again, the dialog starts from what was stored.
  OutputOptionsDialog* again = f.Open();
  QVERIFY(again);
  QCOMPARE(SeedBox(again)->text(), QStringLiteral("18446744073709551615"));
}

void OutputOptionsTest::CancelChangesNothing_data() {
  QTest::addColumn<bool>("byEsc");
  QTest::newRow("Esc") << true;
  QTest::newRow("キャンセル") << false;
}

void OutputOptionsTest::CancelChangesNothing() {
  QFETCH(bool, byEsc);
  OptionsFixture f;
  // A nonzero seed is stored first, so a fall back to the default 0 would also show up as a
  // change.
  f.StoreSeed("42");
  f.Activate(f.window.get());
  QSignalSpy changed(f.window.get(), &CROWSMITHDlg::SetupChanged);
  OutputOptionsDialog* dialog = f.Open();
  QVERIFY(dialog);
  // Both a text box and a drop-down are edited, so cancelling must throw away both kinds of edit.
  f.Retype("7");
  f.Press(Qt::Key_Tab);
  f.Press(Qt::Key_Down);  // UTF-8
  QCOMPARE(DropDown(dialog, "encoding")->currentData().toString(), QString("utf-8"));
  if (byEsc) {
    f.Press(Qt::Key_Escape);
  } else {
    QTest::mouseClick(dialog->Buttons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
  }
  QVERIFY(!f.ShownDialog<OutputOptionsDialog>());
  QCOMPARE(f.Seed(), uint64_t{42});
  // The encoding stays the default, whose model word is cp932.
  QCOMPARE(f.Option("encoding"), QString("cp932"));
  QCOMPARE(changed.count(), 0);
}

// Each row lies outside the seed's range: no digits at all, the largest seed plus one, and a
// 20-digit value far above it.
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
  // Return with OK disabled leaves the dialog open.
  f.Press(Qt::Key_Return);
  QVERIFY(dialog->isVisible());
  f.Retype("1");
  // The problem line clears as soon as the text is valid again.
  QCOMPARE(dialog->Problem()->text(), QString());
  f.Press(Qt::Key_Return);
  QVERIFY(!dialog->isVisible());
  QCOMPARE(f.Seed(), uint64_t{1});
}

void OutputOptionsTest::SeedBoxTakesTypedDigitsOnly() {
  OptionsFixture f;
  QVERIFY(f.Open());
  // The box drops every non-digit as it is typed, leaving 123.
  f.Retype("1-2 a3+");
  QCOMPARE(QApplication::focusWidget()->property("text").toString(), QStringLiteral("123"));
  f.Retype("123456789012345678901");  // 21 digits: the box holds 20
  f.Press(Qt::Key_Return);
  // The first 20 digits, 12345678901234567890, fit below the largest seed, so they are stored.
  QCOMPARE(f.Seed(), UINT64_C(12345678901234567890));
}

// Clear in the main window also resets the options, so the seed goes back to 0 and the dialog
// opens showing it.
void OutputOptionsTest::ClearResetsTheSeed() {
  OptionsFixture f;
  f.StoreSeed("9");
  f.Click(id::kClear);
  QCOMPARE(f.Seed(), uint64_t{0});
  OutputOptionsDialog* dialog = f.Open();
  QVERIFY(dialog);
  QCOMPARE(SeedBox(dialog)->text(), QStringLiteral("0"));
}

void OutputOptionsTest::TheFixedMomentIsCheckedStoredAndPreviewed() {
  OptionsFixture f;
  f.Type(id::kRecordCount, "2");
  f.Type(id::kItemCount, "1");
  f.Click(id::kModeCsvOptions);
  f.AddItem("1", DT_DATETIME1 - 1);
  f.window->MenuCommand(id::kMenuPreview)->trigger();
  PreviewWindow* preview = f.window->findChild<PreviewWindow*>();
  QVERIFY(preview && QTest::qWaitForWindowExposed(preview));
  QTRY_COMPARE(preview->Shown().rows.size(), 2);
  QSignalSpy refreshed(preview, &PreviewWindow::Refreshed);

  f.Activate(f.window.get());
  OutputOptionsDialog* dialog = f.Open();
  QVERIFY(dialog);
  auto* moment = qobject_cast<QLineEdit*>(dialog->Control("now"));
  QVERIFY(moment);
  // An empty moment box means the current clock is used.
  QCOMPARE(moment->text(), QString());  // the clock
  moment->setFocus();
  // Not a moment: refused, naming the option and the form it takes.
  for (const char* wrong : {"2031-12-24", "2031-02-29 09:00:00", "2031/12/24 09:00:00"}) {
    f.Retype(wrong);
    QCOMPARE(dialog->Problem()->text(),
             U("基準日時：「YYYY-MM-DD HH:MM:SS」の形の実在する日時（空欄は現在の日時）にして"
               "下さい。"));
    QVERIFY(!Ok(dialog)->isEnabled());
  }
  f.Retype("2031-12-24 09:00:00");
  QCOMPARE(dialog->Problem()->text(), QString());
  f.Press(Qt::Key_Return);
  QVERIFY(!f.ShownDialog<OutputOptionsDialog>());
  // The moment is stored as a number and read back as the same text that was typed.
  QCOMPARE(f.window->TakeSnapshot().options.now, std::optional<int64_t>(1955869200));
  QCOMPARE(f.Option("now"), QString("2031-12-24 09:00:00"));
  QTRY_VERIFY(refreshed.count() >= 1);
  // The second record shows the fixed moment, which the date-time item writes with slashes.
  QCOMPARE(preview->Shown().rows[1].text, QString("\"2031/12/24 09:00:00\""));

  // Emptied, the clock again.
  QVERIFY(f.Open());
  f.window->findChild<OutputOptionsDialog*>()->Control("now")->setFocus();
  // Clearing the box stores no moment at all, so the clock is used again.
  f.Retype("");
  f.Press(Qt::Key_Return);
  QCOMPARE(f.window->TakeSnapshot().options.now, std::nullopt);
}

QTEST_MAIN(OutputOptionsTest)
#include "output_options_test.moc"
