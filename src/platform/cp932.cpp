#include "platform/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <cstdlib>

namespace rowsmith {
namespace {

// One conversion with a private iconv descriptor, so callers on any thread are safe.
// With `lossy`, an undecodable byte is skipped and U+FFFD is emitted instead.
std::optional<std::string> Convert(const char* to, const char* from, std::string_view in,
                                   bool lossy) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  out.resize(in.size() * 3 + 8);
  char* inPtr = const_cast<char*>(in.data());
  size_t inLeft = in.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  bool ok = true;
  while (inLeft > 0) {
    size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    if (rc != static_cast<size_t>(-1)) {
      if (rc > 0) {  // glibc counts irreversible conversions; we accept none.
        ok = false;
        break;
      }
      continue;
    }
    if (errno == E2BIG) {
      size_t used = out.size() - outLeft;
      out.resize(out.size() * 2);
      outPtr = out.data() + used;
      outLeft = out.size() - used;
      continue;
    }
    if (!lossy) {
      ok = false;
      break;
    }
    ++inPtr;
    --inLeft;
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    if (outLeft < kReplacement.size()) {
      size_t used = out.size() - outLeft;
      out.resize(out.size() * 2 + kReplacement.size());
      outPtr = out.data() + used;
      outLeft = out.size() - used;
    }
    for (char c : kReplacement) {
      *outPtr++ = c;
      --outLeft;
    }
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace

std::optional<std::string> Utf8ToCp932(std::string_view utf8) {
  auto cp932 = Convert("CP932", "UTF-8", utf8, false);
  // glibc folds a few characters onto look-alikes (U+2014 onto the bytes of
  // U+2015, U+00A5 onto 0x5C): text that would not read back as typed is refused.
  if (!cp932 || Convert("UTF-8", "CP932", *cp932, false) != utf8) return std::nullopt;
  return cp932;
}

std::optional<std::string> Cp932ToUtf8(std::string_view cp932) {
  return Convert("UTF-8", "CP932", cp932, false);
}

std::string Cp932ToUtf8Lossy(std::string_view cp932) {
  return Convert("UTF-8", "CP932", cp932, true).value_or(std::string());
}

std::string Cp932Literal(std::string_view utf8) {
  auto converted = Utf8ToCp932(utf8);
  if (!converted) std::abort();
  return *converted;
}

}  // namespace rowsmith
