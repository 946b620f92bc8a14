// 選択肢: one of the choices, all equally likely or by their weights.
#include <algorithm>
#include <vector>

#include "types/draws.h"
#include "types/families.h"
#include "types/text_pool.h"
#include "model/param_values.h"

namespace rowsmith {
namespace {

class ChoiceWriter final : public ValueWriter {
 public:
  ChoiceWriter(const ItemDef& item, const ValueContext& context)
      : key_(context.KeyOf(StreamKind::Item, item.nItemNo)) {
    const ParamValues values(item.nTypeNo, item.params);
    for (const std::string& choice : values.List("choices")) {
      // The run's checks refuse a choice the encoding cannot hold.
      choices_.Add(context.Text(choice).value_or(std::string()));
    }
    if (!values.Given("weights")) return;
    uint64_t total = 0;
    for (const std::string& weight : values.List("weights")) {
      total += static_cast<uint64_t>(ReadInteger(weight).value_or(0));
      cumulative_.push_back(total);
    }
  }

  size_t Longest() const override { return choices_.Longest(); }

  char* Write(uint64_t record, char* at) override {
    Draws draws(key_, record);
    size_t index;
    if (cumulative_.empty()) {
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
  TextPool choices_;
  std::vector<uint64_t> cumulative_;  // empty: all choices alike
};

}  // namespace

std::unique_ptr<ValueWriter> MakeChoiceWriter(const ItemDef& item, const ValueContext& context) {
  return std::make_unique<ChoiceWriter>(item, context);
}

}  // namespace rowsmith
