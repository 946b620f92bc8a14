// ランダム文字列: characters of the chosen kinds, of a length between min and
// max counted in characters or in bytes of the output encoding.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "engine/values/character_pool.h"
#include "engine/values/draws.h"
#include "engine/values/families.h"
#include "model/param_values.h"

namespace rowsmith {
namespace {

void AppendRange(std::string& chars, unsigned first, unsigned last) {
  for (unsigned c = first; c <= last; ++c) chars += static_cast<char>(c);
}

// Double-byte code page 932 characters from `first` to `last` (lead and trail
// byte as one number), trail bytes 0x40..0xFC without 0x7F.
void AppendDoubleByteRange(std::string& chars, unsigned first, unsigned last, unsigned skip = 0) {
  for (unsigned code = first; code <= last; ++code) {
    const unsigned trail = code & 0xFF;
    if (trail < 0x40 || trail == 0x7F || trail > 0xFC || code == skip) continue;
    chars += static_cast<char>(code >> 8);
    chars += static_cast<char>(trail);
  }
}

// The characters of one kind, in code page 932.
std::string CharactersOf(std::string_view kind) {
  std::string chars;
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

class RandomStringWriter final : public ValueWriter {
 public:
  RandomStringWriter(const ItemDef& item, const ValueContext& context)
      : key_(context.KeyOf(StreamKind::Item, item.nItemNo)) {
    const ParamValues values(item.nTypeNo, item.params);
    std::string cp932;
    for (const std::string& kind : values.List("chars")) cp932 += CharactersOf(kind);
    const Encoding encoding = context.options.encoding;
    std::string_view encoded;
    const std::string converted = FromCp932(cp932, encoding).value_or(std::string());
    for (encoded = converted; !encoded.empty();) {
      const size_t size = CharLength(encoded, encoding);
      chars_.Add(encoded.substr(0, size));
      encoded.remove_prefix(size);
    }
    chars_.Finish();
    min_ = static_cast<uint64_t>(values.Integer("min"));
    lengths_ = static_cast<uint32_t>(static_cast<uint64_t>(values.Integer("max")) - min_ + 1);
    inBytes_ = values.Text("unit") == "byte";
    longest_ = static_cast<size_t>(min_ + lengths_ - 1) * (inBytes_ ? 1 : chars_.LongestChar());
  }

  size_t Longest() const override { return longest_; }

  char* Write(uint64_t record, char* at) override {
    if (chars_.Empty()) return at;
    Draws draws(key_, record);
    const uint64_t length = min_ + draws.Below32(lengths_);
    if (!inBytes_) {
      const uint32_t count = chars_.Size();
      for (uint64_t i = 0; i < length; ++i) at += chars_.Put(draws.Below32(count), at);
      return at;
    }
    // Characters that would not fit into the bytes left are not drawn, so a
    // double-byte character is never split; with none that fits, it ends short.
    for (uint64_t left = length; left > 0;) {
      const uint32_t fitting = chars_.FittingCount(left);
      if (fitting == 0) break;
      const size_t size = chars_.Put(draws.Below32(fitting), at);
      at += size;
      left -= size;
    }
    return at;
  }

 private:
  uint64_t key_;
  CharacterPool chars_;
  uint64_t min_ = 0;
  uint32_t lengths_ = 1;
  bool inBytes_ = false;
  size_t longest_ = 0;
};

}  // namespace

std::unique_ptr<ValueWriter> MakeRandomStringWriter(const ItemDef& item,
                                                    const ValueContext& context) {
  return std::make_unique<RandomStringWriter>(item, context);
}

}  // namespace rowsmith
