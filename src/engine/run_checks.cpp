#include "engine/run_checks.h"

#include <map>

#include "engine/column_plan.h"
#include "engine/item_width_check.h"
#include "engine/run_messages.h"
#include "engine/run_tables.h"
#include "engine/setup_clock.h"
#include "engine/size_estimate.h"
#include "engine/value_sizes.h"
#include "model/data_type.h"
#include "model/messages.h"
#include "model/param_values.h"
#include "model/problem_characters.h"
#include "platform/count_text.h"
#include "platform/encoding.h"
#include "types/param_check.h"
#include "types/type_catalogue.h"
#include "types/value_writer.h"

namespace rowsmith {
namespace {

// The texts of an item the run writes as they are, with the key they come
// from ("" for the item's own string).
std::vector<KeyedText> ItemTexts(const TypeRow& row, const ItemDef& item,
                                 const CommonParamValues& common) {
  std::vector<KeyedText> texts;
  if (row.verbatimTexts) texts = row.verbatimTexts(item);
  texts.push_back({kNameKey, common.name.value_or("")});
  return texts;
}

std::optional<ParamProblem> CheckItemForRun(const ItemDef& item, const Setup& setup,
                                            const RecordFormat& format, int64_t records,
                                            const ValueContext& context) {
  if (auto problem = CheckItemParams(item.nTypeNo, item.params)) return problem;
  const TypeRow* row = FindType(item.nTypeNo);
  if (!row) return std::nullopt;  // an older file's unknown code writes nothing
  const CommonParamValues common = CommonParamValues::Of(item.params);
  if (common.width && !format.fixedWidths) {
    return ParamProblem{ParamProblem::WidthInCsv, std::string(kWidthKey), {}};
  }
  if (auto problem = CheckItemWidth(item)) return problem;
  const std::optional<uint64_t> unique = UniqueValueCount(item);
  if (unique && *unique != 0 && *unique < static_cast<uint64_t>(records)) {
    return ParamProblem{ParamProblem::TooFewUnique, std::string(kUniqueKey),
                        std::to_string(*unique) + " " + std::to_string(records)};
  }
  const Encoding encoding = setup.options.encoding;
  // Problem sets beyond what the encoding can hold (JIS X 0213, beyond the BMP).
  std::vector<std::pair<std::string_view, ProblemSet>> sets;
  if (const ParamSpec* own = FindParam(item.nTypeNo, row->problemSetKey)) {
    if (auto set = ProblemSetOfKey(ParamValues(item.params).Text(*own))) {
      sets.emplace_back(own->key, *set);
    }
  }
  if (common.injectHundredths > 0) sets.emplace_back(kInjectSetKey, common.injectSet);
  for (const auto& [key, set] : sets) {
    if (!ProblemSetFits(set, encoding)) {
      return ParamProblem{ParamProblem::NotInEncoding, std::string(key),
                          EncodingDisplayName(encoding)};
    }
  }
  if (encoding != Encoding::Cp932) {
    for (const auto& [key, text] : ItemTexts(*row, item, common)) {
      if (!FromCp932(text, encoding)) {
        return ParamProblem{ParamProblem::NotInEncoding, std::string(key),
                            EncodingDisplayName(encoding)};
      }
    }
  }
  return row->checkValues ? row->checkValues(item, context) : std::nullopt;
}

// 生年月日 and 年齢 of one group write one birth date: the first of them sets
// the group's ages, and a later one with other ages is refused.
class GroupAges {
 public:
  std::optional<ParamProblem> Check(const ItemDef& item) {
    const TypeRow* row = FindType(item.nTypeNo);
    const std::optional<AgeRange> range =
        row && row->groupAges ? row->groupAges(item.params) : std::nullopt;
    if (!range) return std::nullopt;
    const Ages ages{range->youngest, range->oldest, item.nItemNo};
    const auto [first, added] = groups_.emplace(CommonParamValues::Of(item.params).group, ages);
    if (added) return std::nullopt;
    const Ages& set = first->second;
    if (ages.youngest == set.youngest && ages.oldest == set.oldest) return std::nullopt;
    return ParamProblem{
        ParamProblem::AgeRangeDiffers,
        std::string(ages.youngest != set.youngest ? range->youngestKey : range->oldestKey),
        std::to_string(set.itemNo)};
  }

