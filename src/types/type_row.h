#pragma once
// One data type as a row: its code, name and parameters, the rule between
// its keys, its writer, and every answer the rest of the program asks of a
// type. Each family of types keeps its rows beside its writers; the catalogue
// joins them. Whatever is null or None here the type does not have.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/param_spec.h"

namespace rowsmith {

class ParamList;
class ValueWriter;
struct ItemDef;
struct ParamProblem;
struct ValueContext;

// Which draw the items of one group share in a record.
enum class GroupKind {
  None,
  Person,   // every item of a group names the same person
  Address,  // every item of a group names the same postal-code row
};

// What the item's own boxes (besides the parameters) hold in the window.
enum class ItemBoxes {
  None,
  Serial,  // the data length, initial value and increment
  String,  // the item's string
};

// A text an item writes as it is (code page 932), with the key it comes from
// ("" for the item's own string).
struct KeyedText {
  std::string_view key;
  std::string text;
};

// The ages of birth dates an item draws, which every item of its group must
// share, and the keys that set them.
struct AgeRange {
  int64_t youngest, oldest;
  std::string_view youngestKey, oldestKey;
};

// The table of day texts a writer makes for a run: two tables with the same
// `first`, `last` and `separated` (days, or ages for birth dates) are one.
struct DayTableUse {
  int64_t first, last;
  bool separated;  // YYYY/MM/DD rather than YYYYMMDD
  size_t bytes;
};

struct TypeRow {
  int32_t code;
  std::string_view name;              // the type box text and the stored type name
  std::span<const ParamSpec> params;  // every key it takes, in the order they are saved
  std::string_view summary;           // one line for --list-types and the man page

  // The rule between its keys, checked once every value reads by itself.
  std::optional<ParamProblem> (*checkTogether)(const ParamList& params) = nullptr;
  // The writer of an item whose parameters passed the checks.
  std::unique_ptr<ValueWriter> (*makeWriter)(const ItemDef& item,
                                             const ValueContext& context) = nullptr;
  // A number type: padded with zeros after the sign by default, and refused
  // when its longest value (in bytes, from its parameters) passes its width.
  size_t (*longestNumber)(const ItemDef& item) = nullptr;
  // How many different values it can write with `unique` set, 0 standing for
  // 2^64; nullopt when `unique` is not set.
  std::optional<uint64_t> (*uniqueCount)(const ParamList& params) = nullptr;
  // The texts it writes as they are, which the output encoding and a CSV line
  // must be able to hold.
  std::vector<KeyedText> (*verbatimTexts)(const ItemDef& item) = nullptr;
  GroupKind group = GroupKind::None;
  // The ages its group's birth date is drawn for.
  std::optional<AgeRange> (*groupAges)(const ParamList& params) = nullptr;
  // What a run checks of its values that only its writer knows.
  std::optional<ParamProblem> (*checkValues)(const ItemDef& item,
                                             const ValueContext& context) = nullptr;
  // The day table its writer makes for a run.
  DayTableUse (*dayTable)(const ParamList& params) = nullptr;
  // The key naming a problem set it always draws from (the encoding must hold it).
  std::string_view problemSetKey = {};
  // The size limit counts it at its longest value rather than at a column's floor.
  bool sizedByValues = false;
  ItemBoxes boxes = ItemBoxes::None;
};

// The row of a type whose items of one group share one person or one address
// of the record; counted at their longest values by the size limit.
constexpr TypeRow GroupRow(GroupKind group, int32_t code, std::string_view name,
                           std::span<const ParamSpec> params, std::string_view summary,
                           std::unique_ptr<ValueWriter> (*makeWriter)(const ItemDef&,
                                                                      const ValueContext&)) {
  return {.code = code,
          .name = name,
          .params = params,
          .summary = summary,
          .makeWriter = makeWriter,
          .group = group,
          .sizedByValues = true};
}

}  // namespace rowsmith
