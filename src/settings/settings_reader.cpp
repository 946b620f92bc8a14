#include "settings/settings_reader.h"

#include <limits>
#include <map>
#include <string>

#include "model/data_type.h"
#include "model/record_formats.h"
#include "platform/count_text.h"
#include "platform/cp932.h"
#include "platform/utf8_text.h"
#include "settings/file3_numbers.h"
#include "settings/line_cursor.h"
#include "settings/options_section.h"
#include "settings/settings_limits.h"
#include "types/param_check.h"
#include "types/type_catalogue.h"

namespace rowsmith {
namespace {

// CR LF as the writer ends lines, or LF alone, as editors and checkouts on
// this system may leave them; 0 for a line without either.
size_t LineEndSize(std::string_view line) {
  if (line.ends_with(kLineEnd)) return kLineEnd.size();
  return line.ends_with('\n') ? 1 : 0;
}

// The line without its line end. A last line without one still loses two
// bytes unseen, as older readers drop them.
std::string_view StripLineEnd(std::string_view line) {
  const size_t end = LineEndSize(line);
  const size_t drop = end != 0 ? end : kLineEnd.size();
  return line.size() < drop ? std::string_view{} : line.substr(0, line.size() - drop);
}

// Whether `line` is the fixed line `written` (which ends in CR LF), whichever
// line end it has.
bool IsFixedLine(std::string_view line, std::string_view written) {
  return LineEndSize(line) != 0 && StripLineEnd(line) == StripLineEnd(written);
}

class SettingsParser {
 public:
  SettingsParser(std::string_view bytes, SettingsVariant variant, KeyNaming naming)
      : bytes_(bytes), lines_(bytes), file3_(variant == SETTINGS_FILE3), naming_(naming) {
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
    if (file3_) {
      if (!CheckFile3SetUp(StripLineEnd(line))) return result_;
    } else {
      // The GenType line keeps its line end: the number stops at the CR anyway.
      int genType = ParseInt32(line);
      if (FormatOfGenType(genType)) s.genType = genType;
    }
    ReadItems();
    return result_;
  }

 private:
  // The next line; false when it is refused. Past the end of FILE2 and the
  // older formats it is an empty line; FILE3 refuses a file that ends early.
  bool ReadLine(std::string_view& line, size_t maxBytes = kMaxLineBytes) {
    if (file3_ && lines_.AtEnd()) return Refuse(ReadProblem::EndsEarly);
    line = lines_.Next();
    if (line.size() > maxBytes) return Refuse(ReadProblem::LineTooLong, maxBytes);
    if (line.find('\0') != std::string_view::npos) return Refuse(ReadProblem::NulByte);
    if (file3_ && LineEndSize(line) == 0) return Refuse(ReadProblem::NoLineEnd);
    return true;
  }

  bool ReadText(size_t maxBytes, std::string& text, size_t maxLineBytes = kMaxLineBytes) {
    std::string_view line;
    if (!ReadLine(line, maxLineBytes)) return false;
    std::string_view stripped = StripLineEnd(line);
    // A last line without a line end lost a byte of its text to the strip; when
    // that leaves half a double-byte character, the whole character goes.
    if (LineEndSize(line) == 0 && !stripped.empty() && !Cp932ToUtf8(stripped) &&
        Cp932ToUtf8(stripped.substr(0, stripped.size() - 1))) {
      stripped.remove_suffix(1);
    }
    if (stripped.size() > maxBytes) return Refuse(ReadProblem::TextTooLong, maxBytes);
    if (!Cp932ToUtf8(stripped)) {
      return Refuse(IsWellFormedUtf8(bytes_) ? ReadProblem::Utf8Text : ReadProblem::NotCp932);
    }
    text.assign(stripped);
    return true;
  }

  // FILE3's lines 2 to 5, read as texts: counts in digits, a mode of 1 to 7.
  bool CheckFile3SetUp(std::string_view genTypeLine) {
    OpenedSettings& s = result_.settings;
    s.genType = ReadFile3GenType(genTypeLine);
    const int genType = s.genType.value_or(0);
    constexpr int kRecordCountLine = 2, kItemCountLine = 3, kGenTypeLine = 5;
    if (!IsCountText(s.recordCountText)) {
      return RefuseAt(kRecordCountLine, {ReadProblem::CountNotDigits, 0, 0, "レコード数",
                                         Cp932ToUtf8Lossy(s.recordCountText)});
    }
    if (!IsCountText(s.itemCountText)) {
      return RefuseAt(kItemCountLine,
                      {ReadProblem::CountNotDigits, 0, 0, std::string(ItemCountCaption(genType)),
                       Cp932ToUtf8Lossy(s.itemCountText)});
    }
    if (!s.genType) {
      return RefuseAt(kGenTypeLine,
                      {ReadProblem::BadGenType, 0, 0, {}, Cp932ToUtf8Lossy(genTypeLine)});
    }
    highestItemNo_ = HighestWrittenItemNo(genType, s.itemCountText);
    return true;
  }

  // FILE3: an item number the run writes, once in the file.
  bool ReadItemNo(ItemDef& item) {
    std::string_view text;
    if (!ReadNumber(item.nItemNo, &text)) return false;
    ReadProblem problem{ReadProblem::BadItemNo, 0, 0, {}, Cp932ToUtf8Lossy(text)};
    problem.genType = result_.settings.genType.value_or(0);
    const std::optional<int32_t> itemNo = ReadFile3ItemNo(text);
    if (!itemNo) return RefuseAt(lines_.LineNo(), std::move(problem));
    if (highestItemNo_ && *itemNo > *highestItemNo_) {
      problem.kind = ReadProblem::ItemNoPastCount;
      problem.limit = static_cast<size_t>(*highestItemNo_);
      return RefuseAt(lines_.LineNo(), std::move(problem));
    }
    const auto [first, added] = itemNoLines_.emplace(*itemNo, lines_.LineNo());
    if (!added) {
      problem.kind = ReadProblem::RepeatedItemNo;
      problem.otherLine = first->second;
      return RefuseAt(lines_.LineNo(), std::move(problem));
    }
    return true;
  }

