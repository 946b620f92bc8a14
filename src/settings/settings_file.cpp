#include "settings/settings_file.h"

#include "model/messages.h"
#include "platform/encoding.h"
#include "platform/file_io.h"
#include "platform/stop_request.h"
#include "platform/utf8_text.h"
#include "settings/settings_reader.h"
#include "settings/settings_writer.h"
#include "settings/whole_file_write.h"

namespace rowsmith {
namespace {

void ShowTooLarge(size_t cap, Prompt& prompt) {
  prompt.ShowMessage(ReadRefusalMessage({ReadProblem::FileTooLarge, 0, cap}), MessageIcon::Warning);
}

}  // namespace

bool SaveSettingsFile(const std::string& nativePath, const Setup& setup, Prompt& prompt) {
  FormattedSettings formatted = FormatSettings(setup);
  if (formatted.problem) {
    prompt.ShowMessage(SaveRefusalMessage(*formatted.problem), MessageIcon::Warning);
    return false;
  }
  switch (WriteWholeFile(nativePath, formatted.writes)) {
    case WholeFileResult::OpenFailed:
      prompt.ShowMessage(msg::kSettingsOpenForWriteFailed, MessageIcon::Error);
      return false;
    case WholeFileResult::WriteFailed:
      prompt.ShowMessage(msg::kWriteError, MessageIcon::Error);
      return false;
    case WholeFileResult::Written:
      break;
  }
  prompt.ShowMessage(msg::kSettingsSaved, MessageIcon::Information);
  return true;
}

std::optional<OpenedSettings> OpenSettingsFile(const std::string& nativePath, Prompt& prompt,
                                               KeyNaming naming) {
  std::string bytes;
  bool tooLarge = false;
  if (!ReadSmallFile(nativePath, kMaxSettingsFileBytes, bytes, tooLarge)) {
    if (StopRequested()) return std::nullopt;  // the user stopped a read that waited: no fault
    if (tooLarge) {
      ShowTooLarge(kMaxSettingsFileBytes, prompt);
    } else {
      prompt.ShowMessage(msg::kSettingsCannotOpen, MessageIcon::Error);
    }
    return std::nullopt;
  }

  // An editor's UTF-8 byte-order mark hides the header: say what the file is
  // rather than ask whether to read it without one.
  if (bytes.starts_with(ByteOrderMark(Encoding::Utf8Bom)) && IsWellFormedUtf8(bytes)) {
    prompt.ShowMessage(ReadRefusalMessage({ReadProblem::Utf8Mark, 1}), MessageIcon::Warning);
    return std::nullopt;
  }
  std::optional<SettingsVariant> variant = VariantOfHeader(bytes);
  // Each format has its own cap; no question is worth asking about a file too
  // large for the format it would be read as.
  if (const size_t cap = MaxFileBytes(variant.value_or(SETTINGS_HEADERLESS)); bytes.size() > cap) {
    ShowTooLarge(cap, prompt);
    return std::nullopt;
  }
  if (variant == SETTINGS_FILE1) {
    prompt.ShowMessage(msg::kSettingsPreviousVersion, MessageIcon::Question);
  } else if (!variant) {
    if (!prompt.AskYesNo(msg::kSettingsNoHeaderQuestion)) return std::nullopt;
    variant = SETTINGS_HEADERLESS;
  }

  ParsedSettings parsed = ParseSettings(bytes, *variant, naming);
  if (parsed.problem) {
    prompt.ShowMessage(ReadRefusalMessage(*parsed.problem, naming), MessageIcon::Warning);
    return std::nullopt;
  }
  return std::move(parsed.settings);
}

std::string_view OpenedMessage(SettingsVariant variant) {
  return variant == SETTINGS_FILE3 || variant == SETTINGS_FILE2 ? msg::kSettingsOpened
                                                                : msg::kSettingsOpenedUpgrade;
}

}  // namespace rowsmith
