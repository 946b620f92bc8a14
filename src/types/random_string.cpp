// ランダム文字列: characters of the chosen kinds, of a length between min and
// max counted in characters or in bytes of the output encoding.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "model/param_values.h"
#include "types/byte_lengths.h"
#include "types/character_pool.h"
#include "types/common_params.h"
#include "types/draws.h"
#include "types/families.h"
#include "types/param_check.h"
#include "types/type_catalogue.h"

namespace rowsmith {
namespace {

// These are the only words that chars accepts; each one maps to a range in CharactersOf.
constexpr std::array<std::string_view, 8> kCharClasses{"hiragana", "katakana", "halfkana", "kanji",
                                                       "alnum",    "digits",   "upper",    "lower"};

// clang-format off
constexpr auto kRandomStringParams = WithCommon(std::array{
    ParamSpec{"chars", ParamKind::WordList, "文字の種類", "alnum", 0, 0, kCharClasses,
              "one or more, separated by |"},
    ParamSpec{"min", ParamKind::Integer, "最小の長さ", "1", 0, 1000},
    ParamSpec{"max", ParamKind::Integer, "最大の長さ", "10", 0, 1000},
    ParamSpec{"unit", ParamKind::Word, "長さの単位", "char", 0, 0, kLengthUnits,
              "byte: never splits a double-byte character"},
    kInject, kInjectSet});
// clang-format on

struct RandomStringParams {
  std::vector<std::string> kinds;
  uint64_t min, max;
  bool inBytes;  // unit=byte
  int32_t injectHundredths;
  ProblemSet injectSet;

  static RandomStringParams Of(const ParamList& params) {
    const ParamValues values(params);
    const CommonParamValues common = CommonParamValues::Of(params);
    return {values.List(ParamIn(kRandomStringParams, "chars")),
            static_cast<uint64_t>(values.Integer(ParamIn(kRandomStringParams, "min"))),
            static_cast<uint64_t>(values.Integer(ParamIn(kRandomStringParams, "max"))),
            values.Text(ParamIn(kRandomStringParams, "unit")) == "byte",
            common.injectHundredths,
            common.injectSet};
  }
};

// Single bytes from first to last inclusive, one character each.
void AppendRange(std::string& chars, unsigned first, unsigned last) {
  for (unsigned c = first; c <= last; ++c) chars += static_cast<char>(c);
}

// Double-byte code page 932 characters from `first` to `last` (lead and trail
// byte as one number), trail bytes 0x40..0xFC without 0x7F.
void AppendDoubleByteRange(std::string& chars, unsigned first, unsigned last, unsigned skip = 0) {
  for (unsigned code = first; code <= last; ++code) {
    const unsigned trail = code & 0xFF;
    // Codes whose low byte is not a trail byte are skipped, so one span crosses lead bytes. For
    // example, after 0x88FC the next code written is 0x8940. 0x829F gives the bytes 0x82 and 0x9F.
    if (trail < 0x40 || trail == 0x7F || trail > 0xFC || code == skip) continue;
    chars += static_cast<char>(code >> 8);
    chars += static_cast<char>(trail);
  }
}

// The characters of one kind, in code page 932.
std::string CharactersOf(std::string_view kind) {
  std::string chars;
  // A kind not listed here contributes no characters.
  if (kind == "hiragana") {
    AppendDoubleByteRange(chars, 0x829F, 0x82F1);  // ぁ..ん
  } else if (kind == "katakana") {
    AppendDoubleByteRange(chars, 0x8340, 0x8396, 0x837F);  // ァ..ヶ
  } else if (kind == "halfkana") {
    AppendRange(chars, 0xA6, 0xDD);  // ｦ..ﾝ
  } else if (kind == "kanji") {
    AppendDoubleByteRange(chars, 0x889F, 0x9872);  // JIS level 1: 亜..腕
  } else if (kind == "alnum") {
    AppendRange(chars, '0', '9');
    AppendRange(chars, 'A', 'Z');
    AppendRange(chars, 'a', 'z');
  } else if (kind == "digits") {
    AppendRange(chars, '0', '9');
  } else if (kind == "upper") {
    AppendRange(chars, 'A', 'Z');
  } else if (kind == "lower") {
    AppendRange(chars, 'a', 'z');
  }
  return chars;
}

// The characters of the item's kinds in `encoding`.
CharacterPool CharactersOfKinds(const std::vector<std::string>& kinds, Encoding encoding) {
  std::string cp932;
  for (const std::string& kind : kinds) cp932 += CharactersOf(kind);
  // A failed conversion gives an empty string, hence an empty pool, and Write then writes nothing.
  const std::string encoded = FromCp932(cp932, encoding).value_or(std::string());
  const std::string utf8 = FromCp932(cp932, Encoding::Utf8).value_or(std::string());
  CharacterPool chars;
  // The encoded and UTF-8 copies are walked in step, one character at a time. Each character's
  // output bytes are paired with its UTF-8 form, and the walk stops when either copy runs out.
  for (std::string_view rest = encoded, order = utf8; !rest.empty() && !order.empty();) {
    const size_t size = CharLength(rest, encoding);
    const size_t orderSize = CharLength(order, Encoding::Utf8);
    chars.Add(rest.substr(0, size), order.substr(0, orderSize));
    rest.remove_prefix(size);
    order.remove_prefix(orderSize);
  }
  chars.Finish();
  return chars;
}

class RandomStringWriter final : public ValueWriter {
 public:
  RandomStringWriter(const ItemDef& item, const ValueContext& context)
      : key_(context.KeyOf(StreamKind::Item, item.nItemNo)), encoding_(context.options.encoding) {
    const RandomStringParams params = RandomStringParams::Of(item.params);
    chars_ = CharactersOfKinds(params.kinds, encoding_);
    const uint64_t min = params.min;
    const uint64_t max = params.max;
    inBytes_ = params.inBytes;
    // Byte lengths are needed only in bytes mode; with a limit of 0 the table is left minimal. The
    // limit here is max, since this type has no boundary turn.
    made_ = ByteLengths(chars_.CharSizes(), inBytes_ ? max : 0);
    if (inBytes_) {
      lengths_ = made_.MadeBetween(min, max);
    } else {
      // In characters every length from min to max is a candidate; for example, min 2 and max 4
      // give 2, 3 and 4. If min were above max, the list would be empty and Write would write
      // nothing.
      for (uint64_t length = min; length <= max; ++length) {
        lengths_.push_back(static_cast<uint32_t>(length));
      }
    }
    // No room is added for injection, because an injected character takes its bytes out of the
    // drawn length.
    longest_ = static_cast<size_t>(max) * (inBytes_ ? 1 : chars_.LongestChar());
    injectHundredths_ = params.injectHundredths;
    // Injection is prepared only in bytes mode; in characters mode InjectsItself reports false and
    // this writer never injects.
    if (inBytes_ && injectHundredths_ > 0) {
      injectKey_ = context.KeyOf(StreamKind::Inject, item.nItemNo);
      injectPools_ = ProblemCharacterPools(params.injectSet, encoding_);
    }
  }

