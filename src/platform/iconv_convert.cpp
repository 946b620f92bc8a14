#include "platform/iconv_convert.h"

#include <iconv.h>

#include <cerrno>

namespace rowsmith {

std::optional<std::string> IconvConvert(const char* to, const char* from, std::string_view in,
                                        bool lossy) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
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
    size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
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
  while (ok && iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
    if (errno == E2BIG) {
      grow(0);
    } else {
      ok = false;
    }
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace rowsmith
