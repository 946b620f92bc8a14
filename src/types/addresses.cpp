// 郵便番号（実在）, 都道府県（住所）, 市区町村, 町域, 住所 and 住所（カナ）: the
// texts of the group's postal-code row, from the postal table in the output
// encoding; 住所 adds block numbers and sometimes a building.
#include <algorithm>
#include <array>
#include <cstring>

#include "model/param_values.h"
#include "tables/prefectures.h"
#include "types/common_params.h"
#include "types/families.h"
#include "types/group_draws.h"
#include "types/number_text.h"
#include "types/padded_copy.h"
#include "types/run_texts.h"
#include "types/type_catalogue.h"

namespace rowsmith {
namespace {

using tables::PostalTable;
using RowTexts = tables::PostalTable::RowTexts;

constexpr std::array<std::string_view, 2> kBlockForms{"kanji", "digits"};
constexpr std::array<std::string_view, 2> kKanaWidths{"full", "half"};

// clang-format off
constexpr auto kAddressParams = WithCommon(std::array{
    ParamSpec{"numbers", ParamKind::Word, "番地の表記", "kanji", 0, 0, kBlockForms,
              "kanji: １丁目２番３号, digits: 1-2-3"},
    ParamSpec{"building", ParamKind::Percent, "建物名の割合（%）", "30", 0, 0, {},
              "addresses with a building and room number"},
    kGroup, kInject, kInjectSet});
constexpr auto kAddressKanaParams = WithCommon(std::array{
    ParamSpec{"kana", ParamKind::Word, "カナ", "full", 0, 0, kKanaWidths,
              "full: full-width katakana, half: half-width as Japan Post gives it"},
    kGroup, kInject, kInjectSet});
// clang-format on

class PostalCodeWriter final : public ValueWriter {
 public:
  PostalCodeWriter(const ItemDef& item, const ValueContext& context)
      : address_(context.groups->AddressOf(item)),
        hyphen_(ParamValues(item.params).Flag(ParamIn(kHyphenParams, "hyphen"))) {}

  size_t Longest() const override { return 8; }

  // The code's seven digits are the last of an eight-digit word, written in one store.
  char* Write(uint64_t record, char* at) override {
    const uint64_t digits = EightDigitWord(address_.At(record).code) >> 8;
    if (!hyphen_) {
      std::memcpy(at, &digits, 8);
      return at + 7;
    }
    const uint64_t hyphenated =
        (digits & 0xFFFFFF) | uint64_t{'-'} << 24 | (digits & ~uint64_t{0xFFFFFF}) << 8;
    std::memcpy(at, &hyphenated, 8);
    return at + 8;
  }

 private:
  AddressDraw& address_;
  bool hyphen_;
};

// Which texts of a row make a place, written one after the other: the
// prefecture's, then the city's and the town's, each in one PlaceText.
struct PlaceParts {
  PostalTable::PlaceText text = PostalTable::kName;
  bool prefecture = false;
  bool city = false;
  bool town = false;
};

class Place {
 public:
  Place(const PostalTable& table, PlaceParts parts) : table_(table), parts_(parts) {
    size_t longestPrefecture = 0;
    for (int code = 1; parts.prefecture && code <= tables::kPrefectureCount; ++code) {
      prefectures_[static_cast<size_t>(code)] = table.PrefectureText(code, parts.text);
      longestPrefecture =
          std::max(longestPrefecture, prefectures_[static_cast<size_t>(code)].size());
    }
    const PostalTable::PlaceLengths& rows = table.LongestPlace(parts.text);
    longest_ = longestPrefecture + (parts.city && parts.town ? rows.both
                                    : parts.city             ? rows.city
                                    : parts.town             ? rows.town
                                                             : 0);
  }

  size_t Longest() const { return longest_; }

  char* Write(const RowTexts& row, char* at) const {
    if (parts_.prefecture) at = CopyPadded(prefectures_[row.prefecture], at);
    if (parts_.city) at = CopyPadded(table_.Text(row.city + parts_.text), at);
    if (parts_.town) at = CopyPadded(table_.Text(row.town + parts_.text), at);
    return at;
  }

 private:
  const PostalTable& table_;
  PlaceParts parts_;
  // The prefectures' texts by JIS code: views of the table's texts, which can
  // be read past their end as CopyPadded needs.
  std::array<std::string_view, tables::kPrefectureCount + 1> prefectures_{};
  size_t longest_ = 0;
};

class PlaceWriter final : public ValueWriter {
 public:
  PlaceWriter(const ItemDef& item, const ValueContext& context, PlaceParts parts)
      : address_(context.groups->AddressOf(item)), place_(address_.Table(), parts) {}

