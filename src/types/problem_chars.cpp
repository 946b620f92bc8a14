// 問題文字: the characters that break Japanese systems, from the sets of
// model/problem_characters.h in the output encoding. "mixed" draws a set first,
// then a character of it, so that every kind of trouble comes up as often; with
// `boundary`, lengths go min, max, max-1, max+1 record after record.
#include <algorithm>
#include <array>
#include <vector>

#include "types/byte_lengths.h"
#include "types/character_pool.h"
#include "types/families.h"
#include "model/param_values.h"
#include "model/problem_characters.h"

namespace rowsmith {
namespace {

std::vector<CharacterPool> PoolsOfItem(const ParamValues& values, Encoding encoding) {
  return ProblemCharacterPools(ProblemSetOfKey(values.Text("set")).value_or(ProblemSet::Mixed),
                               encoding);
}

CharacterPool::Sizes SizesOf(const std::vector<CharacterPool>& pools) {
  CharacterPool::Sizes sizes = 0;
  for (const CharacterPool& pool : pools) sizes |= pool.CharSizes();
  return sizes;
}

// The lengths `boundary` writes in turn.
std::array<uint64_t, 4> BoundaryLengths(uint64_t min, uint64_t max) {
  return {min, max, max > 0 ? max - 1 : 0, max + 1};
}

class ProblemCharWriter final : public ValueWriter {
 public:
  ProblemCharWriter(const ItemDef& item, const ValueContext& context)
      : key_(context.KeyOf(StreamKind::Item, item.nItemNo)) {
    const ParamValues values(item.nTypeNo, item.params);
    pools_ = PoolsOfItem(values, context.options.encoding);
    for (const CharacterPool& pool : pools_)
      longestChar_ = std::max(longestChar_, pool.LongestChar());
    min_ = static_cast<uint64_t>(values.Integer("min"));
    max_ = static_cast<uint64_t>(values.Integer("max"));
    inBytes_ = values.Text("unit") == "byte";
    boundary_ = values.Flag("boundary");
    if (inBytes_) {
      made_ = ByteLengths(SizesOf(pools_), max_ + 1);
      lengths_ = made_.MadeBetween(min_, max_);
    }
  }

  size_t Longest() const override {
    const uint64_t most = boundary_ ? max_ + 1 : max_;
    return static_cast<size_t>(most) * (inBytes_ ? 1 : longestChar_);
  }

  char* Write(uint64_t record, char* at) override {
    if (pools_.empty()) return at;
    Draws draws(key_, record);
    const auto pools = static_cast<uint32_t>(pools_.size());
    if (!inBytes_) {
      const uint64_t length =
          boundary_ ? BoundaryLength(record) : min_ + draws.Below(max_ - min_ + 1);
      for (uint64_t i = 0; i < length; ++i) {
        const CharacterPool& pool = pools_[pools == 1 ? 0 : draws.Below32(pools)];
        at += pool.Put(draws.Below32(pool.Size()), at);
      }
      return at;
    }
    // The run's checks refuse lengths that the characters cannot make.
    if (!boundary_ && lengths_.empty()) return at;
    const uint64_t length = boundary_
                                ? BoundaryLength(record)
                                : lengths_[draws.Below32(static_cast<uint32_t>(lengths_.size()))];
    if (!made_.Makes(length)) return at;
    // The sets with a character that leaves a length the sets can make, then
    // one of those characters: the value ends on its length exactly.
    for (uint64_t left = length; left > 0;) {
      const CharacterPool::Sizes sizes = made_.NextSizes(left);
      std::array<uint32_t, kProblemSets.size()> fitting{};
      uint32_t candidates = 0;
      for (uint32_t p = 0; p < pools; ++p) {
        if (pools_[p].CountOf(sizes) > 0) fitting[candidates++] = p;
      }
      const CharacterPool& pool = pools_[fitting[candidates == 1 ? 0 : draws.Below32(candidates)]];
      const size_t size = pool.PutOf(sizes, draws.Below32(pool.CountOf(sizes)), at);
      at += size;
      left -= size;
    }
    return at;
  }

 private:
  uint64_t BoundaryLength(uint64_t record) const {
    const std::array<uint64_t, 4> turns = BoundaryLengths(min_, max_);
    return turns[(record - 1) % turns.size()];
  }

  uint64_t key_;
  std::vector<CharacterPool> pools_;
  size_t longestChar_ = 1;
  uint64_t min_ = 0;
  uint64_t max_ = 0;
  bool inBytes_ = false;
  bool boundary_ = false;
  ByteLengths made_{0, 0};
  std::vector<uint32_t> lengths_;  // in bytes, without boundary: drawn among, each as likely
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
    for (const ProblemCharacter& character : ProblemCharacters(one)) {
      pool.Add(BytesIn(character, encoding), character.utf8);
    }
    pool.Finish();
    if (!pool.Empty()) pools.push_back(std::move(pool));
  }
  return pools;
}

std::optional<ParamProblem> CheckProblemCharLengths(const ItemDef& item, Encoding encoding) {
  const ParamValues values(item.nTypeNo, item.params);
  if (values.Text("unit") != "byte") return std::nullopt;
  const CharacterPool::Sizes sizes = SizesOf(PoolsOfItem(values, encoding));
  const auto min = static_cast<uint64_t>(values.Integer("min"));
  const auto max = static_cast<uint64_t>(values.Integer("max"));
  const ByteLengths made(sizes, max + 1);
  if (values.Flag("boundary")) {
    for (uint64_t length : BoundaryLengths(min, max)) {
      if (!made.Makes(length)) return LengthNotMade("boundary", length, length, sizes, encoding);
    }
    return std::nullopt;
  }
  if (max > 0 && made.MadeBetween(std::max<uint64_t>(min, 1), max).empty()) {
    return LengthNotMade("set", min, max, sizes, encoding);
  }
  return std::nullopt;
}

std::unique_ptr<ValueWriter> MakeProblemCharWriter(const ItemDef& item,
                                                   const ValueContext& context) {
  return std::make_unique<ProblemCharWriter>(item, context);
}

}  // namespace rowsmith
