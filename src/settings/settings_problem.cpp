/*
 * Turns a ReadProblem or a SaveProblem into the message shown to the user, in UTF-8. Each message
 * is a fixed opening sentence, a blank line, and then a reason chosen by kind. The reason is built
 * from the problem's line number, its quoted keys, captions that depend on the mode, and whichever
 * fields the kind fills. The helpers in the unnamed namespace do the shared formatting.
 */
#include "settings/settings_problem.h"

#include "model/messages.h"
#include "model/output_options.h"
#include "model/record_formats.h"
#include "settings/options_section.h"

namespace rowsmith {
namespace {

// The opening for a save refusal; the opening for a read refusal comes from msg.
constexpr std::string_view kSaveRefused = "設定内容を保存できません。";
// Appended after both UTF-8 kinds of read problem.
constexpr std::string_view kUtf8Hint =
    "このファイルはUTF-8で保存されているようです。Shift_JISに変換してから開いて"
    "下さい（例：iconv -f UTF-8 -t CP932 元のファイル > 新しいファイル）。";

// LineOf(12) gives "12行目".
std::string LineOf(int line) {
  return std::to_string(line) + "行目";
}

std::string Quoted(const std::string& key) {
  return "「" + key + "」";
}

// An option's key as `naming` says; a key no option has stays as written.
std::string QuotedOption(const std::string& key, KeyNaming naming) {
  // With LabelAndKey, a known key is shown as its label followed by the key in parentheses;
  // otherwise only the key is shown, in quotes.
  if (naming == KeyNaming::LabelAndKey) {
    for (const OptionSpec& spec : OptionSpecs()) {
      if (spec.key == key) return Quoted(std::string(spec.label) + "（" + key + "）");
    }
  }
  return Quoted(key);
}

std::string OptionValues(const std::string& key) {
  return OptionValuesText(key);
}

// The modes as the window's buttons name them, by their number.
constexpr std::string_view kGenTypeValues =
    "1：ＣＳＶ形式のオプション無し、2：ＣＳＶ形式のオプション指定、"
    "3：ＣＳＶ形式のオプション指定でダブルクォート無し、4：テキスト形式のゼロ埋め、"
    "5：テキスト形式の空白埋め、6：テキスト形式のランダム、7：テキスト形式のオプション指定";

// The caption for problem.genType followed by the number exactly as the file wrote it.
std::string ItemNoOf(const ReadProblem& problem) {
  return std::string(ItemNumberCaption(problem.genType)) + problem.value;
}

// A suffix for the field's name; TooLong names problem.maxBytes, for example 253 for a box text.
std::string TextFaultReason(const SaveProblem& problem) {
  switch (problem.fault) {
    case TextFault::TooLong:
      return "が長すぎます（" + std::to_string(problem.maxBytes) + "バイトまで）。";
    case TextFault::LineBreak:
      return "に改行があります。";
    case TextFault::NulByte:
      return "にNULバイトがあります。";
    case TextFault::NotCp932:
      return "にShift_JIS（コードページ932）で表せない文字があります。";
  }
  // Reached only for a fault outside the four enumerators, and then the message ends at the
  // field's name.
  return {};
}

}  // namespace

std::string ReadRefusalMessage(const ReadProblem& problem, KeyNaming naming) {
  std::string text(msg::kSettingsCannotOpen);
  text += "\n\n";
  // This is computed for every kind, though FileTooLarge and Utf8Mark do not use it.
  const std::string line = LineOf(problem.line);
  switch (problem.kind) {
    case ReadProblem::FileTooLarge:
      // limit holds the cap of the file's format.
      text += "ファイルが大きすぎます（" + std::to_string(problem.limit) + "バイトまで）。";
      break;
    case ReadProblem::LineTooLong:
      text +=
          line + "が長すぎます（改行を含めて" + std::to_string(problem.limit) + "バイトまで）。";
      break;
    case ReadProblem::NulByte:
      text += line + "にNULバイトがあります。";
      break;
    case ReadProblem::TextTooLong:
      text += line + "の文字列が長すぎます（" + std::to_string(problem.limit) + "バイトまで）。";
      break;
    case ReadProblem::NotCp932:
      text += line + "にShift_JIS（コードページ932）の文字でないバイトがあります。";
      break;
    case ReadProblem::Utf8Text:
      // The same sentence as NotCp932, then a blank line and the UTF-8 hint.
      text += line + "にShift_JIS（コードページ932）の文字でないバイトがあります。\n\n";
      text += kUtf8Hint;
      break;
    case ReadProblem::Utf8Mark:
      text += "ファイルの先頭にUTF-8のバイト順マーク（BOM）があります。\n\n";
      text += kUtf8Hint;
      break;
    case ReadProblem::TooManyItems:
      // The count comes from the table's capacity rather than from problem.limit.
      text +=
          "項目が" + std::to_string(ItemTable::kCapacity) + "件を超えています（" + line + "）。";
      break;
    case ReadProblem::NoLineEnd:
      text += line + "が改行（CR LF）で終わっていません。";
      break;
    case ReadProblem::EndsEarly:
      text += line + "の後に続くはずの行がありません。";
      break;
    case ReadProblem::UnknownType:
      text += line + "の種類コード" + problem.detail + "はこのバージョンにはありません。";
      break;
    case ReadProblem::TextNotEmpty:
      text += line + "の文字列は空にして下さい（この種類では使いません）。";
      break;
    case ReadProblem::BadParams:
      // detail is DescribeParamProblem's whole sentence, appended after the line.
      text += line + "の" + problem.detail;
      break;
    case ReadProblem::NotOptionLine:
      text += line + "が「キー=値」の形になっていません。";
      break;
    case ReadProblem::UnknownOption:
      // An unknown key is quoted as written, because no label exists for it.
      text += line + "の" + Quoted(problem.detail) + "は知らないオプションです。";
      break;
    case ReadProblem::BadOptionValue:
      // The accepted values for the key, as OptionValuesText lists them.
      text += line + "の" + QuotedOption(problem.detail, naming) + "の値は" +
              OptionValues(problem.detail) + "にして下さい。";
      break;
    case ReadProblem::DuplicateOption:
      text += line + "の" + QuotedOption(problem.detail, naming) + "は前の行にもあります。";
      break;
    case ReadProblem::CountNotDigits:
      text += line + "の" + problem.detail + Quoted(problem.value) + "は数字だけで書いて下さい。";
      break;
    case ReadProblem::BadGenType:
      // The value is the mode line as read, and kGenTypeValues lists what 1 to 7 stand for.
      text += line + "のモード" + Quoted(problem.value) + "は1〜7のいずれかにして下さい（" +
              std::string(kGenTypeValues) + "）。";
      break;
    case ReadProblem::BadItemNo:
      text += line + "の" + std::string(ItemNumberCaption(problem.genType)) +
              Quoted(problem.value) + "は1以上の数を数字だけで書いて下さい。";
      break;
    case ReadProblem::ItemNoPastCount:
      // limit holds the highest item number that gets written, taken from the item count.
      text += line + "の" + ItemNoOf(problem) + "が" +
              std::string(ItemCountCaption(problem.genType)) + "（" +
              std::to_string(problem.limit) + "）を超えています（この項目は書き出されません）。";
      break;
    case ReadProblem::RepeatedItemNo:
      // otherLine is where the same number first appeared, so both lines are named.
      text += line + "の" + ItemNoOf(problem) + "は" + LineOf(problem.otherLine) +
              "の項目と同じ番号です。";
      break;
  }
  return text;
}

std::string SaveRefusalMessage(const SaveProblem& problem) {
  std::string text(kSaveRefused);
  text += "\n\n";
  switch (problem.kind) {
    case SaveProblem::Text:
      // field names what the user filled in, and TextFaultReason supplies the rest of the
      // sentence.
      text += problem.field + TextFaultReason(problem);
      break;
    case SaveProblem::InertType:
      text += problem.field + "（種類コード" + problem.detail +
              "）は旧バージョンの設定ファイルから読んだ項目で、今の種類にはありません。"
              "新しい種類・項目の詳細・出力オプションを使う設定と一緒に保存すると別の種類に"
              "なってしまうため、この項目を削除するか、種類を設定し直して下さい。";
      break;
    case SaveProblem::UnknownType:
      text += problem.field + "の種類コード" + problem.detail + "はこのバージョンにはありません。";
      break;
    case SaveProblem::BadParams:
      // detail is already a whole sentence naming the item.
      text += problem.detail;
      break;
    case SaveProblem::CountNotDigits:
      text += problem.field + Quoted(problem.detail) + "は数字だけで入力して下さい。";
      break;
    case SaveProblem::ItemNoBelowOne:
      text += problem.field + "は1以上の番号にして下さい。";
      break;
    case SaveProblem::ItemNoPastCount:
      // detail, the count's caption, appears twice: once in the reason and once in what to
      // increase.
      text += problem.field + "が" + problem.detail + "（" + std::to_string(problem.count) +
              "）を超えています。この項目を削除するか、" + problem.detail + "を増やして下さい。";
      break;
    case SaveProblem::RepeatedItemNo:
      text += problem.field + "の項目が2つあります。どちらかを削除して下さい。";
      break;
  }
  return text;
}

}  // namespace rowsmith
