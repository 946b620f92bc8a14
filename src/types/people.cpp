// 氏名 and its readings, 姓, 名 and 性別: texts of the group's person, taken
// from the name table in the output encoding.
#include <cstdlib>
#include <cstring>

#include "model/param_values.h"
#include "types/common_params.h"
#include "types/families.h"
#include "types/group_draws.h"
#include "types/letter_case.h"
#include "types/padded_copy.h"
#include "types/run_texts.h"
#include "types/type_catalogue.h"

namespace rowsmith {
namespace {

using tables::NameEntry;
using Reading = PersonDraw::Reading;

// Which parts a NameWriter writes, fixed at compile time.
enum class NameParts { Family, Given, Both };

// The allowed words for sep, order, case and form; each table sets its own default.
constexpr std::array<std::string_view, 3> kSeparators{"full", "half", "none"};
constexpr std::array<std::string_view, 2> kNameOrders{"given-family", "family-given"};
constexpr std::array<std::string_view, 2> kLetterCases{"as-is", "upper"};
constexpr std::array<std::string_view, 3> kGenderForms{"kanji", "digit", "letter"};

// One spec serves both name tables and differs only in its default, so each type reads its own
// default through its table.
constexpr ParamSpec NameSeparator(std::string_view defaultValue) {
  return ParamSpec{"sep",
                   ParamKind::Word,
                   "姓と名の区切り",
                   defaultValue,
                   0,
                   0,
                   kSeparators,
                   "full: a full-width space, half: a half-width space, none"};
}

// clang-format off
constexpr auto kFullWidthNameParams =
    WithCommon(std::array{NameSeparator("full"), kGroup, kInject, kInjectSet});
// Differs from the full-width table only in the sep default, "half".
constexpr auto kHalfKanaNameParams =
    WithCommon(std::array{NameSeparator("half"), kGroup, kInject, kInjectSet});
// Romaji takes order and case instead of sep; its writer always puts one half-width space between
// the parts.
constexpr auto kRomajiNameParams = WithCommon(std::array{
    ParamSpec{"order", ParamKind::Word, "順序", "given-family", 0, 0, kNameOrders,
              "given-family: Tarou Yamada"},
    ParamSpec{"case", ParamKind::Word, "大文字小文字", "as-is", 0, 0, kLetterCases,
              "as-is: as the name data spells it (Ichirou), upper: ICHIROU"},
    kGroup, kInject, kInjectSet});
// Gender takes form and group but none of the inject keys.
constexpr auto kGenderParams = WithCommon(std::array{
    ParamSpec{"form", ParamKind::Word, "表記", "kanji", 0, 0, kGenderForms,
              "kanji: 男/女, digit: 1/2, letter: M/F"},
    kGroup});
// clang-format on

// The family name, the given name or both with a separator, in one reading: the parts as
// a constant, so that a name costs its copies and no look at what to copy.
template <NameParts kParts>
class NameWriter final : public ValueWriter {
 public:
  // `sep` as the key says it: "full", "half" or "none" (or nothing, for one part).
  NameWriter(const ItemDef& item, const ValueContext& context, Reading reading,
             std::string_view sep)
      : person_(context.groups->PersonOf(item)), reading_(reading) {
    // "full" becomes the output encoding's full-width space and "half" an ASCII space; any other
    // text, including the empty one passed for a single part, gives no separator.
    const std::string separator = sep == "full" ? context.Literal("　") : sep == "half" ? " " : "";
    // separator_ holds four bytes, so a longer encoded space aborts instead of overflowing it.
    if (separator.size() > sizeof separator_) std::abort();  // a space in any encoding
    std::memcpy(separator_, separator.data(), separator.size());
    separatorSize_ = separator.size();
    // Longest adds up only the parts written: a family longest of 8, a 3-byte separator and a
    // given longest of 10 give 21 for Both and 8 for Family.
    if (kParts != NameParts::Given) longest_ += person_.LongestFamily(reading_);
    if (kParts == NameParts::Both) longest_ += separatorSize_;
    if (kParts != NameParts::Family) longest_ += person_.LongestGiven(reading_);
  }

  size_t Longest() const override { return longest_; }

  // All four separator bytes are copied but at moves only by their size, and CopyPadded reads and
  // writes past short texts, so the buffer must have ValueWriter::kSlack bytes beyond Longest.
  char* Write(uint64_t record, char* at) override {
    // The record's person comes from the group's PersonDraw, which every name item of the group
    // asks through PersonOf.
    const Person& person = person_.At(record);
    if constexpr (kParts != NameParts::Given) at = CopyPadded(person.family->*reading_, at);
    if constexpr (kParts == NameParts::Both) {
      std::memcpy(at, separator_, sizeof separator_);
      at += separatorSize_;
    }
    if constexpr (kParts != NameParts::Family) at = CopyPadded(person.given->*reading_, at);
    return at;
  }

 private:
  PersonDraw& person_;
  Reading reading_;
  char separator_[4] = {};  // copied whole, whatever its size
  size_t separatorSize_ = 0;
  size_t longest_ = 0;
};

// The romaji spelled as the name data spells it (ASCII letters only), in
// either order, as they are or in capitals.
class RomajiNameWriter final : public ValueWriter {
 public:
  RomajiNameWriter(const ItemDef& item, const ValueContext& context)
      : person_(context.groups->PersonOf(item)) {
    const ParamValues values(item.params);
    // Any order other than "family-given" puts the given name first; any case other than "upper"
    // keeps the spelling as it is.
    familyFirst_ = values.Text(ParamIn(kRomajiNameParams, "order")) == "family-given";
    case_ = values.Text(ParamIn(kRomajiNameParams, "case")) == "upper" ? LetterCase::Upper
                                                                       : LetterCase::AsIs;
    // The 1 is the single space written between the parts.
    longest_ =
        person_.LongestFamily(&NameEntry::romaji) + 1 + person_.LongestGiven(&NameEntry::romaji);
  }

