#pragma once
// The value an item gives for a record as a value rather than as bytes: what
// a reference to the item, a computed item or an SQL or JSON line reads,
// before width, padding and CSV escaping.
#include <cstdint>
#include <string>

namespace rowsmith {

struct TypedValue {
  enum class Kind {
    Blank,     // the item's `blank` left the value out
    Integer,   // `number`
    Decimal,   // `number` units of 10^-scale
    Date,      // `number` days from 1970-01-01
    DateTime,  // `number` seconds from 1970-01-01 00:00:00, local time as written
    Time,      // `number` seconds from midnight
    Text,      // `text`, in the output encoding
  };
  Kind kind = Kind::Blank;
  int64_t number = 0;
  int32_t scale = 0;  // Decimal
  std::string text;   // Text

  bool operator==(const TypedValue&) const = default;
};

}  // namespace rowsmith
