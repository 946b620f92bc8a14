#pragma once
// A table in the form the programs use it. rowsmith-make-table reads a committed TSV file at
// build time and writes the table's arrays one after another; the image is embedded and
// its arrays are used where they lie, so that a first use parses and copies nothing.
//
//   image    "RSTABLE" and the format's digit, then sections in the order the table's
//            maker wrote them
//   section  its byte count (8 bytes), its bytes, zeros up to a multiple of 8
//
// An image is made by the machine that builds the programs, for those programs: the same
// byte order and layout of the arrays' elements.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace rowsmith::tables {

inline constexpr std::string_view kImageMagic = "RSTABLE1";
inline constexpr size_t kImageAlignment = 8;

// Reads the sections of an image in order. The image must be aligned to kImageAlignment,
// as the embedded ones are, so that the arrays can be read in place.
class ImageReader {
 public:
  // Throws std::runtime_error when `image` is not an image of this format.
  explicit ImageReader(std::string_view image) : rest_(image) {
    if (!rest_.starts_with(kImageMagic)) throw std::runtime_error("table image: wrong format");
    rest_.remove_prefix(kImageMagic.size());
  }

  std::string_view Bytes() {
    uint64_t size = 0;
    if (rest_.size() < sizeof size) throw std::runtime_error("table image: cut short");
    std::memcpy(&size, rest_.data(), sizeof size);
    rest_.remove_prefix(sizeof size);
    if (size > rest_.size()) throw std::runtime_error("table image: cut short");
    const std::string_view bytes = rest_.substr(0, size);
    rest_.remove_prefix(std::min(rest_.size(), PaddedSize(size)));
    return bytes;
  }

  template <typename T>
  std::span<const T> Array() {
    static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= kImageAlignment);
    const std::string_view bytes = Bytes();
    if (bytes.size() % sizeof(T) != 0) throw std::runtime_error("table image: array cut short");
    return {reinterpret_cast<const T*>(bytes.data()), bytes.size() / sizeof(T)};
  }

  static constexpr size_t PaddedSize(size_t size) {
    return (size + kImageAlignment - 1) / kImageAlignment * kImageAlignment;
  }

 private:
  std::string_view rest_;
};

}  // namespace rowsmith::tables