 private:
  struct Ages {
    int64_t youngest, oldest;
    int32_t itemNo;
  };
  std::map<int64_t, Ages> groups_;
};

// The items a run writes, checked as a settings file and the item dialog check
// them, and for what this run needs of them: enough unique values for every
// record of the whole run, widths only in formats of fixed widths, numbers that fit their width,
// texts the output encoding can hold, lengths in bytes that the characters
// make, birth dates from year 1 on at the run's moment, one age range in each
// group.
std::optional<std::string> CheckWrittenItems(const Setup& setup, const RecordFormat& format,
                                             int64_t records, int64_t columns, const Clock& clock,
                                             KeyNaming naming) {
  if (!format.writesItems) return std::nullopt;
  GroupAges ages;
  // Checked at the moment the run reckons with; no date table is needed to check.
  const SetupClock moment(setup.options, clock);
  const ValueContext context = MakeValueContext(setup.options, moment.Get(), false);
  for (const PlannedColumn& planned : PlanColumns(setup.items, columns)) {
    const ItemDef& item = setup.items.At(planned.itemIndex);
    if (item.inertType) continue;
    std::optional<ParamProblem> problem = CheckItemForRun(item, setup, format, records, context);
    if (!problem) problem = ages.Check(item);
    if (problem) return DescribeParamProblem(item, *problem, naming);
  }
  return std::nullopt;
}

}  // namespace

SetupCheck CheckRunSetup(const Setup& setup, const Clock& clock, KeyNaming naming) {
  SetupCheck check;
  check.format = FormatOf(setup);
  if (!check.format) {
    check.refusal = SetupRefusal{std::string(msg::kGenerationError), MessageIcon::Error};
    return check;
  }
  check.records = ParseCount(setup.recordCountText);
  if (check.records < 1) {
    check.refusal = SetupRefusal{std::string(msg::kRecordCountBelowOne), MessageIcon::Warning};
    return check;
  }
  check.columns = ParseCount(setup.itemCountText);
  if (check.columns < 1) {
    check.refusal = SetupRefusal{std::string(msg::kItemCountBelowOne), MessageIcon::Warning};
    return check;
  }
  if (ExceedsSizeLimit(check.records, check.columns)) {
    check.refusal = SetupRefusal{std::string(msg::kSizeOverLimit), MessageIcon::Warning, true};
    return check;
  }
  if (auto problem =
          CheckWrittenItems(setup, *check.format, check.records, check.columns, clock, naming)) {
    check.refusal = SetupRefusal{*problem, MessageIcon::Warning};
    return check;
  }
  // Items of the types after the seventeen count at their longest values; their
  // lengths do not depend on the moment.
  const FixedClock anyMoment(0);
  const std::optional<LineSizes> sizes = LineSizes::Of(*check.format, check.columns, setup.items,
                                                       setup.options, anyMoment, check.records, 0);
  if (sizes && sizes->ExceedsLimit(check.records)) {
    check.refusal = SetupRefusal{std::string(msg::kSizeOverLimit), MessageIcon::Warning, true};
    return check;
  }
  if (const uint64_t tableBytes = RunTableBytes(setup); tableBytes > kMostRunTableBytes) {
    check.refusal = SetupRefusal{
        WithNames(msg::kRunTablesOverLimit, {std::to_string(WholeMegabytes(tableBytes)),
                                             std::to_string(WholeMegabytes(kMostRunTableBytes))}),
        MessageIcon::Warning};
    check.refusal->tablesOverLimit = true;
  }
  return check;
}

}  // namespace rowsmith