  size_t Longest() const override { return longest_; }

  char* Write(uint64_t record, char* at) override {
    const Person& person = person_.At(record);
    // CopyInCase returns the end of what it wrote, so the space follows directly, and the case
    // applies to both parts.
    at = CopyInCase(familyFirst_ ? person.family->romaji : person.given->romaji, case_, at);
    *at++ = ' ';
    return CopyInCase(familyFirst_ ? person.given->romaji : person.family->romaji, case_, at);
  }

 private:
  PersonDraw& person_;
  bool familyFirst_ = false;
  LetterCase case_ = LetterCase::AsIs;
  size_t longest_ = 0;
};

class GenderWriter final : public ValueWriter {
 public:
  GenderWriter(const ItemDef& item, const ValueContext& context)
      : person_(context.groups->PersonOf(item)) {
    const std::string form = ParamValues(item.params).Text(ParamIn(kGenderParams, "form"));
    // Any form other than "digit" or "letter" falls back to kanji, the default.
    if (form == "digit") {
      texts_.Add("1");  // ISO/IEC 5218
      texts_.Add("2");
    } else if (form == "letter") {
      texts_.Add("M");
      texts_.Add("F");
    } else {
      texts_.Add(context.Literal("男"));
      texts_.Add(context.Literal("女"));
    }
  }

  size_t Longest() const override { return texts_.Longest(); }

  char* Write(uint64_t record, char* at) override {
    // Any gender other than Male takes index 1, the female text.
    return texts_.Copy(person_.At(record).gender == tables::Gender::Male ? 0 : 1, at);
  }

 private:
  PersonDraw& person_;
  RunTexts texts_;  // male, female
};

// Both parts, separated as the type's `sep` says.
template <Reading kReading, const auto& kTable>
std::unique_ptr<ValueWriter> MakeFullNameWriter(const ItemDef& item, const ValueContext& context) {
  // kTable picks the table whose sep spec is read, so 氏名（半角カナ） falls back to "half" while the
  // full-width names fall back to "full".
  return std::make_unique<NameWriter<NameParts::Both>>(
      item, context, kReading, ParamValues(item.params).Text(ParamIn(kTable, "sep")));
}

template <NameParts kParts>
std::unique_ptr<ValueWriter> MakeNamePartWriter(const ItemDef& item, const ValueContext& context) {
  // The single parts are always kanji; the empty sep gives no separator, and none is written
  // outside Both.
  return std::make_unique<NameWriter<kParts>>(item, context, &NameEntry::kanji, "");
}

std::unique_ptr<ValueWriter> MakeRomajiNameWriter(const ItemDef& item,
                                                  const ValueContext& context) {
  return std::make_unique<RomajiNameWriter>(item, context);
}

std::unique_ptr<ValueWriter> MakeGenderWriter(const ItemDef& item, const ValueContext& context) {
  return std::make_unique<GenderWriter>(item, context);
}

// Eight rows, all of the person group, each pairing a parameter table with its writer maker.
constexpr std::array kRows{
    GroupRow(GroupKind::Person, DT_FULL_NAME, "氏名", kFullWidthNameParams,
             "a person's name in kanji: 山田　太郎",
             &MakeFullNameWriter<&NameEntry::kanji, kFullWidthNameParams>),
    GroupRow(GroupKind::Person, DT_NAME_HIRAGANA, "氏名（ひらがな）", kFullWidthNameParams,
             "the reading of the name in hiragana: やまだ　たろう",
             &MakeFullNameWriter<&NameEntry::hiragana, kFullWidthNameParams>),
    GroupRow(GroupKind::Person, DT_NAME_KATAKANA, "氏名（カタカナ）", kFullWidthNameParams,
             "the reading of the name in katakana: ヤマダ　タロウ",
             &MakeFullNameWriter<&NameEntry::katakana, kFullWidthNameParams>),
    GroupRow(GroupKind::Person, DT_NAME_HALF_KANA, "氏名（半角カナ）", kHalfKanaNameParams,
             "the reading of the name in half-width katakana: ﾔﾏﾀﾞ ﾀﾛｳ",
             &MakeFullNameWriter<&NameEntry::halfKana, kHalfKanaNameParams>),
    GroupRow(GroupKind::Person, DT_NAME_ROMAJI, "氏名（ローマ字）", kRomajiNameParams,
             "the name in romaji: Tarou Yamada", &MakeRomajiNameWriter),
    GroupRow(GroupKind::Person, DT_FAMILY_NAME, "姓", kGroupTextParams, "the family name in kanji",
             &MakeNamePartWriter<NameParts::Family>),
    GroupRow(GroupKind::Person, DT_GIVEN_NAME, "名", kGroupTextParams, "the given name in kanji",
             &MakeNamePartWriter<NameParts::Given>),
    GroupRow(GroupKind::Person, DT_GENDER, "性別", kGenderParams,
             "the person's gender, half and half", &MakeGenderWriter),
};

}  // namespace

// The span views the namespace-scope array, so it stays valid for the whole run.
std::span<const TypeRow> PersonNameRows() {
  return kRows;
}

}  // namespace rowsmith
