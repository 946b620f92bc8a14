#include "platform/iconv_convert.h"

#include <cerrno>

namespace rowsmith {
namespace {

const iconv_t kNotOpened = reinterpret_cast<iconv_t>(-1);

}  // namespace

IconvConverter::IconvConverter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}

IconvConverter::~IconvConverter() {
  if (cd_ != kNotOpened) iconv_close(cd_);
}

std::optional<std::string> IconvConverter::Convert(std::string_view in, bool lossy) {
  if (cd_ == kNotOpened) return std::nullopt;
  iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // a failed conversion may have left a state
  std::string out;
  out.resize(in.size() * 3 + 8);
  char* inPtr = const_cast<char*>(in.data());
  size_t inLeft = in.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  auto grow = [&](size_t atLeast) {
    size_t used = out.size() - outLeft;
    out.resize(out.size() * 2 + atLeast);
    outPtr = out.data() + used;
    outLeft = out.size() - used;
  };
  bool ok = true;
  while (inLeft > 0) {
    size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
    if (rc != static_cast<size_t>(-1)) {
      if (rc > 0) {  // glibc counts irreversible conversions; we accept none.
        ok = false;
        break;
      }
      continue;
    }
    if (errno == E2BIG) {
      grow(0);
      continue;
    }
    if (!lossy) {
      ok = false;
      break;
    }
    ++inPtr;
    --inLeft;
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    if (outLeft < kReplacement.size()) grow(kReplacement.size());
    for (char c : kReplacement) {
      *outPtr++ = c;
      --outLeft;
    }
  }
  // A null input flushes what a stateful converter holds back: the base that
  // EUC-JISX0213 keeps for a combining mark, ISO-2022-JP's return to ASCII.
  while (ok && iconv(cd_, nullptr, nullptr, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
    if (errno == E2BIG) {
      grow(0);
    } else {
      ok = false;
    }
  }
  if (!ok) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

std::optional<std::string> IconvConvert(const char* to, const char* from, std::string_view in,
                                        bool lossy) {
  return IconvConverter(to, from).Convert(in, lossy);
}

}  // namespace rowsmith
