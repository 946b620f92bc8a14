#pragma once
// Code page 932 text into another encoding character by character, through a
// table of every code page 932 character that glibc's iconv converted once per
// process: for tables of a hundred thousand texts, where a converter per text
// costs ten times the time. Code page 932 has no state, so a text converts as
// its characters do, and the bytes are those of FromCp932.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/encoding.h"

namespace rowsmith {

class Cp932Transcoder {
 public:
  // An output takes at most this many bytes per input byte (a half-width kana
  // becomes three bytes of UTF-8), and a Write stores up to kStoredPast bytes
  // past its end: each character is stored as four bytes.
  static constexpr size_t kMostGrowth = 3;
  static constexpr size_t kStoredPast = 3;

  // The transcoder into `encoding` (not Cp932), made on first use and shared by every thread.
  static const Cp932Transcoder& Into(Encoding encoding);

  // Writes `cp932` converted at `out`, which has room for kMostGrowth bytes per
  // byte of it and kStoredPast more, and returns the end; nullptr when FromCp932
  // would refuse the text (bytes that are not code page 932, a character the
  // encoding cannot hold).
  char* Write(std::string_view cp932, char* out) const;

  explicit Cp932Transcoder(Encoding encoding);

 private:
  // A character's bytes in the low three bytes, their count in the high one (0: none).
  using Packed = uint32_t;

  std::array<Packed, 256> singles_{};  // by byte; a lead byte has none
  std::vector<Packed> doubles_;        // by lead byte * 256 + trail byte
};

}  // namespace rowsmith
