#pragma once
// The bytes of a gzip file, inflated with zlib.
#include <string>
#include <string_view>

namespace rowsmith::tables {

// Throws std::runtime_error when `gzip` is not one whole gzip member.
std::string Gunzip(std::string_view gzip);

}  // namespace rowsmith::tables
