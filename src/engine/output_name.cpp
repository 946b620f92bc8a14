#include "engine/output_name.h"

#include "model/gen_type.h"
#include "platform/cp932.h"

namespace rowsmith {
namespace {

bool HasDrive(std::string_view name) {
  return name.size() >= 3 && name[1] == ':' && name[2] == '\\';
}

// Only these four spellings count; ".Csv" gets a second extension.
bool HasKnownExtension(std::string_view name) {
  if (name.size() < 4) return false;
  std::string_view last = name.substr(name.size() - 4);
  return last == ".csv" || last == ".CSV" || last == ".txt" || last == ".TXT";
}

}  // namespace

std::string CompleteOutputName(std::string_view typed, int genType) {
  std::string name;
  bool native = !typed.empty() && typed.front() == '/';
  if (!native && !HasDrive(typed)) name = "c:\\";
  name.append(typed);
  if (!HasKnownExtension(name)) name.append(IsCsvGenType(genType) ? ".csv" : ".txt");
  return name;
}

bool EndsInSeparator(std::string_view typed) {
  // Decoded first: the second byte of a double-byte character may be 0x5C.
  const std::string text = Cp932ToUtf8Lossy(typed);
  return !text.empty() && (text.back() == '\\' || text.back() == '/');
}

std::string PartOutputName(std::string_view completed, RunPart part) {
  // A completed name always ends in one of the four extensions.
  const size_t dot = completed.size() >= 4 ? completed.size() - 4 : completed.size();
  std::string name(completed.substr(0, dot));
  name += ".part" + std::to_string(part.index) + "-of-" + std::to_string(part.count);
  name.append(completed.substr(dot));
  return name;
}

}  // namespace rowsmith