  size_t Longest() const override { return longest_; }
  // A problem character would break a length in bytes: it is placed here.
  bool InjectsItself() const override { return inBytes_; }

  char* Write(uint64_t record, char* at) override {
    if (chars_.Empty() || lengths_.empty()) return at;
    Draws draws(key_, record);
    // The length is drawn first, and the characters then follow from the same per-record stream.
    const uint64_t length = lengths_[draws.Below32(static_cast<uint32_t>(lengths_.size()))];
    if (!inBytes_) {
      const uint32_t count = chars_.Size();
      for (uint64_t i = 0; i < length; ++i) at += chars_.Put(draws.Below32(count), at);
      return at;
    }
    if (injectHundredths_ > 0) return FillInjecting(record, length, draws, at);
    return Fill(length, draws, at);
  }

 private:
  // Exactly `length` bytes (a length made_ makes): each character leaves a
  // length the rest can make, so a double-byte character is never split and
  // the value never ends short.
  char* Fill(uint64_t length, Draws& draws, char* at) const {
    for (uint64_t left = length; left > 0;) {
      const CharacterPool::Sizes sizes = made_.NextSizes(left);
      // Only characters of the sizes made_ allows for the remaining bytes are drawn from, each of
      // them equally likely.
      const size_t size = chars_.PutOf(sizes, draws.Below32(chars_.CountOf(sizes)), at);
      at += size;
      left -= size;
    }
    return at;
  }

