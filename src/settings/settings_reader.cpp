#include "settings/settings_reader.h"

#include <limits>
#include <string>

#include "model/gen_type.h"
#include "platform/count_text.h"
#include "platform/cp932.h"
#include "settings/settings_limits.h"

namespace rowsmith {
namespace {

// Lines as a line reader hands them out: up to and including each LF; the
// last line may lack one.
class LineCursor {
 public:
  explicit LineCursor(std::string_view bytes) : rest_(bytes) {}

  bool AtEnd() const { return rest_.empty(); }
  int LineNo() const { return lineNo_; }

  // The next line with its line end; empty once the file has ended.
  std::string_view Next() {
    if (rest_.empty()) return {};
    size_t lf = rest_.find('\n');
    size_t size = lf == std::string_view::npos ? rest_.size() : lf + 1;
    std::string_view line = rest_.substr(0, size);
    rest_.remove_prefix(size);
    ++lineNo_;
    return line;
  }

 private:
  std::string_view rest_;
  int lineNo_ = 0;
};

// The last two bytes are the line end and go unseen, whatever they are.
std::string_view StripLineEnd(std::string_view line) {
  return line.size() < kLineEnd.size() ? std::string_view{}
                                       : line.substr(0, line.size() - kLineEnd.size());
}

class SettingsParser {
 public:
  SettingsParser(std::string_view bytes, SettingsVariant variant) : lines_(bytes) {
    result_.settings.variant = variant;
  }

  ParsedSettings Parse() {
    OpenedSettings& s = result_.settings;
    std::string_view line;
    if (s.variant != SETTINGS_HEADERLESS && !ReadLine(line)) return result_;
    if (!ReadText(kMaxBoxTextBytes, s.recordCountText) ||
        !ReadText(kMaxBoxTextBytes, s.itemCountText) ||
        !ReadText(kMaxBoxTextBytes, s.outputNameText) || !ReadLine(line)) {
      return result_;
    }
    // The GenType line keeps its line end: the number stops at the CR anyway.
    int genType = ParseInt32(line);
    if (IsGenType(genType)) s.genType = genType;
    ReadItems();
    return result_;
  }

 private:
  // The next line, or an empty one past the end; false when it is refused.
  bool ReadLine(std::string_view& line) {
    line = lines_.Next();
    if (line.size() > kMaxLineBytes) return Refuse(ReadProblem::LineTooLong);
    if (line.find('\0') != std::string_view::npos) return Refuse(ReadProblem::NulByte);
    return true;
  }

  bool ReadText(size_t maxBytes, std::string& text) {
    std::string_view line;
    if (!ReadLine(line)) return false;
    std::string_view stripped = StripLineEnd(line);
    // A line that did not end in CR LF lost a byte of its text to the strip; when
    // that leaves half a double-byte character, the whole character goes.
    if (!line.ends_with(kLineEnd) && !stripped.empty() && !Cp932ToUtf8(stripped) &&
        Cp932ToUtf8(stripped.substr(0, stripped.size() - 1))) {
      stripped.remove_suffix(1);
    }
    if (stripped.size() > maxBytes) return Refuse(ReadProblem::TextTooLong);
    if (!Cp932ToUtf8(stripped)) return Refuse(ReadProblem::NotCp932);
    text.assign(stripped);
    return true;
  }

  bool ReadNumber(int32_t& number) {
    std::string_view line;
    if (!ReadLine(line)) return false;
    number = ParseInt32(StripLineEnd(line));
    return true;
  }

  // Only complete blocks become items.
  void ReadItems() {
    ItemDef pending;
    int counter = 0;
    while (!lines_.AtEnd()) {
      bool ok = true;
      switch (counter) {
        case 0:
          ok = ReadNumber(pending.nItemNo);
          break;
        case 1:
          ok = ReadNumber(pending.nTypeNo);
          if (result_.settings.variant == SETTINGS_PREVIOUS) {
            pending.nTypeNo = ConvertPreviousTypeNo(pending.nTypeNo);
          }
          break;
        case 2:
          ok = ReadText(kItemTextMax, pending.szTypeName);
          break;
        case 3:
          ok = ReadText(kItemTextMax, pending.szText);
          break;
        case 4:
          ok = ReadNumber(pending.nDataLen);
          break;
        case 5:
          ok = ReadNumber(pending.nInitValue);
          break;
        default:
          ok = ReadNumber(pending.nIncrement);
          break;
      }
      if (!ok) return;
      if (++counter < kLinesPerItem) continue;
      if (!result_.settings.items.Add(pending)) {
        Refuse(ReadProblem::TooManyItems);
        return;
      }
      pending = ItemDef{};
      counter = 0;
    }
  }

  bool Refuse(ReadProblem::Kind kind) {
    result_.problem = ReadProblem{kind, lines_.LineNo()};
    return false;
  }

  LineCursor lines_;
  ParsedSettings result_;
};

}  // namespace

std::optional<SettingsVariant> VariantOfHeader(std::string_view fileBytes) {
  std::string_view first = LineCursor(fileBytes).Next();
  if (first == kCurrentHeader) return SETTINGS_CURRENT;
  if (first == kPreviousHeader) return SETTINGS_PREVIOUS;
  return std::nullopt;
}

ParsedSettings ParseSettings(std::string_view fileBytes, SettingsVariant variant) {
  return SettingsParser(fileBytes, variant).Parse();
}

int32_t ConvertPreviousTypeNo(int32_t typeNo) {
  if (typeNo <= 5) return typeNo;
  if (typeNo == 6) return 7;
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  return typeNo > kMax - 2 ? kMax : typeNo + 2;
}

}  // namespace rowsmith
