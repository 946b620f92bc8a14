// 氏名 and its readings, 姓, 名 and 性別: texts of the group's person, taken
// from the name table in the output encoding.
#include <cstdlib>
#include <cstring>

#include "types/families.h"
#include "types/group_draws.h"
#include "types/letter_case.h"
#include "types/padded_copy.h"
#include "types/text_pool.h"
#include "model/param_values.h"
#include "model/type_catalogue.h"

namespace rowsmith {
namespace {

using tables::NameEntry;
using Reading = PersonDraw::Reading;

enum class NameParts { Family, Given, Both };

// The family name, the given name or both with a separator, in one reading: the parts as
// a constant, so that a name costs its copies and no look at what to copy.
template <NameParts kParts>
class NameWriter final : public ValueWriter {
 public:
  NameWriter(const ItemDef& item, const ValueContext& context, Reading reading)
      : person_(context.groups->PersonOf(item)), reading_(reading) {
    const std::string sep = ParamValues(item.nTypeNo, item.params).Text("sep");
    const std::string separator = sep == "full" ? context.Literal("　") : sep == "half" ? " " : "";
    if (separator.size() > sizeof separator_) std::abort();  // a space in any encoding
    std::memcpy(separator_, separator.data(), separator.size());
    separatorSize_ = separator.size();
    if (kParts != NameParts::Given) longest_ += person_.LongestFamily(reading_);
    if (kParts == NameParts::Both) longest_ += separatorSize_;
    if (kParts != NameParts::Family) longest_ += person_.LongestGiven(reading_);
  }

  size_t Longest() const override { return longest_; }

  char* Write(uint64_t record, char* at) override {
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
    const ParamValues values(item.nTypeNo, item.params);
    familyFirst_ = values.Text("order") == "family-given";
    case_ = values.Text("case") == "upper" ? LetterCase::Upper : LetterCase::AsIs;
    longest_ =
        person_.LongestFamily(&NameEntry::romaji) + 1 + person_.LongestGiven(&NameEntry::romaji);
  }

  size_t Longest() const override { return longest_; }

  char* Write(uint64_t record, char* at) override {
    const Person& person = person_.At(record);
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
    const std::string form = ParamValues(item.nTypeNo, item.params).Text("form");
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
    return texts_.Copy(person_.At(record).gender == tables::Gender::Male ? 0 : 1, at);
  }

 private:
  PersonDraw& person_;
  TextPool texts_;  // male, female
};

}  // namespace

std::unique_ptr<ValueWriter> MakePersonNameWriter(const ItemDef& item,
                                                  const ValueContext& context) {
  using enum NameParts;
  switch (item.nTypeNo) {
    case DT_FULL_NAME:
      return std::make_unique<NameWriter<Both>>(item, context, &NameEntry::kanji);
    case DT_NAME_HIRAGANA:
      return std::make_unique<NameWriter<Both>>(item, context, &NameEntry::hiragana);
    case DT_NAME_KATAKANA:
      return std::make_unique<NameWriter<Both>>(item, context, &NameEntry::katakana);
    case DT_NAME_HALF_KANA:
      return std::make_unique<NameWriter<Both>>(item, context, &NameEntry::halfKana);
    case DT_NAME_ROMAJI:
      return std::make_unique<RomajiNameWriter>(item, context);
    case DT_FAMILY_NAME:
      return std::make_unique<NameWriter<Family>>(item, context, &NameEntry::kanji);
    case DT_GIVEN_NAME:
      return std::make_unique<NameWriter<Given>>(item, context, &NameEntry::kanji);
    default:
      return nullptr;
  }
}

std::unique_ptr<ValueWriter> MakeGenderWriter(const ItemDef& item, const ValueContext& context) {
  return std::make_unique<GenderWriter>(item, context);
}

}  // namespace rowsmith