  size_t Longest() const override { return place_.Longest(); }
  char* Write(uint64_t record, char* at) override { return place_.Write(address_.At(record), at); }

 private:
  AddressDraw& address_;
  Place place_;
};

// Block numbers 丁目, 番 and 号 (or 1-2-3) and, at the item's share, a
// building made of a family name and a kind of building, with a room number.
class BlockNumbers {
 public:
  BlockNumbers(const ItemDef& item, const ValueContext& context)
      : key_(FacetKey(item, context, AddressFacet::Block)),
        kanji_(ParamValues(item.params).Text(ParamIn(kAddressParams, "numbers")) == "kanji"),
        buildingHundredths_(ParamValues(item.params).Percent(ParamIn(kAddressParams, "building"))),
        chomeEnd_(context.Literal("丁目")),
        floorEnd_(context.Literal("階")) {
    for (size_t digit = 0; kanji_ && digit < 10; ++digit) {
      fullWidthDigits_[digit] = context.Literal(kFullWidthDigits[digit]);
    }
    const std::string banEnd = context.Literal("番"), goEnd = context.Literal("号");
    for (uint32_t n = 1; n <= kChome; ++n) chome_.Add(Number(n, chomeEnd_, "-"));
    for (uint32_t n = 1; n <= kBan; ++n) ban_.Add(Number(n, banEnd, "-"));
    for (uint32_t n = 1; n <= kGo; ++n) go_.Add(Number(n, goEnd, ""));
    longest_ = chome_.Longest() + ban_.Longest() + go_.Longest();
    if (buildingHundredths_ == 0) return;
    families_ = tables::Names(context.options.encoding).FamilyNames();
    buildingStart_.Add(context.Literal(kanji_ ? "　" : " "));
    for (std::string_view kind : kBuildingKinds) kinds_.Add(context.Literal(kind));
    const std::string roomEnd = context.Literal("号室");
    for (uint32_t floor = 1; floor <= kFloors; ++floor) {
      for (uint32_t room = 1; room <= kRoomsPerFloor; ++room) {
        rooms_.Add(Number(floor * 100 + room, roomEnd, ""));
      }
    }
    size_t longestFamily = 0;
    for (const tables::NameEntry& family : families_) {
      longestFamily = std::max(longestFamily, family.kanji.size());
    }
    longest_ += buildingStart_.Longest() + longestFamily + kinds_.Longest() + rooms_.Longest();
  }

  size_t Longest() const { return longest_; }

  // After a town that already names its 丁目 only 番 and 号 follow; a floor of
  // a building (a town of its own in Japan Post's data) takes none.
  char* Write(std::string_view town, uint64_t record, char* at) const {
    if (EndsWith(town, floorEnd_)) return at;
    Draws draws(key_, record);
    const uint32_t chome = draws.Below32(kChome);
    if (!EndsWith(town, chomeEnd_)) at = chome_.Copy(chome, at);
    at = ban_.Copy(draws.Below32(kBan), at);
    at = go_.Copy(draws.Below32(kGo), at);
    if (!draws.Chance(buildingHundredths_)) return at;
    at = buildingStart_.Copy(0, at);
    at = CopyPadded(families_[draws.Below32(static_cast<uint32_t>(families_.size()))].kanji, at);
    at = kinds_.Copy(draws.Below32(static_cast<uint32_t>(kinds_.Size())), at);
    return rooms_.Copy(draws.Below32(static_cast<uint32_t>(rooms_.Size())), at);
  }

 private:
  static constexpr uint32_t kChome = 5;
  static constexpr uint32_t kBan = 30;
  static constexpr uint32_t kGo = 20;
  static constexpr uint32_t kFloors = 9;
  static constexpr uint32_t kRoomsPerFloor = 10;
  static constexpr std::array<std::string_view, 8> kBuildingKinds{
      "ハイツ", "コーポ", "マンション", "ハイム", "レジデンス", "荘", "パレス", "コート"};

  // The last byte first: most towns end otherwise, and a byte costs no call.
  static bool EndsWith(std::string_view town, std::string_view end) {
    return !town.empty() && town.back() == end.back() && town.ends_with(end);
  }

