// メールアドレス: given.family of the group's person in lower-case romaji, a
// number, then @ and one of the domains reserved for examples:
//
//   tarou.yamada@example.com     without unique: half of them without a number,
//   hanako.satou4821@example.jp  the others with one from 1 to 9999
//   tarou.yamada733@example.net  with unique: always a number, as many digits as
//                                the record number, unique over the whole run
//
// Romaji are letters only, so the name part ends where the digits begin and
// an address made of a unique number never repeats, whatever the names.
#include <array>
#include <optional>
#include <vector>

#include "model/param_values.h"
#include "types/common_params.h"
#include "types/families.h"
#include "types/group_draws.h"
#include "types/letter_case.h"
#include "types/number_text.h"
#include "types/run_texts.h"
#include "types/type_catalogue.h"
#include "types/unique_permutation.h"

namespace rowsmith {
namespace {

// A number for every record with as many digits as the record number: each
// decade of records [10^k, 10^(k+1)) is put onto the same decade of numbers
// by a keyed bijection, so that no two records share a number and a small run
// has short numbers, whatever the run's record count.
class DecadeNumbers {
 public:
  explicit DecadeNumbers(uint64_t key) {
    uint64_t low = 1;
    for (size_t k = 0; k < kDecades; ++k, low *= 10) {
      lows_[k] = low;
      decades_.emplace_back(9 * low, Mix64(key + k * kGolden));
    }
  }

  uint64_t At(uint64_t record) const {
    const auto decade = static_cast<size_t>(DecimalLength(record) - 1);
    return lows_[decade] + decades_[decade].At(record - lows_[decade]);
  }

 private:
  static constexpr size_t kDecades = 19;  // record numbers are below 2^63 < 10^19
  std::array<uint64_t, kDecades> lows_{};
  std::vector<UniquePermutation> decades_;
};

constexpr std::array<std::string_view, 6> kMailDomains{
    "example.com", "example.net", "example.org", "example.jp", "example.co.jp", "example.ne.jp"};

// clang-format off
constexpr auto kMailParams = WithCommon(std::array{
    ParamSpec{"domains", ParamKind::WordList, "ドメイン",
              "example.com|example.net|example.org|example.jp|example.co.jp|example.ne.jp", 0, 0,
              kMailDomains, "domains reserved for examples, one drawn per address"},
    ParamSpec{kUniqueKey, ParamKind::Flag, "重複させない", "0", 0, 1, {},
              "1: a number made from the record number, so no address repeats"},
    kGroup});
// clang-format on

constexpr const ParamSpec& kMailUnique = ParamIn(kMailParams, kUniqueKey);

// Digits of the longest number: a record number below 2^63.
constexpr size_t kMostDigits = 19;
// Numbers below it are written as one word.
constexpr uint64_t kWordLimit = 100000000;

class MailWriter final : public ValueWriter {
 public:
  MailWriter(const ItemDef& item, const ValueContext& context)
      : person_(context.groups->PersonOf(item)), key_(FacetKey(item, context, PersonFacet::Mail)) {
    longest_ = person_.LongestGiven(&tables::NameEntry::romaji) + 1 +
               person_.LongestFamily(&tables::NameEntry::romaji) + kMostDigits;
    const ParamValues values(item.params);
    for (const std::string& domain : values.List(ParamIn(kMailParams, "domains"))) {
      domains_.Add("@" + domain);
    }
    longest_ += domains_.Longest();
    if (values.Flag(kMailUnique)) unique_.emplace(Mix64(key_ ^ kGolden));
  }

  size_t Longest() const override { return longest_; }

  char* Write(uint64_t record, char* at) override {
    const Person& person = person_.At(record);
    at = CopyInCase(person.given->romaji, LetterCase::Lower, at);
    *at++ = '.';
    at = CopyInCase(person.family->romaji, LetterCase::Lower, at);
    Draws draws(key_, record);
    const uint32_t domain = draws.Below32(static_cast<uint32_t>(domains_.Size()));
    if (unique_) {
      const uint64_t number = unique_->At(record);
      if (number < kWordLimit) {
        at = WriteDecimalWord(at, number);
      } else {
        const int digits = DecimalLength(number);
        WriteDecimalDigits(at, number, digits);
        at += digits;
      }
    } else {
      // Half of them carry a number. Its draw is the stream's last, so it is taken and
      // written either way, and kept or not: a coin toss makes a poor branch.
      const bool numbered = draws.Below32(2) == 1;
      char* const numberEnd = WriteDecimalWord(at, 1 + draws.Below32(9999));
      at = numbered ? numberEnd : at;
    }
    return domains_.Copy(domain, at);
  }

 private:
  PersonDraw& person_;
  uint64_t key_;
  RunTexts domains_;  // "@example.com" ...
  std::optional<DecadeNumbers> unique_;
  size_t longest_ = 0;
};

std::unique_ptr<ValueWriter> MakeMailWriter(const ItemDef& item, const ValueContext& context) {
  return std::make_unique<MailWriter>(item, context);
}

std::optional<uint64_t> UniqueMailAddresses(const ParamList& params) {
  if (!ParamValues(params).Flag(kMailUnique)) return std::nullopt;
  return 0;  // a number for every record number
}

constexpr std::array kRows{
    TypeRow{.code = DT_MAIL_ADDRESS,
            .name = "メールアドレス",
            .params = kMailParams,
            .summary = "given.family[number]@domain from the romaji of the name",
            .makeWriter = &MakeMailWriter,
            .uniqueCount = &UniqueMailAddresses,
            .group = GroupKind::Person,
            .sizedByValues = true},
};

}  // namespace

std::span<const TypeRow> MailAddressRows() {
  return kRows;
}

}  // namespace rowsmith
