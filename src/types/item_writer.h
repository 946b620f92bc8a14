#pragma once
// The writer of an item's values as a record writes them: the value of its
// type with what its blank, inject and width parameters add.
#include <cstddef>
#include <memory>

#include "model/item_def.h"
#include "types/item_wrappers.h"
#include "types/value_writer.h"

namespace rowsmith {

struct ItemWriterParts {
  // Never null: an item of no type writes nothing (or spaces to its width).
  std::unique_ptr<ValueWriter> writer;
  // The width every value is padded or cut to; 0 when there is none.
  size_t width = 0;
  // With `blank_as=null` and no width, for a CSV line that writes the blanks
  // as NULL: the records `nullBlank` takes are the blanks, and `unlessNull`
  // (part of `writer`) writes the value of every other record.
  ValueWriter* unlessNull = nullptr;
  RecordChance nullBlank;
};

// The writer of `item`'s values (parameters checked by CheckItemParams) with
// `context`; widths apply only where `context.fixedWidths` is set.
ItemWriterParts MakeItemWriter(const ItemDef& item, const ValueContext& context);

}  // namespace rowsmith