  // `n` in full-width digits followed by `kanjiEnd`, or in ASCII digits followed by
  // `digitsEnd`. The full-width digits and the ends are texts of the run, each converted
  // once: none of them holds a character that CSV escapes, so put together they are the
  // number's text converted whole.
  std::string Number(uint32_t n, std::string_view kanjiEnd, std::string_view digitsEnd) const {
    std::string digits = std::to_string(n);
    if (!kanji_) return digits + std::string(digitsEnd);
    std::string text;
    for (char digit : digits) text += fullWidthDigits_[static_cast<size_t>(digit - '0')];
    return text + std::string(kanjiEnd);
  }
  static constexpr std::array<std::string_view, 10> kFullWidthDigits{"０", "１", "２", "３", "４",
                                                                     "５", "６", "７", "８", "９"};

  uint64_t key_;
  bool kanji_;
  int32_t buildingHundredths_;
  std::string chomeEnd_, floorEnd_;
  std::array<std::string, 10> fullWidthDigits_;  // in the output encoding
  RunTexts chome_, ban_, go_;
  std::span<const tables::NameEntry> families_;
  RunTexts buildingStart_, kinds_, rooms_;
  size_t longest_ = 0;
};

class AddressWriter final : public ValueWriter {
 public:
  AddressWriter(const ItemDef& item, const ValueContext& context)
      : address_(context.groups->AddressOf(item)),
        place_(address_.Table(), {PostalTable::kName, true, true, true}),
        blocks_(item, context) {}

  size_t Longest() const override { return place_.Longest() + blocks_.Longest(); }

  char* Write(uint64_t record, char* at) override {
    const RowTexts& row = address_.At(record);
    return blocks_.Write(address_.Table().Text(row.town), record, place_.Write(row, at));
  }

 private:
  AddressDraw& address_;
  Place place_;
  BlockNumbers blocks_;
};

std::unique_ptr<ValueWriter> MakePostalCodeWriter(const ItemDef& item,
                                                  const ValueContext& context) {
  return std::make_unique<PostalCodeWriter>(item, context);
}

// One or more of the prefecture, the city and the town, by name.
template <bool kPrefecture, bool kCity, bool kTown>
std::unique_ptr<ValueWriter> MakePlaceWriter(const ItemDef& item, const ValueContext& context) {
  return std::make_unique<PlaceWriter>(item, context,
                                       PlaceParts{PostalTable::kName, kPrefecture, kCity, kTown});
}

std::unique_ptr<ValueWriter> MakeAddressWriter(const ItemDef& item, const ValueContext& context) {
  return std::make_unique<AddressWriter>(item, context);
}

std::unique_ptr<ValueWriter> MakeAddressKanaWriter(const ItemDef& item,
                                                   const ValueContext& context) {
  const bool half = ParamValues(item.params).Text(ParamIn(kAddressKanaParams, "kana")) == "half";
  return std::make_unique<PlaceWriter>(
      item, context,
      PlaceParts{half ? PostalTable::kKana : PostalTable::kKanaFull, true, true, true});
}

constexpr std::array kRows{
    GroupRow(GroupKind::Address, DT_REAL_POSTAL_CODE, "郵便番号（実在）", kHyphenParams,
             "a real postal code: 100-0001 (1000001 with hyphen=0)", &MakePostalCodeWriter),
    GroupRow(GroupKind::Address, DT_ADDRESS_PREFECTURE, "都道府県（住所）", kGroupTextParams,
             "the prefecture of the postal code", &MakePlaceWriter<true, false, false>),
    GroupRow(GroupKind::Address, DT_CITY, "市区町村", kGroupTextParams,
             "the city, ward, town or village of the postal code",
             &MakePlaceWriter<false, true, false>),
    GroupRow(GroupKind::Address, DT_TOWN, "町域", kGroupTextParams,
             "the town of the postal code (may be empty)", &MakePlaceWriter<false, false, true>),
    GroupRow(GroupKind::Address, DT_ADDRESS, "住所", kAddressParams,
             "prefecture, city, town and block numbers, sometimes a building and room",
             &MakeAddressWriter),
    GroupRow(GroupKind::Address, DT_ADDRESS_KANA, "住所（カナ）", kAddressKanaParams,
             "the reading of prefecture, city and town", &MakeAddressKanaWriter),
};

}  // namespace

std::span<const TypeRow> AddressRows() {
  return kRows;
}

}  // namespace rowsmith