  bool ReadNumber(int32_t& number, std::string_view* text = nullptr) {
    std::string_view line;
    if (!ReadLine(line)) return false;
    number = ParseInt32(StripLineEnd(line));
    if (text) *text = StripLineEnd(line);
    return true;
  }

  // FILE2 and older keep any code: one outside 1..17 names no type there, even
  // where the catalogue has since given the number a meaning.
  bool ReadTypeCode(ItemDef& item) {
    std::string_view text;
    if (!ReadNumber(item.nTypeNo, &text)) return false;
    if (result_.settings.variant == SETTINGS_FILE1) {
      item.nTypeNo = ConvertPreviousTypeNo(item.nTypeNo);
    }
    if (!file3_) {
      item.inertType = !IsDataType(item.nTypeNo);
    } else if (!FindType(item.nTypeNo)) {
      return Refuse(ReadProblem::UnknownType, 0, Cp932ToUtf8Lossy(text));
    }
    return true;
  }

  bool ReadItemText(ItemDef& item) {
    if (!ReadText(kItemTextMax, item.szText)) return false;
    if (file3_ && IsNewDataType(item.nTypeNo) && !item.szText.empty()) {
      return Refuse(ReadProblem::TextNotEmpty);
    }
    return true;
  }

  bool ReadParams(ItemDef& item) {
    std::string line;
    if (!ReadText(kMaxParamTextBytes, line, kMaxParamLineBytes)) return false;
    CheckedParamLine checked = ReadParamLine(item.nTypeNo, line);
    if (checked.problem) {
      return Refuse(ReadProblem::BadParams, 0,
                    DescribeParamProblem(item, *checked.problem, naming_));
    }
    item.params = std::move(checked.params);
    return true;
  }

  bool ReadBlockLine(int index, ItemDef& item) {
    switch (index) {
      case 0:
        return file3_ ? ReadItemNo(item) : ReadNumber(item.nItemNo);
      case 1:
        return ReadTypeCode(item);
      case 2:
        return ReadText(kItemTextMax, item.szTypeName);
      case 3:
        return ReadItemText(item);
      case 4:
        return ReadNumber(item.nDataLen);
      case 5:
        return ReadNumber(item.nInitValue);
      case 6:
        return ReadNumber(item.nIncrement);
      default:
        return ReadParams(item);
    }
  }

  // FILE2 and older: only complete blocks become items. FILE3: every block is
  // complete, and the options section may follow the last.
  void ReadItems() {
    const int linesPerItem = file3_ ? kLinesPerFile3Item : kLinesPerFile2Item;
    ItemDef pending;
    int counter = 0;
    while (!lines_.AtEnd()) {
      if (file3_ && counter == 0 && IsFixedLine(lines_.Peek(), kOptionsHeader)) {
        lines_.Next();
        ReadOptions();
        return;
      }
      if (!ReadBlockLine(counter, pending)) return;
      if (++counter < linesPerItem) continue;
      if (!result_.settings.items.Add(pending)) {
        Refuse(ReadProblem::TooManyItems);
        return;
      }
      pending = ItemDef{};
      counter = 0;
    }
    if (file3_ && counter != 0) Refuse(ReadProblem::EndsEarly);
  }

  // The rest of the file.
  void ReadOptions() {
    OptionsSectionReader options;
    while (!lines_.AtEnd()) {
      std::string_view line;
      if (!ReadLine(line)) return;
      if (auto problem = options.Read(StripLineEnd(line), lines_.LineNo())) {
        result_.problem = std::move(problem);
        return;
      }
    }
    result_.settings.options = options.Options();
  }

  bool Refuse(ReadProblem::Kind kind, size_t limit = 0, std::string detail = {}) {
    return RefuseAt(lines_.LineNo(), {kind, 0, limit, std::move(detail)});
  }

  bool RefuseAt(int line, ReadProblem problem) {
    problem.line = line;
    result_.problem = std::move(problem);
    return false;
  }

  std::string_view bytes_;
  LineCursor lines_;
  const bool file3_;
  const KeyNaming naming_;
  ParsedSettings result_;
  // FILE3: the item count in the modes that write items; where each number came.
  std::optional<int64_t> highestItemNo_;
  std::map<int32_t, int> itemNoLines_;
};

}  // namespace

std::optional<SettingsVariant> VariantOfHeader(std::string_view fileBytes) {
  std::string_view first = LineCursor(fileBytes).Peek();
  if (IsFixedLine(first, kFile3Header)) return SETTINGS_FILE3;
  if (IsFixedLine(first, kFile2Header)) return SETTINGS_FILE2;
  if (IsFixedLine(first, kFile1Header)) return SETTINGS_FILE1;
  return std::nullopt;
}

ParsedSettings ParseSettings(std::string_view fileBytes, SettingsVariant variant,
                             KeyNaming naming) {
  return SettingsParser(fileBytes, variant, naming).Parse();
}

int32_t ConvertPreviousTypeNo(int32_t typeNo) {
  if (typeNo <= 5) return typeNo;
  if (typeNo == 6) return 7;
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  return typeNo > kMax - 2 ? kMax : typeNo + 2;
}

}  // namespace rowsmith
