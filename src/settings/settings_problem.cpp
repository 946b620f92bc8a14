#include "settings/settings_problem.h"

#include "model/messages.h"

namespace rowsmith {
namespace {

constexpr std::string_view kSaveRefused = "設定内容を保存できません。";

std::string LineOf(int line) {
  return std::to_string(line) + "行目";
}

}  // namespace

std::string ReadRefusalMessage(const ReadProblem& problem) {
  std::string text(msg::kSettingsCannotOpen);
  text += "\n\n";
  switch (problem.kind) {
    case ReadProblem::FileTooLarge:
      text += "ファイルが大きすぎます（" + std::to_string(kMaxSettingsFileBytes) + "バイトまで）。";
      break;
    case ReadProblem::LineTooLong:
      text += LineOf(problem.line) + "が長すぎます（改行を含めて" + std::to_string(kMaxLineBytes) +
              "バイトまで）。";
      break;
    case ReadProblem::NulByte:
      text += LineOf(problem.line) + "にNULバイトがあります。";
      break;
    case ReadProblem::TextTooLong:
      text += LineOf(problem.line) + "の文字列が長すぎます（" + std::to_string(kItemTextMax) +
              "バイトまで）。";
      break;
    case ReadProblem::NotCp932:
      text += LineOf(problem.line) + "にShift_JIS（コードページ932）の文字でないバイトがあります。";
      break;
    case ReadProblem::TooManyItems:
      text += "項目が" + std::to_string(ItemTable::kCapacity) + "件を超えています（" +
              LineOf(problem.line) + "）。";
      break;
  }
  return text;
}

std::string SaveRefusalMessage(const SaveProblem& problem) {
  std::string text(kSaveRefused);
  text += "\n\n" + problem.field;
  switch (problem.fault) {
    case TextFault::TooLong:
      text += "が長すぎます（" + std::to_string(problem.maxBytes) + "バイトまで）。";
      break;
    case TextFault::LineBreak:
      text += "に改行があります。";
      break;
    case TextFault::NulByte:
      text += "にNULバイトがあります。";
      break;
    case TextFault::NotCp932:
      text += "にShift_JIS（コードページ932）で表せない文字があります。";
      break;
  }
  return text;
}

}  // namespace rowsmith
