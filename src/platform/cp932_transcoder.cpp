/*
 * Converts code page 932 text by table lookup instead of one iconv call per text. Each target
 * encoding gets one instance, built on first use by Into. The constructor converts every single
 * byte and every lead-byte and trail-byte pair once, 60 lead bytes times 256 trails, and packs
 * each result. Write then walks the input, picks the single or pair entry, and copies the packed
 * bytes out.
 */
#include "platform/cp932_transcoder.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "platform/iconv_convert.h"

namespace rowsmith {
namespace {

// Write copies a whole Packed with memcpy and relies on its low byte landing first in memory.
static_assert(std::endian::native == std::endian::little, "a character's bytes come first");

constexpr bool IsLeadByte(unsigned byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

}  // namespace

Cp932Transcoder::Cp932Transcoder(Encoding encoding) : doubles_(256 * 256) {
  IconvConverter converter(IconvCharsetName(encoding), "CP932");
  const auto pack = [&converter](std::string_view cp932) -> Packed {
    const std::optional<std::string> converted = converter.Convert(cp932, false);
    // 0 marks a code that fails to convert, converts to nothing, or needs more than kMostGrowth
    // bytes. Write refuses any text that contains such a code.
    if (!converted || converted->empty() || converted->size() > kMostGrowth) return 0;
    // For example, the output bytes E3 81 82 pack as 0x038281E3: the count 3 goes in the top byte,
    // and the first byte goes in the lowest.
    Packed packed = static_cast<Packed>(converted->size()) << 24;
    for (size_t i = 0; i < converted->size(); ++i) {
      packed |= static_cast<Packed>(static_cast<unsigned char>((*converted)[i])) << (8 * i);
    }
    return packed;
  };
  for (unsigned byte = 0; byte < 256; ++byte) {
    if (IsLeadByte(byte)) {
      for (unsigned trail = 0; trail < 256; ++trail) {
        const char code[] = {static_cast<char>(byte), static_cast<char>(trail)};
        doubles_[byte * 256 + trail] = pack(std::string_view(code, 2));
      }
    } else {
      const char code = static_cast<char>(byte);
      singles_[byte] = pack(std::string_view(&code, 1));
    }
  }
}

const Cp932Transcoder& Cp932Transcoder::Into(Encoding encoding) {
  switch (encoding) {
    case Encoding::Cp932:
      break;
    case Encoding::Utf8:
    case Encoding::Utf8Bom: {
      // A function-local static is built once, safely across threads, on the first call. Utf8Bom
      // shares the Utf8 table because the mark is not part of any text.
      static const Cp932Transcoder utf8(Encoding::Utf8);
      return utf8;
    }
    case Encoding::EucJpMs: {
      static const Cp932Transcoder eucJpMs(Encoding::EucJpMs);
      return eucJpMs;
    }
  }
  std::abort();  // code page 932 texts need no converting: a caller that asks is wrong
}

char* Cp932Transcoder::Write(std::string_view cp932, char* out) const {
  const auto* in = reinterpret_cast<const unsigned char*>(cp932.data());
  const unsigned char* end = in + cp932.size();
  while (in < end) {
    Packed packed;
    if (!IsLeadByte(*in)) {
      packed = singles_[*in++];
    } else if (end - in >= 2) {
      packed = doubles_[in[0] * 256u + in[1]];
      in += 2;
    } else {
      return nullptr;  // a lead byte without its trail
    }
    if (packed == 0) return nullptr;
    // The fourth byte stored holds the count. The next character overwrites it, or after the last
    // character it stays past the returned end, which is why callers leave kStoredPast spare
    // bytes.
    std::memcpy(out, &packed, 4);  // the bytes first, then the count, which what follows overwrites
    out += packed >> 24;
  }
  return out;
}

}  // namespace rowsmith
