// 郵便番号（実在）, 都道府県（住所）, 市区町村, 町域, 住所 and 住所（カナ）: the
// texts of the group's postal-code row, from the postal table in the output
// encoding; 住所 adds block numbers and sometimes a building.
#include <algorithm>
#include <array>

#include "engine/values/families.h"
#include "engine/values/group_draws.h"
#include "engine/values/number_text.h"
#include "engine/values/padded_copy.h"
#include "engine/values/text_pool.h"
#include "model/param_values.h"
#include "model/type_catalogue.h"
#include "tables/prefectures.h"

namespace rowsmith {
namespace {

using tables::PostalRow;
using tables::PostalTable;

class PostalCodeWriter final : public ValueWriter {
 public:
  PostalCodeWriter(const ItemDef& item, const ValueContext& context)
      : address_(context.groups->AddressOf(item)),
        hyphen_(ParamValues(item.nTypeNo, item.params).Flag("hyphen")) {}

  size_t Longest() const override { return 8; }

  char* Write(uint64_t record, char* at) override {
    const uint32_t code = address_.At(record).code;
    WriteDecimalDigits(at, code / 10000, 3);
    at += 3;
    if (hyphen_) *at++ = '-';
    WriteDecimalDigits(at, code % 10000, 4);
    return at + 4;
  }

 private:
  AddressDraw& address_;
  bool hyphen_;
};

// Which texts of a row make a place, written one after the other: the
// prefecture's name or reading, then those of the city and the town.
struct PlaceParts {
  std::string_view (PostalTable::*prefecture)(int) const = nullptr;  // nullptr: none
  std::string_view PostalRow::*city = nullptr;
  std::string_view PostalRow::*town = nullptr;
};

class Place {
 public:
  Place(const PostalTable& table, PlaceParts parts) : parts_(parts) {
    size_t longest = 0;
    if (parts.prefecture) {
      for (int code = 1; code <= tables::kPrefectureCount; ++code) {
        prefectures_[static_cast<size_t>(code)] = (table.*parts.prefecture)(code);
        longest = std::max(longest, prefectures_[static_cast<size_t>(code)].size());
      }
    }
    size_t longestRest = 0;
    for (size_t index = 0; index < table.Size(); ++index) {
      const PostalRow row = table.Row(index);
      longestRest = std::max(longestRest, (parts.city ? (row.*parts.city).size() : 0) +
                                              (parts.town ? (row.*parts.town).size() : 0));
    }
    longest_ = longest + longestRest;
  }

  size_t Longest() const { return longest_; }

  char* Write(const PostalRow& row, char* at) const {
    if (parts_.prefecture) at = CopyPadded(prefectures_[row.prefecture], at);
    if (parts_.city) at = CopyPadded(row.*parts_.city, at);
    if (parts_.town) at = CopyPadded(row.*parts_.town, at);
    return at;
  }

 private:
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
        kanji_(ParamValues(item.nTypeNo, item.params).Text("numbers") == "kanji"),
        buildingHundredths_(ParamValues(item.nTypeNo, item.params).Percent("building")),
        chomeEnd_(context.Literal("丁目")),
        floorEnd_(context.Literal("階")) {
    for (uint32_t n = 1; n <= kChome; ++n) chome_.Add(Number(context, n, "丁目", "-"));
    for (uint32_t n = 1; n <= kBan; ++n) ban_.Add(Number(context, n, "番", "-"));
    for (uint32_t n = 1; n <= kGo; ++n) go_.Add(Number(context, n, "号", ""));
    longest_ = chome_.Longest() + ban_.Longest() + go_.Longest();
    if (buildingHundredths_ == 0) return;
    families_ = tables::Names(context.options.encoding).FamilyNames();
    buildingStart_.Add(context.Literal(kanji_ ? "　" : " "));
    for (std::string_view kind : kBuildingKinds) kinds_.Add(context.Literal(kind));
    for (uint32_t floor = 1; floor <= kFloors; ++floor) {
      for (uint32_t room = 1; room <= kRoomsPerFloor; ++room) {
        rooms_.Add(Number(context, floor * 100 + room, "号室", ""));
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

  // `n` in full-width digits followed by `kanjiEnd`, or in ASCII digits
  // followed by `digitsEnd`.
  std::string Number(const ValueContext& context, uint32_t n, std::string_view kanjiEnd,
                     std::string_view digitsEnd) const {
    std::string digits = std::to_string(n);
    if (!kanji_) return digits + std::string(digitsEnd);
    std::string fullWidth;
    for (char digit : digits) fullWidth += kFullWidthDigits[static_cast<size_t>(digit - '0')];
    return context.Literal(fullWidth + std::string(kanjiEnd));
  }
  static constexpr std::array<std::string_view, 10> kFullWidthDigits{"０", "１", "２", "３", "４",
                                                                     "５", "６", "７", "８", "９"};

  uint64_t key_;
  bool kanji_;
  int32_t buildingHundredths_;
  std::string chomeEnd_, floorEnd_;
  TextPool chome_, ban_, go_;
  std::span<const tables::NameEntry> families_;
  TextPool buildingStart_, kinds_, rooms_;
  size_t longest_ = 0;
};

class AddressWriter final : public ValueWriter {
 public:
  AddressWriter(const ItemDef& item, const ValueContext& context)
      : address_(context.groups->AddressOf(item)),
        place_(address_.Table(),
               {&PostalTable::PrefectureName, &PostalRow::city, &PostalRow::town}),
        blocks_(item, context) {}

  size_t Longest() const override { return place_.Longest() + blocks_.Longest(); }

  char* Write(uint64_t record, char* at) override {
    const PostalRow& row = address_.At(record);
    return blocks_.Write(row.town, record, place_.Write(row, at));
  }

 private:
  AddressDraw& address_;
  Place place_;
  BlockNumbers blocks_;
};

}  // namespace

std::unique_ptr<ValueWriter> MakeAddressWriter(const ItemDef& item, const ValueContext& context) {
  switch (item.nTypeNo) {
    case DT_REAL_POSTAL_CODE:
      return std::make_unique<PostalCodeWriter>(item, context);
    case DT_ADDRESS_PREFECTURE:
      return std::make_unique<PlaceWriter>(item, context, PlaceParts{&PostalTable::PrefectureName});
    case DT_CITY:
      return std::make_unique<PlaceWriter>(item, context, PlaceParts{nullptr, &PostalRow::city});
    case DT_TOWN:
      return std::make_unique<PlaceWriter>(item, context,
                                           PlaceParts{nullptr, nullptr, &PostalRow::town});
    case DT_ADDRESS:
      return std::make_unique<AddressWriter>(item, context);
    case DT_ADDRESS_KANA:
      if (ParamValues(item.nTypeNo, item.params).Text("kana") == "half") {
        return std::make_unique<PlaceWriter>(
            item, context,
            PlaceParts{&PostalTable::PrefectureKana, &PostalRow::cityKana, &PostalRow::townKana});
      }
      return std::make_unique<PlaceWriter>(
          item, context,
          PlaceParts{&PostalTable::PrefectureKanaFull, &PostalRow::cityKanaFull,
                     &PostalRow::townKanaFull});
    default:
      return nullptr;
  }
}

}  // namespace rowsmith
