#include "ui/output_options/output_option_rows.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace rowsmith {
namespace {

constexpr std::string_view kSeedLabel = "乱数の種";

std::string ShowSeed(const OutputOptions& options) {
  return std::to_string(options.seed);
}

std::optional<std::string> StoreSeed(std::string_view text, OutputOptions& options) {
  uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  // from_chars takes no sign and no blank, so only digits come through.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::string(kSeedLabel) + "：0から" +
           std::to_string(std::numeric_limits<uint64_t>::max()) + "までの整数にして下さい。";
  }
  options.seed = seed;
  return std::nullopt;
}

constexpr OutputOptionRow kRows[] = {
    {kSeedLabel, "同じ種からは同じファイルができます（0〜18446744073709551615）。", 20, true,
     ShowSeed, StoreSeed},
};

}  // namespace

std::span<const OutputOptionRow> OutputOptionRows() {
  return kRows;
}

}  // namespace rowsmith
