/*
 * Checks an item's parameter list against its type's catalogue entry and turns a found problem
 * into a Japanese message. ReadParamLine parses a line, passes the list to CheckItemParams and,
 * only when no problem is found, reduces it with NormalizeParams to the keys that differ from
 * their defaults, in catalogue order. CheckItemParams rejects unknown keys first. It then checks
 * the non-decimal values in catalogue order, picking up the scale as it goes, then the decimals at
 * that scale, and last the type's checkTogether rule. DescribeParamProblem builds the message from
 * the item number, the type name, the key and KindDetail's text for the kind, which reads the
 * detail string that each kind fills in.
 */
#include "types/param_check.h"

#include <algorithm>
#include <cstdint>

#include "model/param_values.h"
#include "platform/cp932.h"
#include "types/type_catalogue.h"

namespace rowsmith {
namespace {

// An ideographic comma goes before every word but the first, so {"a", "b"} gives "a、b" and an
// empty span gives an empty string.
std::string JoinWords(std::span<const std::string_view> words) {
  std::string joined;
  for (std::string_view word : words) {
    if (!joined.empty()) joined += "、";
    joined += word;
  }
  return joined;
}

// This returns an optional so that the checks can return it directly as their own result; the key
// is copied out of the spec.
std::optional<ParamProblem> Problem(ParamProblem::Kind kind, const ParamSpec& spec,
                                    std::string detail = {}) {
  return ParamProblem{kind, std::string(spec.key), std::move(detail)};
}

// Empty text counts as not all digits, so "" and a lone "-" fail.
bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Only one leading minus is dropped, so "--5" still starts with '-' and fails AllDigits.
std::string_view WithoutMinus(std::string_view text) {
  return text.starts_with('-') ? text.substr(1) : text;
}

std::optional<ParamProblem> CheckInteger(const ParamSpec& spec, std::string_view text) {
  const std::optional<int64_t> value = ReadInteger(text);
  // Digits beyond 64 bits are a number too, only out of range.
  if (!value && !AllDigits(WithoutMinus(text))) return Problem(ParamProblem::NotInteger, spec);
  // An all-digit text that ReadInteger cannot hold lands here with no value; a spec with low 0 and
  // high 100 gets the detail "0〜100".
  if (!value || *value < spec.low || *value > spec.high) {
    return Problem(ParamProblem::OutOfRange, spec,
                   std::to_string(spec.low) + "〜" + std::to_string(spec.high));
  }
  return std::nullopt;
}

// "-92233720368547758.08" for INT64_MIN units at scale 2.
std::string DecimalText(int64_t units, int scale) {
  // For units -5 at scale 2, the magnitude is 5, so digits is "5", padded to "005", whole is 1,
  // and the result is "-0.05".
  const bool negative = units < 0;
  // Negated as unsigned: INT64_MIN has no positive twin.
  const uint64_t magnitude =
      negative ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
  std::string digits = std::to_string(magnitude);
  const auto places = static_cast<size_t>(scale);
  // Padding to places + 1 digits keeps at least one digit before the point.
  if (digits.size() <= places) digits = std::string(places + 1 - digits.size(), '0') + digits;
  const size_t whole = digits.size() - places;
  const std::string text =
      places == 0 ? digits : digits.substr(0, whole) + "." + digits.substr(whole);
  return negative ? "-" + text : text;
}

// A decimal is digits, with a point and digits after it or not, and a minus sign when
// negative; one written so that does not read at `scale` has too many decimals or lies
// outside what that scale can hold.
std::optional<ParamProblem> CheckDecimal(const ParamSpec& spec, std::string_view text, int scale) {
  // A text that reads is accepted; the rest only works out why it did not read.
  if (ReadDecimal(text, scale)) return std::nullopt;
  const std::string_view number = WithoutMinus(text);
  const size_t point = number.find('.');
  const std::string_view whole = number.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : number.substr(point + 1);
  // ".5" has an empty whole part and "12." an empty fraction, so both are NotDecimal, not
  // TooManyDecimals.
  if (!AllDigits(whole) || (point != std::string_view::npos && !AllDigits(fraction))) {
    return Problem(ParamProblem::NotDecimal, spec);
  }
  // "1.234" at scale 2 has three decimals, so the result is TooManyDecimals with detail "2".
  if (fraction.size() > static_cast<size_t>(scale)) {
    return Problem(ParamProblem::TooManyDecimals, spec, std::to_string(scale));
  }
  // A well-formed text with few enough decimals that still fails to read lies beyond int64 units;
  // at scale 2 the range reads -92233720368547758.08〜92233720368547758.07.
  return Problem(ParamProblem::OutOfRange, spec,
                 DecimalText(INT64_MIN, scale) + "〜" + DecimalText(INT64_MAX, scale));
}

std::optional<ParamProblem> CheckText(const ParamSpec& spec, std::string_view text) {
  // Line breaks are checked before length, so a text that is too long and also has a break reports
  // the break.
  if (text.find_first_of("\r\n") != std::string_view::npos) {
    return Problem(ParamProblem::LineBreak, spec);
  }
  // A high of 0 or below sets no length limit; the limit counts bytes, not characters.
  if (spec.high > 0 && text.size() > static_cast<size_t>(spec.high)) {
    return Problem(ParamProblem::TextTooLong, spec, std::to_string(spec.high));
  }
  return std::nullopt;
}

// One value, by itself.
// Decimals are read at `scale`, the type's own (the catalogue makes sure a
// type with a decimal key has one).
std::optional<ParamProblem> CheckValue(const ParamSpec& spec, std::string_view escaped, int scale) {
  // Single values are checked unescaped, while the list kinds give the escaped value to
  // SplitListValue.
  const std::string text = UnescapeValue(escaped);
  switch (spec.kind) {
    case ParamKind::Integer:
      return CheckInteger(spec, text);
    case ParamKind::Decimal:
      return CheckDecimal(spec, text, scale);
    case ParamKind::Date:
      if (!ReadDate(text)) return Problem(ParamProblem::NotDate, spec);
      return std::nullopt;
    case ParamKind::DateTime:
      if (!ReadDateTime(text)) return Problem(ParamProblem::NotDateTime, spec);
      return std::nullopt;
    case ParamKind::Percent:
      if (!ReadPercent(text)) return Problem(ParamProblem::NotPercent, spec);
      return std::nullopt;
    case ParamKind::Flag:
      if (text != "0" && text != "1") return Problem(ParamProblem::NotFlag, spec);
      return std::nullopt;
    case ParamKind::Word:
      // A Word must equal one of spec.words exactly; the message lists them all.
      if (std::find(spec.words.begin(), spec.words.end(), text) == spec.words.end()) {
        return Problem(ParamProblem::NotWord, spec, JoinWords(spec.words));
      }
      return std::nullopt;
    case ParamKind::WordList: {
      const std::vector<std::string> words = SplitListValue(escaped);
      // Only WordList refuses an empty list; List and IntegerList pass with no elements.
      if (words.empty()) return Problem(ParamProblem::EmptyList, spec);
      for (const std::string& word : words) {
        if (std::find(spec.words.begin(), spec.words.end(), word) == spec.words.end()) {
          return Problem(ParamProblem::NotWord, spec, JoinWords(spec.words));
        }
      }
      return std::nullopt;
    }
    case ParamKind::Text:
      return CheckText(spec, text);
    case ParamKind::List:
      for (const std::string& element : SplitListValue(escaped)) {
        // Each element is checked against the spec's own limits, and the first failing element
        // decides.
        if (auto problem = CheckText(spec, element)) return problem;
      }
      return std::nullopt;
    case ParamKind::IntegerList:
      for (const std::string& element : SplitListValue(escaped)) {
        if (auto problem = CheckInteger(spec, element)) return problem;
      }
      return std::nullopt;
  }
  return std::nullopt;
}

std::string SyntaxDetail(ParamLineProblem::Kind kind) {
  switch (kind) {
    case ParamLineProblem::NoEquals:
      return "「キー=値」の形になっていません。";
    case ParamLineProblem::EmptyKey:
      return "キーがありません。";
    case ParamLineProblem::BadEscape:
      return "「\\」の後は「;」「|」「\\」のいずれかにして下さい。";
    case ParamLineProblem::DuplicateKey:
      return "同じキーが2回あります。";
    case ParamLineProblem::HalfCharacter:
      return "最後の文字が途中で切れています。";
  }
  return {};
}

// "1234567" as "1,234,567".
std::string WithCommas(std::string_view digits) {
  std::string text;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit with a multiple of three digits from it to the end: in
    // "1234567" that is at i = 1 (six remain) and i = 4 (three remain).
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

// Some kinds pack several values into detail, split at spaces: NumberTooWide "longest width",
// LengthNotMade "lengths sizes encoding", TooFewUnique "values records".
std::string KindDetail(const ParamProblem& problem) {
  switch (problem.kind) {
    case ParamProblem::UnknownKey:
      return "この種類では使えないキーです。";
    case ParamProblem::NotInteger:
      return "整数ではありません。";
    case ParamProblem::OutOfRange:
      return problem.detail + "の範囲にして下さい。";
    case ParamProblem::NotDecimal:
      return "数値ではありません。";
    case ParamProblem::TooManyDecimals:
      return "小数点以下は" + problem.detail + "桁までです。";
    case ParamProblem::NotDate:
      return "日付（YYYY-MM-DD）ではありません。";
    case ParamProblem::NotDateTime:
      return "日時（YYYY-MM-DD HH:MM:SS）ではありません。";
    case ParamProblem::NotPercent:
      return "0から100まで（小数点以下2桁まで）の数値にして下さい。";
    case ParamProblem::NotFlag:
      return "0か1にして下さい。";
    case ParamProblem::NotWord:
      return problem.detail + "のいずれかにして下さい。";
    case ParamProblem::TextTooLong:
      return "長すぎます（" + problem.detail + "バイトまで）。";
    case ParamProblem::LineBreak:
      return "改行は使えません。";
    case ParamProblem::AboveMax:
      return "「" + problem.detail + "」より大きくなっています。";
    case ParamProblem::EmptyList:
      return "値がありません。";
    case ParamProblem::WeightCount:
      return "選択肢と同じ数（" + problem.detail + "個）にして下さい。";
    case ParamProblem::WeightsAllZero:
      return "すべて0です。";
    case ParamProblem::LineSyntax:
      return SyntaxDetail(problem.syntax);
    case ParamProblem::WidthInCsv:
      return "CSV形式では使えません（テキスト形式のオプション指定で使えます）。";
    case ParamProblem::NumberTooWide: {
      // Detail "12 10" reads as a longest value of 12 bytes that does not fit a width of 10.
      const size_t space = problem.detail.find(' ');
      return "値が最大" + problem.detail.substr(0, space) + "バイトになり、幅" +
             problem.detail.substr(space + 1) + "バイトに収まりません。";
    }
    case ParamProblem::NotInEncoding:
      return "文字コード" + problem.detail + "で表せない文字があります。";
    case ParamProblem::AgeRangeDiffers:
      return "同じグループの項目番号" + problem.detail + "と年齢の範囲が違います。";
    case ParamProblem::LengthNotMade: {
      const size_t first = problem.detail.find(' ');
      // In "1〜3 2、3 UTF-8" the first space ends the lengths and the second ends the sizes, and the
      // encoding is everything after the second.
      const size_t second = problem.detail.find(' ', first + 1);
      return "文字コード" + problem.detail.substr(second + 1) + "では文字が" +
             problem.detail.substr(first + 1, second - first - 1) + "バイトのため、" +
             problem.detail.substr(0, first) + "バイトの長さにできません。";
    }
    case ParamProblem::BirthBeforeYearOne:
      return problem.detail + "の時点で数えると、生年月日が西暦1年より前になります。";
    case ParamProblem::TooFewUnique: {
      const size_t space = problem.detail.find(' ');
      return "範囲には重複しない値が" + WithCommas(problem.detail.substr(0, space)) +
             "個しかなく、レコード数" + WithCommas(problem.detail.substr(space + 1)) +
             "件に足りません。";
    }
  }
  return {};
}

}  // namespace

// The detail holds the other key; DescribeParamProblem later swaps it for that key's name.
ParamProblem AboveMax(const ParamSpec& low, const ParamSpec& high) {
  return ParamProblem{ParamProblem::AboveMax, std::string(low.key), std::string(high.key)};
}

std::optional<ParamProblem> CheckItemParams(int32_t typeCode, const ParamList& params) {
  // Unknown keys are reported before any value is checked, wherever they stand in the list.
  for (const ItemParam& param : params.All()) {
    const ParamSpec* spec = FindParam(typeCode, param.key);
    if (!spec) return ParamProblem{ParamProblem::UnknownKey, param.key, {}};
  }
  const TypeRow* type = FindType(typeCode);
  // Every key has already passed FindParam here, so with no row there is nothing left to check.
  if (!type) return std::nullopt;
  // Scale first: the decimals are read at it.
  int scale = 0;
  for (const ParamSpec& spec : type->params) {
    if (std::optional<std::string_view> value = params.Find(spec.key)) {
      if (spec.kind == ParamKind::Decimal) continue;
      if (auto problem = CheckValue(spec, *value, scale)) return problem;
    }
    // The scale is taken after its own value has passed, so an invalid scale is reported before
    // any decimal is read at it.
    if (spec.key == "scale") scale = static_cast<int>(ParamValues(params).Integer(spec));
  }
  for (const ParamSpec& spec : type->params) {
    if (std::optional<std::string_view> value = params.Find(spec.key)) {
      if (spec.kind != ParamKind::Decimal) continue;
      if (auto problem = CheckValue(spec, *value, scale)) return problem;
    }
  }
  // The rules between keys run only once every single value has passed.
  return type->checkTogether ? type->checkTogether(params) : std::nullopt;
}

CheckedParamLine ReadParamLine(int32_t typeCode, std::string_view line) {
  CheckedParamLine checked;
  ParsedParamLine parsed = ParseParamLine(line);
  // A syntax problem stops everything before any key is looked at; the problem's key is the pair
  // as written.
  if (parsed.problem) {
    checked.problem =
        ParamProblem{ParamProblem::LineSyntax, parsed.problem->pair, {}, parsed.problem->kind};
    return checked;
  }
  checked.problem = CheckItemParams(typeCode, parsed.params);
  // On a problem, params stays empty.
  if (!checked.problem) checked.params = NormalizeParams(typeCode, parsed.params);
  return checked;
}

ParamList NormalizeParams(int32_t typeCode, const ParamList& params) {
  std::vector<ItemParam> normalized;
  const TypeInfo* type = FindType(typeCode);
  // A type the catalogue lacks gets its list back unchanged.
  if (!type) return params;
  for (const ParamSpec& spec : type->params) {
    std::optional<std::string_view> value = params.Find(spec.key);
    // Keys the type does not list are dropped, and a value is compared with its default as text,
    // so "05" is kept even when the default is "5".
    if (value && *value != spec.defaultValue) {
      normalized.push_back({std::string(spec.key), std::string(*value)});
    }
  }
  return ParamList(std::move(normalized));
}

std::string DescribeParamProblem(const ItemDef& item, const ParamProblem& problem,
                                 KeyNaming naming) {
  const TypeInfo* type = FindType(item.nTypeNo);
  // An unknown type is named by the item's own stored type name, converted from CP932.
  const std::string typeName = type ? std::string(type->name) : Cp932ToUtf8Lossy(item.szTypeName);
  std::string text = "項目番号" + std::to_string(item.nItemNo) + "（" + typeName + "）の";
  // The key is converted from CP932 as written; the label is added only when naming asks for it
  // and the type knows the key.
  const auto nameOf = [&item, naming](std::string_view key) {
    const std::string asWritten = Cp932ToUtf8Lossy(key);
    const ParamSpec* spec =
        naming == KeyNaming::LabelAndKey ? FindParam(item.nTypeNo, key) : nullptr;
    return spec ? std::string(spec->label) + "（" + asWritten + "）" : asWritten;
  };
  if (problem.kind == ParamProblem::LineSyntax) {
    text += "設定「" + Cp932ToUtf8Lossy(problem.key) + "」：";
  } else if (problem.key.empty()) {
    // With no key the message is about the item itself, so the trailing "の" gives way to the
    // colon.
    text.resize(text.size() - std::string_view("の").size());
    text += "：";
  } else {
    text += "「" + nameOf(problem.key) + "」：";
  }
  ParamProblem named = problem;
  // AboveMax names its other key in the same way as the first.
  if (problem.kind == ParamProblem::AboveMax) named.detail = nameOf(problem.detail);
  return text + KindDetail(named);
}

}  // namespace rowsmith
