/*
 * Appends sections to an image that starts with kImageMagic, in the order the reader will take
 * them; Image() gives the bytes.
 */
#pragma once
// Writes an image in the format that ImageReader reads (table_image.h): the build's part.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "tables/table_image.h"

namespace rowsmith::tables {

class ImageWriter {
 public:
  void Bytes(std::string_view bytes) {
    const uint64_t size = bytes.size();
    image_.append(reinterpret_cast<const char*>(&size), sizeof size);
    image_.append(bytes);
    // A 13-byte section takes 8 size bytes, its 13 bytes and 3 zeros, so the next section starts
    // on a multiple of 8, where ImageReader's skip lands.
    image_.append(ImageReader::PaddedSize(bytes.size()) - bytes.size(), '\0');
  }

  template <typename T>
  void Array(std::span<const T> values) {
    static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= kImageAlignment);
    Bytes({reinterpret_cast<const char*>(values.data()), values.size_bytes()});
  }

  const std::string& Image() const { return image_; }

 private:
  std::string image_{kImageMagic};
};

}  // namespace rowsmith::tables
