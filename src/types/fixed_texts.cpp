// 文字列 (the item's one text) and the row tables of kana, alphanumerics and
// prefectures, whose rows the records take in turn.
#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/data_type.h"
#include "model/item_def.h"
#include "types/common_params.h"
#include "types/families.h"
#include "types/padded_copy.h"

namespace rowsmith {
namespace {

// The texts as the run writes them, each followed by kSlack bytes that
// CopyPadded may read.
class PaddedTexts {
 public:
  PaddedTexts(std::span<const std::string_view> cp932, const ValueContext& context) {
    std::vector<std::pair<size_t, size_t>> places;  // where in bytes_, how long
    for (std::string_view one : cp932) {
      // The run's checks refuse a text the output encoding cannot hold.
      const std::string written = context.Text(one).value_or(std::string());
      places.emplace_back(bytes_.size(), written.size());
      bytes_.append(written);
      bytes_.append(ValueWriter::kSlack, '\0');
      longest_ = std::max(longest_, written.size());
    }
    for (const auto& [at, size] : places) texts_.emplace_back(bytes_.data() + at, size);
  }
  PaddedTexts(const PaddedTexts&) = delete;  // the texts point into bytes_
  PaddedTexts& operator=(const PaddedTexts&) = delete;

  std::string_view operator[](size_t row) const { return texts_[row]; }
  size_t Longest() const { return longest_; }

 private:
  std::string bytes_;
  std::vector<std::string_view> texts_;  // into bytes_
  size_t longest_ = 0;
};

// Record r writes row r mod kRows.
template <uint64_t kRows>
class RowWriter final : public ValueWriter {
 public:
  RowWriter(std::span<const std::string_view> rows, const ValueContext& context)
      : texts_(rows, context) {}

  size_t Longest() const override { return texts_.Longest(); }

  char* Write(uint64_t record, char* at) override {
    // The row count as a constant: a division by a constant is a multiplication.
    return CopyPadded(texts_[kRows == 1 ? 0 : record % kRows], at);
  }

 private:
  const PaddedTexts texts_;
};

std::unique_ptr<ValueWriter> MakeStringWriter(const ItemDef& item, const ValueContext& context) {
  const std::string_view text[] = {item.szText};
  return std::make_unique<RowWriter<1>>(text, context);
}

std::unique_ptr<ValueWriter> MakeRowTableWriter(const ItemDef& item, const ValueContext& context) {
  const std::span<const std::string> table = RowTable(item.nTypeNo);
  const std::vector<std::string_view> rows(table.begin(), table.end());
  switch (rows.size()) {  // the tables are fixed: kana, alphanumerics, prefectures
    case 16:
      return std::make_unique<RowWriter<16>>(rows, context);
    case 9:
      return std::make_unique<RowWriter<9>>(rows, context);
    case 47:
      return std::make_unique<RowWriter<47>>(rows, context);
    default:
      std::abort();
  }
}

std::vector<KeyedText> ItemString(const ItemDef& item) {
  return {{"", item.szText}};
}

constexpr TypeRow RowTableType(int32_t code, std::string_view name, std::string_view summary) {
  return {.code = code,
          .name = name,
          .params = kCommonParams,
          .summary = summary,
          .makeWriter = &MakeRowTableWriter};
}

constexpr std::array kRows{
    TypeRow{.code = DT_STRING,
            .name = "文字列",
            .params = kCommonParams,
            .summary = "the item's string (up to 100 bytes)",
            .makeWriter = &MakeStringWriter,
            .verbatimTexts = &ItemString,
            .boxes = ItemBoxes::String},
    RowTableType(DT_HIRAGANA, "ひらがな", "a row of hiragana"),
    RowTableType(DT_KATAKANA, "全角カナ", "a row of katakana"),
    RowTableType(DT_HALF_KANA, "半角カナ", "a row of half-width katakana"),
    RowTableType(DT_FULL_ALNUM, "全角英数", "a row of full-width letters or digits"),
    RowTableType(DT_HALF_ALNUM, "半角英数", "a row of letters or digits"),
    RowTableType(DT_PREFECTURE, "都道府県", "a prefecture name in turn"),
};

}  // namespace

std::span<const TypeRow> FixedTextRows() {
  return kRows;
}

}  // namespace rowsmith
