// 問題文字: the characters that break Japanese systems, from the sets of
// model/problem_characters.h in the output encoding. "mixed" draws a set first,
// then a character of it, so that every kind of trouble comes up as often; with
// `boundary`, lengths go min, max, max-1, max+1 record after record.
#include <array>
#include <vector>

#include "engine/values/character_pool.h"
#include "engine/values/families.h"
#include "model/param_values.h"
#include "model/problem_characters.h"

namespace rowsmith {
namespace {

class ProblemCharWriter final : public ValueWriter {
 public:
  ProblemCharWriter(const ItemDef& item, const ValueContext& context)
      : key_(context.KeyOf(StreamKind::Item, item.nItemNo)) {
    const ParamValues values(item.nTypeNo, item.params);
    pools_ = ProblemCharacterPools(ProblemSetOfKey(values.Text("set")).value_or(ProblemSet::Mixed),
                                   context.options.encoding);
    for (const CharacterPool& pool : pools_)
      longestChar_ = std::max(longestChar_, pool.LongestChar());
    min_ = static_cast<uint64_t>(values.Integer("min"));
    max_ = static_cast<uint64_t>(values.Integer("max"));
    inBytes_ = values.Text("unit") == "byte";
    boundary_ = values.Flag("boundary");
  }

  size_t Longest() const override {
    const uint64_t most = boundary_ ? max_ + 1 : max_;
    return static_cast<size_t>(most) * (inBytes_ ? 1 : longestChar_);
  }

  char* Write(uint64_t record, char* at) override {
    if (pools_.empty()) return at;
    Draws draws(key_, record);
    const uint64_t length = Length(record, draws);
    const auto pools = static_cast<uint32_t>(pools_.size());
    if (!inBytes_) {
      for (uint64_t i = 0; i < length; ++i) {
        const CharacterPool& pool = pools_[pools == 1 ? 0 : draws.Below32(pools)];
        at += pool.Put(draws.Below32(pool.Size()), at);
      }
      return at;
    }
    // The sets with a character that fits into the bytes left, then one of
    // those characters: a character is never split.
    for (uint64_t left = length; left > 0;) {
      std::array<uint32_t, 8> fitting{};
      uint32_t candidates = 0;
      for (uint32_t p = 0; p < pools; ++p) {
        if (pools_[p].FittingCount(left) > 0) fitting[candidates++] = p;
      }
      if (candidates == 0) break;
      const CharacterPool& pool = pools_[fitting[candidates == 1 ? 0 : draws.Below32(candidates)]];
      const size_t size = pool.Put(draws.Below32(pool.FittingCount(left)), at);
      at += size;
      left -= size;
    }
    return at;
  }

 private:
  uint64_t Length(uint64_t record, Draws& draws) const {
    if (!boundary_) return min_ + draws.Below(max_ - min_ + 1);
    const std::array<uint64_t, 4> turns{min_, max_, max_ > 0 ? max_ - 1 : 0, max_ + 1};
    return turns[(record - 1) % turns.size()];
  }

  uint64_t key_;
  std::vector<CharacterPool> pools_;
  size_t longestChar_ = 1;
  uint64_t min_ = 0;
  uint64_t max_ = 0;
  bool inBytes_ = false;
  bool boundary_ = false;
};

}  // namespace

std::vector<CharacterPool> ProblemCharacterPools(ProblemSet set, Encoding encoding) {
  std::vector<ProblemSet> sets;
  if (set != ProblemSet::Mixed) {
    sets.push_back(set);
  } else {
    for (ProblemSet one : kProblemSets) {
      if (one != ProblemSet::Mixed && ProblemSetFits(one, encoding)) sets.push_back(one);
    }
  }
  std::vector<CharacterPool> pools;
  for (ProblemSet one : sets) {
    CharacterPool pool;
    for (std::string_view bytes : ProblemCharacterBytes(one, encoding)) pool.Add(bytes);
    pool.Finish();
    if (!pool.Empty()) pools.push_back(std::move(pool));
  }
  return pools;
}

std::unique_ptr<ValueWriter> MakeProblemCharWriter(const ItemDef& item,
                                                   const ValueContext& context) {
  return std::make_unique<ProblemCharWriter>(item, context);
}

}  // namespace rowsmith
