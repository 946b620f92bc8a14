// 選択肢: one of the choices, all equally likely or by their weights.
#include <algorithm>
#include <vector>

#include "model/param_values.h"
#include "types/common_params.h"
#include "types/draws.h"
#include "types/families.h"
#include "types/param_check.h"
#include "types/run_texts.h"
#include "types/type_catalogue.h"

namespace rowsmith {
namespace {

// clang-format off
constexpr auto kChoiceParams = WithCommon(std::array{
    ParamSpec{"choices", ParamKind::List, "選択肢（|区切り）", "", 0, 0, {},
              "required; values separated by |, \\| is a | inside a value"},
    ParamSpec{"weights", ParamKind::IntegerList, "重み（|区切り）", "", 0, 1000000000, {},
              "one weight per choice; default all equal"}});
// clang-format on

constexpr const ParamSpec& kChoices = ParamIn(kChoiceParams, "choices");
constexpr const ParamSpec& kWeights = ParamIn(kChoiceParams, "weights");

// An item's choices and weights as text; weighted tells whether the weights key was given at all.
struct ChoiceParams {
  std::vector<std::string> choices;
  bool weighted;  // false: all choices alike
  std::vector<std::string> weights;

  static ChoiceParams Of(const ParamList& params) {
    const ParamValues values(params);
    return {values.List(kChoices), values.Given(kWeights), values.List(kWeights)};
  }
};

class ChoiceWriter final : public ValueWriter {
 public:
  ChoiceWriter(const ItemDef& item, const ValueContext& context)
      : key_(context.KeyOf(StreamKind::Item, item.nItemNo)) {
    const ChoiceParams params = ChoiceParams::Of(item.params);
    for (const std::string& choice : params.choices) {
      // The run's checks refuse a choice the encoding cannot hold.
      choices_.Add(context.Text(choice).value_or(std::string()));
    }
    // Without weights, cumulative_ stays empty, and Write takes that to mean the choices are
    // alike.
    if (!params.weighted) return;
    uint64_t total = 0;
    for (const std::string& weight : params.weights) {
      // An unreadable weight counts as 0. Weights 3|0|2 give the running totals 3, 3, 5.
      total += static_cast<uint64_t>(ReadInteger(weight).value_or(0));
      cumulative_.push_back(total);
    }
  }

  size_t Longest() const override { return choices_.Longest(); }

  char* Write(uint64_t record, char* at) override {
    Draws draws(key_, record);
    size_t index;
    if (cumulative_.empty()) {
      // A draw below the number of choices picks one directly.
      index = draws.Below(choices_.Size());
    } else {
      // The first choice whose running total passes the draw: a choice of
      // weight 0 is never taken.
      const uint64_t draw = draws.Below(cumulative_.back());
      index = static_cast<size_t>(std::upper_bound(cumulative_.begin(), cumulative_.end(), draw) -
                                  cumulative_.begin());
    }
    return choices_.Copy(index, at);
  }

 private:
  uint64_t key_;
  RunTexts choices_;
  std::vector<uint64_t> cumulative_;  // empty: all choices alike
};

std::unique_ptr<ValueWriter> MakeChoiceWriter(const ItemDef& item, const ValueContext& context) {
  return std::make_unique<ChoiceWriter>(item, context);
}

std::optional<ParamProblem> CheckWeights(const ParamList& params) {
  const ChoiceParams choice = ChoiceParams::Of(params);
  const size_t choices = choice.choices.size();
  // An empty list is refused before the weights are looked at.
  if (choices == 0) return ParamProblem{ParamProblem::EmptyList, std::string(kChoices.key), {}};
  if (!choice.weighted) return std::nullopt;
  // There must be exactly one weight per choice; the problem carries the number of choices that is
  // needed.
  if (choice.weights.size() != choices) {
    return ParamProblem{ParamProblem::WeightCount, std::string(kWeights.key),
                        std::to_string(choices)};
  }
  // All weights zero would leave a total of 0 to draw below, so it is refused. An unreadable
  // weight does not compare equal to 0.
  if (std::all_of(choice.weights.begin(), choice.weights.end(),
                  [](const std::string& w) { return ReadInteger(w) == 0; })) {
    return ParamProblem{ParamProblem::WeightsAllZero, std::string(kWeights.key), {}};
  }
  return std::nullopt;
}

// The choices go out as they are.
std::vector<KeyedText> ChoiceTexts(const ItemDef& item) {
  // Each choice is handed out with the choices key, exactly as it is written.
  std::vector<KeyedText> texts;
  for (std::string& choice : ChoiceParams::Of(item.params).choices) {
    texts.push_back({kChoices.key, std::move(choice)});
  }
  return texts;
}

constexpr std::array kRows{
    TypeRow{.code = DT_CHOICE,
            .name = "選択肢",
            .params = kChoiceParams,
            .summary = "one of the choices, by weight",
            .checkTogether = &CheckWeights,
            .makeWriter = &MakeChoiceWriter,
            .verbatimTexts = &ChoiceTexts,
            .sizedByValues = true},
};

}  // namespace

std::span<const TypeRow> ChoiceRows() {
  return kRows;
}

}  // namespace rowsmith
