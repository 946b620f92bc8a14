/*
 * Tests ItemTable through its public calls. Lookup gives the index of the first entry with a
 * number, or -1. Removal shifts later entries down, replacement keeps the place, and Add refuses
 * once kCapacity entries are held.
 */
#include "model/item_table.h"

#include <gtest/gtest.h>

namespace rowsmith {
namespace {

// Sets only nItemNo and nTypeNo; the tests compare whole entries with ==, so every other field
// keeps ItemDef's default on both sides.
ItemDef Item(int32_t itemNo, int32_t typeNo = 1) {
  ItemDef item;
  item.nItemNo = itemNo;
  item.nTypeNo = typeNo;
  return item;
}

TEST(ItemTable, FindsTheFirstLiveEntryOfANumber) {
  ItemTable table;
  EXPECT_EQ(table.FindByItemNo(1), -1);
  table.Add(Item(3, 1));
  table.Add(Item(5, 2));
  table.Add(Item(5, 3));
  // Two entries share number 5, at indexes 1 and 2; the lookup must give the earlier one.
  EXPECT_EQ(table.FindByItemNo(5), 1);
  EXPECT_EQ(table.FindByItemNo(3), 0);
  EXPECT_EQ(table.FindByItemNo(4), -1);
  // The low 32 bits of this number are 5, yet it must not match item 5, so the lookup may not cut
  // the number down to 32 bits.
  EXPECT_EQ(table.FindByItemNo(int64_t{5} + (int64_t{1} << 32)), -1);
}

TEST(ItemTable, RemoveAtKeepsOrder) {
  ItemTable table;
  for (int32_t n : {10, 20, 30}) table.Add(Item(n));
  table.RemoveAt(0);
  ASSERT_EQ(table.Count(), 2);
  EXPECT_EQ(table.At(0).nItemNo, 20);
  EXPECT_EQ(table.At(1).nItemNo, 30);
  EXPECT_EQ(table.FindByItemNo(10), -1);
}

TEST(ItemTable, ReplaceAtKeepsThePlaceAndIgnoresAnIndexOutOfRange) {
  ItemTable table;
  for (int32_t n : {10, 20, 30}) table.Add(Item(n));
  table.ReplaceAt(1, Item(20, 18));
  ASSERT_EQ(table.Count(), 3);
  EXPECT_EQ(table.At(0), Item(10));
  EXPECT_EQ(table.At(1), Item(20, 18));
  EXPECT_EQ(table.At(2), Item(30));
  // A copy taken before the out-of-range calls; equality afterwards shows that both calls changed
  // nothing.
  const ItemTable before = table;
  table.ReplaceAt(-1, Item(99));
  table.ReplaceAt(3, Item(99));
  EXPECT_EQ(table, before);
}

TEST(ItemTable, AddRefusesPastCapacity) {
  ItemTable table;
  for (int32_t n = 1; n <= ItemTable::kCapacity; ++n) ASSERT_TRUE(table.Add(Item(n)));
  ItemTable before = table;
  EXPECT_FALSE(table.Add(Item(5000)));
  EXPECT_EQ(table, before);
  table.Clear();
  EXPECT_EQ(table.Count(), 0);
}

}  // namespace
}  // namespace rowsmith
