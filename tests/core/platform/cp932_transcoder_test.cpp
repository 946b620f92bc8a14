#include "platform/cp932_transcoder.h"

#include <gtest/gtest.h>

#include <string>

namespace rowsmith {
namespace {

// What the transcoder writes for `cp932`, or nullopt when it refuses it.
std::optional<std::string> Transcoded(const Cp932Transcoder& transcoder, std::string_view cp932) {
  std::string out(cp932.size() * Cp932Transcoder::kMostGrowth + Cp932Transcoder::kStoredPast, '\0');
  const char* end = transcoder.Write(cp932, out.data());
  if (!end) return std::nullopt;
  out.resize(static_cast<size_t>(end - out.data()));
  return out;
}

class Cp932TranscoderTest : public ::testing::TestWithParam<Encoding> {};

// Every single byte and every lead byte with every trail byte: the same bytes,
// and the same refusals, as glibc's iconv through FromCp932.
TEST_P(Cp932TranscoderTest, ConvertsEveryCodeAsFromCp932Does) {
  const Cp932Transcoder& transcoder = Cp932Transcoder::Into(GetParam());
  int accepted = 0;
  for (unsigned first = 0; first < 256; ++first) {
    for (unsigned second = 0; second < 256; ++second) {
      const char code[] = {static_cast<char>(first), static_cast<char>(second)};
      const std::string_view text(code, 2);
      const std::optional<std::string> expected = FromCp932(text, GetParam());
      ASSERT_EQ(Transcoded(transcoder, text), expected) << std::hex << first << ' ' << second;
      accepted += expected.has_value();
    }
  }
  // Pairs of single bytes and double-byte characters: far more than half of all.
  EXPECT_GT(accepted, 20000);
}

TEST_P(Cp932TranscoderTest, ConvertsTextsWholeAndRefusesACutCharacter) {
  const Cp932Transcoder& transcoder = Cp932Transcoder::Into(GetParam());
  // 東京都千代田区 ﾁﾖﾀﾞｸ 1-1 表ソ (second bytes 0x5C), then the same cut after a lead byte.
  const std::string text =
      "\x93\x8C\x8B\x9E\x93\x73\x90\xE7\x91\xE3\x93\x63\x8B\xE6 \xC1\xAE\xC0\xDE\xB8 1-1 "
      "\x95\x5C\x83\x5C";
  EXPECT_EQ(Transcoded(transcoder, text), FromCp932(text, GetParam()));
  EXPECT_EQ(Transcoded(transcoder, ""), "");
  EXPECT_EQ(Transcoded(transcoder, text.substr(0, 3)), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Encodings, Cp932TranscoderTest,
                         ::testing::Values(Encoding::Utf8, Encoding::EucJpMs),
                         [](const ::testing::TestParamInfo<Encoding>& param) {
                           return param.param == Encoding::Utf8 ? "Utf8" : "EucJpMs";
                         });

TEST(Cp932Transcoder, UtfWithByteOrderMarkSharesTheUtf8Table) {
  EXPECT_EQ(&Cp932Transcoder::Into(Encoding::Utf8Bom), &Cp932Transcoder::Into(Encoding::Utf8));
}

}  // namespace
}  // namespace rowsmith
