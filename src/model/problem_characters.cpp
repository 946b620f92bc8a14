/*
 * Links each problem set to its settings keyword and its characters, and turns those characters
 * into byte lists for each encoding. The generated tables supply every set but Mixed, which is
 * built on first use as the union of the others without repeats. The byte lists for all sets and
 * byte forms are built once, on the first call to ProblemCharacterBytes, into a static array
 * indexed by set value and byte form. UTF-8 with and without a mark share one list.
 */
#include "model/problem_characters.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "model/problem_character_table.h"

namespace rowsmith {
namespace {

constexpr size_t Index(ProblemSet set) {
  return static_cast<size_t>(set);
}

// One row per set in enum order, which the static_assert below checks, so ProblemSetKey can index
// it directly.
constexpr std::array<std::pair<ProblemSet, std::string_view>, kProblemSets.size()> kKeys = {{
    {ProblemSet::TrailByte5c, "5c"},
    {ProblemSet::HalfKana, "halfkana"},
    {ProblemSet::Nec, "nec"},
    {ProblemSet::Ibm, "ibm"},
    {ProblemSet::Jis2004, "jis2004"},
    {ProblemSet::NonBmp, "nonbmp"},
    {ProblemSet::Wave, "wave"},
    {ProblemSet::Mixed, "mixed"},
}};

// Lookups index kKeys, and every table kept per set, by the set's value.
static_assert([] {
  for (size_t i = 0; i < kKeys.size(); ++i) {
    if (Index(kKeys[i].first) != i || kProblemSets[i] != kKeys[i].first) return false;
  }
  return true;
}());

bool IsUtf8(Encoding encoding) {
  return encoding == Encoding::Utf8 || encoding == Encoding::Utf8Bom;
}

// Sets in their order, each character where it first appears.
std::vector<ProblemCharacter> MakeMixed() {
  // Characters are told apart by their UTF-8 bytes, so a character found in two generated sets
  // appears once, under the earlier set.
  std::vector<ProblemCharacter> mixed;
  std::unordered_set<std::string_view> taken;
  for (ProblemSet set : kProblemSets) {
    for (const ProblemCharacter& character : ProblemCharacterTable(set)) {
      if (taken.insert(character.utf8).second) mixed.push_back(character);
    }
  }
  return mixed;
}

// There are only three byte forms because Utf8Bom writes Utf8's bytes and maps to the same list.
constexpr std::array kByteForms = {Encoding::Cp932, Encoding::Utf8, Encoding::EucJpMs};

size_t ByteFormIndex(Encoding encoding) {
  switch (encoding) {
    case Encoding::Cp932:
      return 0;
    case Encoding::Utf8:
    case Encoding::Utf8Bom:
      return 1;
    case Encoding::EucJpMs:
      return 2;
  }
  return 0;
}

using ByteLists =
    std::array<std::array<std::vector<std::string_view>, kByteForms.size()>, kProblemSets.size()>;

// Only views into the tables: the bytes themselves are literals.
ByteLists MakeByteLists() {
  ByteLists lists;
  for (ProblemSet set : kProblemSets) {
    for (Encoding encoding : kByteForms) {
      auto& list = lists[Index(set)][ByteFormIndex(encoding)];
      // Goes through ProblemCharacters rather than the table, so Mixed's list comes from the
      // merged vector instead of an empty table.
      for (const ProblemCharacter& character : ProblemCharacters(set)) {
        std::string_view bytes = BytesIn(character, encoding);
        // Characters the encoding cannot hold are dropped, so a list can be shorter than its set
        // and its positions need not match the set's.
        if (!bytes.empty()) list.push_back(bytes);
      }
    }
  }
  return lists;
}

}  // namespace

std::string_view ProblemSetKey(ProblemSet set) {
  return kKeys[Index(set)].second;
}

std::optional<ProblemSet> ProblemSetOfKey(std::string_view key) {
  for (const auto& [set, setKey] : kKeys) {
    if (setKey == key) return set;
  }
  return std::nullopt;
}

std::string_view BytesIn(const ProblemCharacter& character, Encoding encoding) {
  switch (encoding) {
    case Encoding::Cp932:
      return character.cp932;
    case Encoding::Utf8:
    case Encoding::Utf8Bom:
      return character.utf8;
    case Encoding::EucJpMs:
      return character.eucJpMs;
  }
  return {};
}

std::span<const ProblemCharacter> ProblemCharacters(ProblemSet set) {
  if (set != ProblemSet::Mixed) return ProblemCharacterTable(set);
  // A function-local static is built once, on the first call, and kept for the program's life, so
  // the returned span stays valid.
  static const std::vector<ProblemCharacter> mixed = MakeMixed();
  return mixed;
}

std::span<const std::string_view> ProblemCharacterBytes(ProblemSet set, Encoding encoding) {
  static const ByteLists lists = MakeByteLists();
  return lists[Index(set)][ByteFormIndex(encoding)];
}

bool ProblemSetFits(ProblemSet set, Encoding encoding) {
  return IsUtf8(encoding) || (set != ProblemSet::Jis2004 && set != ProblemSet::NonBmp);
}

}  // namespace rowsmith
