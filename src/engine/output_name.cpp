#include "engine/output_name.h"

#include "platform/cp932.h"

namespace rowsmith {
namespace {

bool HasDrive(std::string_view name) {
  return name.size() >= 3 && name[1] == ':' && name[2] == '\\';
}

std::string UpperCase(std::string_view ascii) {
  std::string upper(ascii);
  for (char& c : upper) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  return upper;
}

// The length of the formats' extension `name` ends in, all in lower or all in
// upper case; 0 for none (".Csv" gets a second extension).
size_t KnownExtensionLength(std::string_view name) {
  for (const RecordFormat& format : kRecordFormats) {
    const std::string_view extension = format.extension;
    if (name.ends_with(extension) || name.ends_with(UpperCase(extension))) {
      return extension.size();
    }
  }
  return 0;
}

}  // namespace

std::string CompleteOutputName(std::string_view typed, const RecordFormat& format) {
  std::string name;
  bool native = !typed.empty() && typed.front() == '/';
  if (!native && !HasDrive(typed)) name = "c:\\";
  name.append(typed);
  if (KnownExtensionLength(name) == 0) name.append(format.extension);
  return name;
}

bool EndsInSeparator(std::string_view typed) {
  // Decoded first: the second byte of a double-byte character may be 0x5C.
  const std::string text = Cp932ToUtf8Lossy(typed);
  return !text.empty() && (text.back() == '\\' || text.back() == '/');
}

std::string PartOutputName(std::string_view completed, RunPart part) {
  // A completed name always ends in one of the formats' extensions.
  const size_t dot = completed.size() - KnownExtensionLength(completed);
  std::string name(completed.substr(0, dot));
  name += ".part" + std::to_string(part.index) + "-of-" + std::to_string(part.count);
  name.append(completed.substr(dot));
  return name;
}

}  // namespace rowsmith
