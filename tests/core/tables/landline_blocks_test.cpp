#include "tables/landline_blocks.h"

#include <gtest/gtest.h>
#include <phonenumbers/geocoding/phonenumber_offline_geocoder.h>
#include <phonenumbers/phonenumberutil.h>
#include <unicode/locid.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/geocoder_places.h"
#include "tables/prefectures.h"

namespace rowsmith::tables {
namespace {

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberOfflineGeocoder;
using i18n::phonenumbers::PhoneNumberUtil;

// What the geocoder answers in Japanese for a number whose place it does not know.
constexpr std::string_view kCountryName = "日本";

// The smallest and the largest completion of the block to ten digits and a few drawn with
// a fixed seed, so that a failure is the same on every run.
std::vector<std::string> Completions(std::string_view leadingDigits, std::mt19937& random) {
  size_t free = 10 - leadingDigits.size();
  std::vector<std::string> numbers = {std::string(leadingDigits) + std::string(free, '0'),
                                      std::string(leadingDigits) + std::string(free, '9')};
  std::uniform_int_distribution<int> digit(0, 9);
  for (int i = 0; i < 6; ++i) {
    std::string number(leadingDigits);
    for (size_t j = 0; j < free; ++j) number += static_cast<char>('0' + digit(random));
    numbers.push_back(number);
  }
  return numbers;
}

TEST(LandlineBlocks, EveryPrefectureHasWellFormedBlocks) {
  for (int prefecture = 1; prefecture <= kPrefectureCount; ++prefecture) {
    std::span<const LandlineBlock> blocks = LandlineBlocks(prefecture);
    EXPECT_FALSE(blocks.empty()) << prefecture;
    for (const LandlineBlock& block : blocks) {
      EXPECT_TRUE(block.leadingDigits.size() >= 2 && block.leadingDigits.size() <= 10 &&
                  block.leadingDigits[0] == '0' &&
                  std::all_of(block.leadingDigits.begin(), block.leadingDigits.end(),
                              [](char c) { return c >= '0' && c <= '9'; }))
          << block.leadingDigits;
      EXPECT_TRUE(block.areaCodeLength >= 2 && block.areaCodeLength <= 5) << block.leadingDigits;
    }
  }
  for (int outside : {0, 48, -3}) EXPECT_TRUE(LandlineBlocks(outside).empty()) << outside;
}

// libphonenumber itself: each number is valid, a FIXED_LINE, formatted with the block's area
// code, and placed in the block's prefecture wherever the geocoder knows the place.
TEST(LandlineBlocks, LibphonenumberTakesEveryBlockForItsPrefecture) {
  const PhoneNumberUtil& util = *PhoneNumberUtil::GetInstance();
  PhoneNumberOfflineGeocoder geocoder;
  const icu::Locale japanese("ja");
  const std::map<std::string, std::set<int>> places =
      testing::ReadGeocoderPlaces(ROWSMITH_GEOCODER_PLACES);
  ASSERT_FALSE(places.empty()) << ROWSMITH_GEOCODER_PLACES;
  std::mt19937 random(20240601);
  size_t known = 0;
  for (int prefecture = 1; prefecture <= kPrefectureCount; ++prefecture) {
    for (const LandlineBlock& block : LandlineBlocks(prefecture)) {
      for (const std::string& digits : Completions(block.leadingDigits, random)) {
        SCOPED_TRACE(digits + " of block " + std::string(block.leadingDigits) + " in " +
                     std::to_string(prefecture));
        PhoneNumber number;
        ASSERT_EQ(util.Parse(digits, "JP", &number), PhoneNumberUtil::NO_PARSING_ERROR);
        EXPECT_TRUE(util.IsValidNumber(number));
        EXPECT_EQ(util.GetNumberType(number), PhoneNumberUtil::FIXED_LINE);
        std::string national;
        util.Format(number, PhoneNumberUtil::NATIONAL, &national);
        EXPECT_EQ(national.find('-'), block.areaCodeLength) << national;
        std::string place = geocoder.GetDescriptionForNumber(number, japanese);
        if (place == kCountryName) continue;
        ++known;
        auto found = places.find(place);
        ASSERT_NE(found, places.end()) << place;
        EXPECT_TRUE(found->second.count(prefecture)) << place;
      }
    }
  }
  EXPECT_GT(known, 0u);
}

}  // namespace
}  // namespace rowsmith::tables
