// Any bytes as the text of a count box.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/count_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rowsmith::ParseCount(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
