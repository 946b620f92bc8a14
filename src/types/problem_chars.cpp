// 問題文字: the characters that break Japanese systems, from the sets of
// model/problem_characters.h in the output encoding. "mixed" draws a set first,
// then a character of it, so that every kind of trouble comes up as often; with
// `boundary`, lengths go min, max, max-1, max+1 record after record.
#include <algorithm>
#include <array>
#include <vector>

#include "model/param_values.h"
#include "model/problem_characters.h"
#include "types/byte_lengths.h"
#include "types/character_pool.h"
#include "types/common_params.h"
#include "types/families.h"
#include "types/param_check.h"
#include "types/type_catalogue.h"

namespace rowsmith {
namespace {

// clang-format off
constexpr auto kProblemCharParams = WithCommon(std::array{
    ParamSpec{"set", ParamKind::Word, "文字の集合", "mixed", 0, 0, kProblemSetWords,
              "jis2004 and nonbmp: UTF-8 only; mixed: a set drawn, then a character"},
    ParamSpec{"min", ParamKind::Integer, "最小の長さ", "1", 0, 1000},
    ParamSpec{"max", ParamKind::Integer, "最大の長さ", "10", 0, 1000},
    ParamSpec{"unit", ParamKind::Word, "長さの単位", "char", 0, 0, kLengthUnits,
              "byte: bytes of the output encoding, never splitting a character"},
    ParamSpec{"boundary", ParamKind::Flag, "境界の長さ（min、max、max-1、max+1の順）", "0", 0, 1, {},
              "1: lengths exactly min, max, max-1 and max+1 in turn"}});
// clang-format on

struct ProblemCharParams {
  ProblemSet set;
  uint64_t min, max;
  bool inBytes;   // unit=byte
  bool boundary;  // min, max, max-1 and max+1 in turn

  static ProblemCharParams Of(const ParamList& params) {
    const ParamValues values(params);
    // A set word that ProblemSetOfKey does not know falls back to Mixed rather than failing.
    return {ProblemSetOfKey(values.Text(ParamIn(kProblemCharParams, "set")))
                .value_or(ProblemSet::Mixed),
            static_cast<uint64_t>(values.Integer(ParamIn(kProblemCharParams, "min"))),
            static_cast<uint64_t>(values.Integer(ParamIn(kProblemCharParams, "max"))),
            values.Text(ParamIn(kProblemCharParams, "unit")) == "byte",
            values.Flag(ParamIn(kProblemCharParams, "boundary"))};
  }
};

// ORs together the character-size masks of all pools, so the result has every byte size that any
// pool's characters take; an empty list gives 0.
CharacterPool::Sizes SizesOf(const std::vector<CharacterPool>& pools) {
  CharacterPool::Sizes sizes = 0;
  for (const CharacterPool& pool : pools) sizes |= pool.CharSizes();
  return sizes;
}

// The lengths `boundary` writes in turn.
std::array<uint64_t, 4> BoundaryLengths(uint64_t min, uint64_t max) {
  // The last turn is max + 1 and deliberately exceeds max; max - 1 stops at 0 instead of wrapping
  // when max is 0. For example, min 2 and max 5 give the turns 2, 5, 4 and 6.
  return {min, max, max > 0 ? max - 1 : 0, max + 1};
}

class ProblemCharWriter final : public ValueWriter {
 public:
  ProblemCharWriter(const ItemDef& item, const ValueContext& context)
      : key_(context.KeyOf(StreamKind::Item, item.nItemNo)) {
    const ProblemCharParams params = ProblemCharParams::Of(item.params);
    // Each pool holds one set's characters in the output encoding, so pools_ may have fewer pools
    // than the sets that were asked for.
    pools_ = ProblemCharacterPools(params.set, context.options.encoding);
    for (const CharacterPool& pool : pools_)
      longestChar_ = std::max(longestChar_, pool.LongestChar());
    min_ = params.min;
    max_ = params.max;
    inBytes_ = params.inBytes;
    boundary_ = params.boundary;
    if (inBytes_) {
      // Lengths are made up to max_ + 1 so that the boundary turn of max + 1 can be checked with
      // Makes. The lengths drawn without boundary stay within min..max.
      made_ = ByteLengths(SizesOf(pools_), max_ + 1);
      lengths_ = made_.MadeBetween(min_, max_);
    }
  }

  size_t Longest() const override {
    // This is the upper bound on a value's bytes. For example, max 10 characters of at most 4
    // bytes gives 40, and boundary raises it to 44; in bytes, max 10 gives 10, or 11 with
    // boundary.
    const uint64_t most = boundary_ ? max_ + 1 : max_;
    return static_cast<size_t>(most) * (inBytes_ ? 1 : longestChar_);
  }

