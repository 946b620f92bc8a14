#pragma once
// What an item's common parameters do around the value of its type: leave it
// out (`blank`), put a problem character in it (`inject`), pad or cut it to a
// width (`width`). Each wraps the writer of the value; MakeItemWriter puts
// them together.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/encoding.h"
#include "types/character_pool.h"
#include "types/draws.h"
#include "types/value_writer.h"

namespace rowsmith {

// A draw in each record from the stream `key`, true `hundredths` times in 10,000.
struct RecordChance {
  uint64_t key = 0;
  int32_t hundredths = 0;

  bool In(uint64_t record) const { return Draws(key, record).Chance(hundredths); }
};

// Writes nothing for the records `blank` takes; their typed value is Blank.
std::unique_ptr<ValueWriter> WrapBlank(std::unique_ptr<ValueWriter> value, RecordChance blank);

// In the records `inject` takes, one character of the value (as `encoding`
// counts them), drawn, becomes a character drawn from one of `pools`; the
// typed value of such a record is the text written.
std::unique_ptr<ValueWriter> WrapInject(std::unique_ptr<ValueWriter> value, RecordChance inject,
                                        std::vector<CharacterPool> pools, Encoding encoding);

// How a value is padded or cut to `width` bytes.
struct FixedWidth {
  size_t width = 0;
  bool alignRight = false;
  char padding = ' ';
  Encoding encoding = Encoding::Cp932;
};

// Pads or cuts every value to `width`; the typed value is the value's own.
std::unique_ptr<ValueWriter> WrapWidth(std::unique_ptr<ValueWriter> value, const FixedWidth& width);

}  // namespace rowsmith
