// Any bytes as the file-name box: completed for every record format and mapped to a
// native path under drive C, as a run does before it opens its output. A
// mapped path never leaves drive C unless the name was already native.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/output_name.h"
#include "platform/path_map.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view typed(reinterpret_cast<const char*>(data), size);
  const rowsmith::DriveMap drives("/drive-c");
  for (const rowsmith::RecordFormat& format : rowsmith::kRecordFormats) {
    const std::string completed = rowsmith::CompleteOutputName(typed, format);
    const std::optional<std::string> native = drives.ToNative(completed);
    if (native && !completed.starts_with('/') && !native->starts_with("/drive-c")) {
      __builtin_trap();
    }
  }
  return 0;
}