  // As Fill, with a problem character among the characters in the share of
  // records `inject` asks for: it takes its bytes out of the length, so the
  // value keeps it. A record whose length no problem character fits keeps
  // its own characters.
  char* FillInjecting(uint64_t record, uint64_t length, Draws& draws, char* at) const {
    // The injection stream has its own key, so the decision and the problem character do not
    // consume draws from the value's stream.
    Draws inject(injectKey_, record);
    if (!inject.Chance(injectHundredths_)) return Fill(length, draws, at);
    // fitting is the set of sizes an injected character may have so that length minus its size can
    // still be made.
    const CharacterPool::Sizes fitting = made_.Leaving(length);
    std::array<uint32_t, kProblemSets.size()> candidates{};
    uint32_t count = 0;
    for (uint32_t p = 0; p < injectPools_.size(); ++p) {
      if (injectPools_[p].CountOf(fitting) > 0) candidates[count++] = p;
    }
    // If no injection pool has a character of a fitting size, the record is filled as if nothing
    // were injected.
    if (count == 0) return Fill(length, draws, at);
    const CharacterPool& pool = injectPools_[candidates[count == 1 ? 0 : inject.Below32(count)]];
    // The problem character is put aside first, because its place is known only after the rest is
    // written.
    char character[CharacterPool::kMostBytes];
    const size_t size = pool.PutOf(fitting, inject.Below32(pool.CountOf(fitting)), character);
    // The rest of the value is written first in length - size bytes, and its characters are then
    // counted by walking CharLength.
    char* end = Fill(length - size, draws, at);
    // Before one of the value's characters, or after the last.
    uint32_t chars = 0;
    for (const char* c = at; c < end;
         c += CharLength({c, static_cast<size_t>(end - c)}, encoding_)) {
      ++chars;
    }
    char* place = at;
    // skip falls in 0..chars. With 3 characters, 0 puts the problem character at the front and 3
    // puts it after the last.
    for (uint32_t skip = inject.Below32(chars + 1); skip > 0; --skip) {
      place += CharLength({place, static_cast<size_t>(end - place)}, encoding_);
    }
    // The regions overlap, so memmove is needed to shift the tail right by size. The total stays
    // at length bytes, within Longest.
    std::memmove(place + size, place, static_cast<size_t>(end - place));
    std::memcpy(place, character, size);
    return end + size;
  }

  uint64_t key_;
  Encoding encoding_;
  CharacterPool chars_;
  bool inBytes_ = false;
  ByteLengths made_{0, 0};
  std::vector<uint32_t> lengths_;  // drawn among, each as likely
  size_t longest_ = 0;
  int32_t injectHundredths_ = 0;
  uint64_t injectKey_ = 0;
  std::vector<CharacterPool> injectPools_;
};

// Lengths in bytes that the characters cannot make in the output encoding.
std::optional<ParamProblem> CheckRandomStringLengths(const ItemDef& item,
                                                     const ValueContext& context) {
  const Encoding encoding = context.options.encoding;
  const RandomStringParams params = RandomStringParams::Of(item.params);
  if (!params.inBytes) return std::nullopt;
  // This is the same pool the writer builds, so the check sees the same character sizes.
  const CharacterPool chars = CharactersOfKinds(params.kinds, encoding);
  const uint64_t min = params.min;
  const uint64_t max = params.max;
  // Built to max, matching the writer.
  const ByteLengths made(chars.CharSizes(), max);
  if (max > 0 && made.MadeBetween(std::max<uint64_t>(min, 1), max).empty()) {
    return LengthNotMade("chars", min, max, chars.CharSizes(), encoding);
  }
  if (params.injectHundredths == 0) return std::nullopt;
  CharacterPool::Sizes injected = 0;
  for (const CharacterPool& pool : ProblemCharacterPools(params.injectSet, encoding)) {
    injected |= pool.CharSizes();
  }
  // A single makeable length with room for some injected size is enough; if there is none,
  // inject_set is refused.
  for (uint32_t length : made.MadeBetween(min, max)) {
    if ((made.Leaving(length) & injected) != 0) return std::nullopt;
  }
  return LengthNotMade(std::string(kInjectSetKey), min, max, injected, encoding);
}

std::unique_ptr<ValueWriter> MakeRandomStringWriter(const ItemDef& item,
                                                    const ValueContext& context) {
  return std::make_unique<RandomStringWriter>(item, context);
}

std::optional<ParamProblem> CheckLengthRange(const ParamList& params) {
  const RandomStringParams lengths = RandomStringParams::Of(params);
  if (lengths.min <= lengths.max) return std::nullopt;
  return AboveMax(ParamIn(kRandomStringParams, "min"), ParamIn(kRandomStringParams, "max"));
}

constexpr std::array kRows{
    TypeRow{.code = DT_RANDOM_STRING,
            .name = "ランダム文字列",
            .params = kRandomStringParams,
            .summary = "random characters of a kind, of a length between min and max",
            .checkTogether = &CheckLengthRange,
            .makeWriter = &MakeRandomStringWriter,
            .checkValues = &CheckRandomStringLengths,
            .sizedByValues = true},
};

}  // namespace

std::span<const TypeRow> RandomStringRows() {
  return kRows;
}

}  // namespace rowsmith
