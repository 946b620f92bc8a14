#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "tables/landline_blocks.h"
#include "tables/name_table.h"
#include "tables/postal_table.h"

namespace rowsmith::tables {
namespace {

// Workers of a run reach the tables at the same moment: all of them must get the one
// table, loaded once, whichever thread loads it.
TEST(TablesFirstUse, ThreadsThatArriveTogetherShareOneTable) {
  constexpr int kThreads = 4;
  std::vector<const NameTable*> names(kThreads);
  std::vector<const PostalTable*> postal(kThreads);
  std::vector<const LandlineBlock*> landline(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      names[i] = &Names(Encoding::Utf8);
      postal[i] = &PostalRows();
      landline[i] = LandlineBlocks(13).data();
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int i = 1; i < kThreads; ++i) {
    EXPECT_EQ(names[i], names[0]);
    EXPECT_EQ(postal[i], postal[0]);
    EXPECT_EQ(landline[i], landline[0]);
  }
  EXPECT_EQ(names[0]->FamilyNames().size(), 500u);
  EXPECT_EQ(postal[0]->Size(), 124495u);
}

}  // namespace
}  // namespace rowsmith::tables