  char* Write(uint64_t record, char* at) override {
    // With no pools, for example when nothing fits the encoding, the value is written empty.
    if (pools_.empty()) return at;
    Draws draws(key_, record);
    const auto pools = static_cast<uint32_t>(pools_.size());
    if (!inBytes_) {
      const uint64_t length =
          boundary_ ? BoundaryLength(record) : min_ + draws.Below(max_ - min_ + 1);
      for (uint64_t i = 0; i < length; ++i) {
        // With a single pool, no draw is spent choosing it.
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
    // A boundary turn the sizes cannot make leaves the value empty instead of writing a length
    // that is wrong.
    if (!made_.Makes(length)) return at;
    // The sets with a character that leaves a length the sets can make, then
    // one of those characters: the value ends on its length exactly.
    for (uint64_t left = length; left > 0;) {
      const CharacterPool::Sizes sizes = made_.NextSizes(left);
      // There is at most one pool per set, so kProblemSets.size() slots hold every candidate.
      std::array<uint32_t, kProblemSets.size()> fitting{};
      uint32_t candidates = 0;
      for (uint32_t p = 0; p < pools; ++p) {
        if (pools_[p].CountOf(sizes) > 0) fitting[candidates++] = p;
      }
      const CharacterPool& pool = pools_[fitting[candidates == 1 ? 0 : draws.Below32(candidates)]];
      const size_t size = pool.PutOf(sizes, draws.Below32(pool.CountOf(sizes)), at);
      at += size;
      // left falls by the bytes of each character and reaches 0 exactly, so the value ends on the
      // length.
      left -= size;
    }
    return at;
  }

 private:
  uint64_t BoundaryLength(uint64_t record) const {
    const std::array<uint64_t, 4> turns = BoundaryLengths(min_, max_);
    // Record 1 gives min, 2 gives max, 3 gives max - 1, 4 gives max + 1, and record 5 starts over
    // at min.
    return turns[(record - 1) % turns.size()];
  }

  uint64_t key_;
  std::vector<CharacterPool> pools_;
  size_t longestChar_ = 1;
  uint64_t min_ = 0;
  uint64_t max_ = 0;
  bool inBytes_ = false;
  bool boundary_ = false;
  // This is replaced only in bytes mode; in characters mode it is never consulted.
  ByteLengths made_{0, 0};
  std::vector<uint32_t> lengths_;  // in bytes, without boundary: drawn among, each as likely
};

}  // namespace

std::vector<CharacterPool> ProblemCharacterPools(ProblemSet set, Encoding encoding) {
  std::vector<ProblemSet> sets;
  // An explicit set is taken as asked. Mixed expands to every set but Mixed itself that
  // ProblemSetFits the encoding.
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
    // Finish comes before the Empty test. A set with no characters in the encoding is dropped, not
    // kept as an empty pool.
    pool.Finish();
    if (!pool.Empty()) pools.push_back(std::move(pool));
  }
  return pools;
}

namespace {

// Lengths in bytes that the characters cannot make in the output encoding.
std::optional<ParamProblem> CheckProblemCharLengths(const ItemDef& item,
                                                    const ValueContext& context) {
  const Encoding encoding = context.options.encoding;
  const ProblemCharParams params = ProblemCharParams::Of(item.params);
  // Lengths counted in characters can always be made, so only unit=byte is checked.
  if (!params.inBytes) return std::nullopt;
  const CharacterPool::Sizes sizes = SizesOf(ProblemCharacterPools(params.set, encoding));
  const uint64_t min = params.min;
  const uint64_t max = params.max;
  // This is built to max + 1, as in the writer, so that all four boundary turns can be tested.
  const ByteLengths made(sizes, max + 1);
  if (params.boundary) {
    for (uint64_t length : BoundaryLengths(min, max)) {
      // The first boundary turn that cannot be made is reported, with that length as both ends of
      // the range.
      if (!made.Makes(length)) return LengthNotMade("boundary", length, length, sizes, encoding);
    }
    return std::nullopt;
  }
  // Only positive lengths count. With max 0 there is nothing to check, and min is raised to 1 so
  // that zero alone cannot satisfy the range.
  if (max > 0 && made.MadeBetween(std::max<uint64_t>(min, 1), max).empty()) {
    return LengthNotMade("set", min, max, sizes, encoding);
  }
  return std::nullopt;
}

std::unique_ptr<ValueWriter> MakeProblemCharWriter(const ItemDef& item,
                                                   const ValueContext& context) {
  return std::make_unique<ProblemCharWriter>(item, context);
}

std::optional<ParamProblem> CheckLengthRange(const ParamList& params) {
  const ProblemCharParams lengths = ProblemCharParams::Of(params);
  // Equal min and max are allowed and give a fixed length.
  if (lengths.min <= lengths.max) return std::nullopt;
  return AboveMax(ParamIn(kProblemCharParams, "min"), ParamIn(kProblemCharParams, "max"));
}

constexpr std::array kRows{
    TypeRow{.code = DT_PROBLEM_CHARS,
            .name = "問題文字",
            .params = kProblemCharParams,
            .summary = "characters that break Japanese systems (0x5C second bytes, half-width "
                       "kana, NEC and IBM rows, JIS X 0213, beyond the BMP, wave dashes)",
            .checkTogether = &CheckLengthRange,
            .makeWriter = &MakeProblemCharWriter,
            .checkValues = &CheckProblemCharLengths,
            .problemSetKey = "set",
            .sizedByValues = true},
};

}  // namespace

std::span<const TypeRow> ProblemCharacterRows() {
  return kRows;
}

}  // namespace rowsmith
