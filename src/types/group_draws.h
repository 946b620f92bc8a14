#pragma once
// The person and the address of a group in a record. Every item of a group
// takes them from the group's stream (StreamKind::Person or Address, numbered
// by the group), so that the items of one record name the same person or the
// same postal-code row whichever of them a set-up has.
//
// What an item adds to them (a birth date, block numbers, a phone number)
// comes from a facet of the group's stream, a stream of its own, so that the
// draws of one never shift those of another:
//
//   facet key  F = S for facet 0, else Mix64(S + facet * kGolden)
//
// The writers of one record builder share a GroupDraws: a group's person or
// row is drawn once per record, and the table memory of the records a few
// ahead is asked for meanwhile, so that a record seldom waits for memory.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string_view>

#include "tables/name_table.h"
#include "tables/postal_table.h"
#include "types/draws.h"
#include "types/value_writer.h"

namespace rowsmith {

enum class PersonFacet : uint64_t { Name = 0, Birth = 1, Mail = 2, Mobile = 3 };
enum class AddressFacet : uint64_t { Row = 0, Block = 1, Landline = 2 };

// The key of a facet of the item's group.
uint64_t FacetKey(const ItemDef& item, const ValueContext& context, PersonFacet facet);
uint64_t FacetKey(const ItemDef& item, const ValueContext& context, AddressFacet facet);

// How many records ahead of the one being written each step of fetching starts.
inline constexpr uint64_t kFetchAhead = 4;

// The draws below are written at every record. The record builders of a run
// are made one after another by one thread, so their objects lie side by
// side: each draw takes whole cache lines of its own, lest the builders'
// threads fight over a line that both write.
inline constexpr size_t kCacheLine = 64;

// The draws of the record being written and of the records up to kSteps steps
// of kFetchAhead ahead of it, each made once while records go one by one.
template <typename Value, uint64_t kSteps>
class DrawsAhead {
 public:
  static constexpr uint64_t kReach = kSteps * kFetchAhead;

  // Moves to `record`, drawing with `draw` what is new; the record before the
  // last one moved to is as far as the draws are kept.
  template <typename Draw>
  void MoveTo(uint64_t record, Draw draw) {
    if (record != record_ + 1) {
      for (uint64_t ahead = 0; ahead < kReach; ++ahead) At(record + ahead) = draw(record + ahead);
    }
    At(record + kReach) = draw(record + kReach);
    record_ = record;
  }

  // The record moved to last, and its draw `steps` steps ahead.
  uint64_t Record() const { return record_; }
  const Value& Ahead(uint64_t steps) const {
    return ring_[(record_ + steps * kFetchAhead) % kSize];
  }

 private:
  static constexpr uint64_t kSize = std::bit_ceil(kReach + 1);

  Value& At(uint64_t record) { return ring_[record % kSize]; }

  std::array<Value, kSize> ring_{};
  uint64_t record_ = UINT64_MAX;  // none yet: no record follows it
};

struct Person {
  const tables::NameEntry* family = nullptr;
  const tables::NameEntry* given = nullptr;
  tables::Gender gender = tables::Gender::Male;
};

// The gender first, half and half, then the family name and a given name of
// that gender: drawing from all given names would make four people in five
// women, as the name data holds.
class alignas(kCacheLine) PersonDraw {
 public:
  using Reading = std::string_view tables::NameEntry::*;

  // The names in `encoding`; `key` is the group's name facet.
  PersonDraw(Encoding encoding, uint64_t key);

  // The first writer of a record draws; the others find the person drawn.
  const Person& At(uint64_t record) {
    if (record != ahead_.Record()) MoveTo(record);
    return ahead_.Ahead(0);
  }

  // The most bytes of a reading of the family names, and of the given names of either gender.
  size_t LongestFamily(Reading reading) const;
  size_t LongestGiven(Reading reading) const;

 private:
  Person Draw(uint64_t record) const {
    Draws draws(key_, record);
    Person person;
    person.gender = draws.Below32(2) == 0 ? tables::Gender::Male : tables::Gender::Female;
    person.family = &family_[draws.Below32(static_cast<uint32_t>(family_.size()))];
    const std::span<const tables::NameEntry> given =
        person.gender == tables::Gender::Male ? male_ : female_;
    person.given = &given[draws.Below32(static_cast<uint32_t>(given.size()))];
    return person;
  }
  void MoveTo(uint64_t record);
  // The entries (two cache lines each), or once they are there the texts: a
  // name's readings lie together, its romaji at their end.
  static void Fetch(const Person& person, bool texts) {
    for (const tables::NameEntry* name : {person.family, person.given}) {
      if (texts) {
        __builtin_prefetch(name->kanji.data());
        __builtin_prefetch(name->romaji.data());
      } else {
        __builtin_prefetch(name);
        __builtin_prefetch(&name->romaji);
      }
    }
  }

  uint64_t key_;
  std::span<const tables::NameEntry> family_, male_, female_;
  DrawsAhead<Person, 2> ahead_;
};

// A postal-code row drawn uniformly over the rows, so that prefectures come
// in proportion to their rows.
class alignas(kCacheLine) AddressDraw {
 public:
  // The rows in `encoding`; `key` is the group's row facet.
  AddressDraw(Encoding encoding, uint64_t key);

  // The row as indices of its texts, which Table().Text() gives. The first writer of a
  // record draws; the others find the row drawn.
  const tables::PostalTable::RowTexts& At(uint64_t record) {
    if (record != ahead_.Record()) MoveTo(record);
    return *row_;
  }

  const tables::PostalTable& Table() const { return table_; }

 private:
  uint32_t Draw(uint64_t record) const { return Draws(key_, record).Below32(rowCount_); }
  void MoveTo(uint64_t record);

  const tables::PostalTable& table_;
  uint64_t key_;
  uint32_t rowCount_;
  DrawsAhead<uint32_t, 3> ahead_;
  const tables::PostalTable::RowTexts* row_ = nullptr;
};

// The draws of the groups of one record builder, made when an item first asks
// for its group.
class GroupDraws {
 public:
  explicit GroupDraws(const ValueContext& context) : context_(context) {}

  PersonDraw& PersonOf(const ItemDef& item);
  AddressDraw& AddressOf(const ItemDef& item);

 private:
  ValueContext context_;
  std::map<uint64_t, std::unique_ptr<PersonDraw>> people_;  // by key
  std::map<uint64_t, std::unique_ptr<AddressDraw>> addresses_;
};

}  // namespace rowsmith
