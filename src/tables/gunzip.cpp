/*
 * Gunzip sizes its output from the gzip trailer, inflates the whole input in one zlib call, and
 * keeps the result only when the stream ended, filled that size exactly and used every input byte.
 */
#include "tables/gunzip.h"

#include <zlib.h>

#include <cstdint>
#include <stdexcept>

namespace rowsmith::tables {

std::string Gunzip(std::string_view gzip) {
  // 18 bytes is the smallest gzip member: a 10-byte header and an 8-byte trailer.
  if (gzip.size() < 18) throw std::runtime_error("gzip data too short");
  // The trailer's last four bytes hold the inflated size, little-endian: one allocation.
  uint32_t size = 0;
  for (size_t i = 0; i < 4; ++i) {
    size |= static_cast<uint32_t>(static_cast<unsigned char>(gzip[gzip.size() - 4 + i])) << (8 * i);
  }
  std::string out(size, '\0');
  z_stream stream{};
  // 16 + MAX_WBITS makes zlib read a gzip header and trailer rather than zlib ones.
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) throw std::runtime_error("inflateInit2");
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.data()));
  stream.avail_in = static_cast<uInt>(gzip.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  int status = inflate(&stream, Z_FINISH);
  bool whole = status == Z_STREAM_END && stream.avail_out == 0 && stream.avail_in == 0;
  inflateEnd(&stream);
  if (!whole) throw std::runtime_error("gzip data damaged");
  return out;
}

}  // namespace rowsmith::tables
