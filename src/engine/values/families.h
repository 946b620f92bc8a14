/*
 * Declares the factories that turn an item's definition and the run's context into the ValueWriter
 * of its type's family; the caller owns each writer it gets back.
 */
#pragma once
// The value writers of each family of types, one file each.
#include <memory>

#include "engine/values/value_writer.h"

namespace rowsmith {

std::unique_ptr<ValueWriter> MakeIntegerWriter(const ItemDef& item, const ValueContext& context);
std::unique_ptr<ValueWriter> MakeDecimalWriter(const ItemDef& item, const ValueContext& context);
// Both date factories read the parameters "from", "to" and "layout" of the item.
std::unique_ptr<ValueWriter> MakeDateRangeWriter(const ItemDef& item, const ValueContext& context);
std::unique_ptr<ValueWriter> MakeDateTimeRangeWriter(const ItemDef& item,
                                                     const ValueContext& context);
std::unique_ptr<ValueWriter> MakeChoiceWriter(const ItemDef& item, const ValueContext& context);
std::unique_ptr<ValueWriter> MakeRandomStringWriter(const ItemDef& item,
                                                    const ValueContext& context);

}  // namespace rowsmith
