/*
 * Derives stream keys for person and address groups and keeps one draw object per key, so items
 * with the same group number and facet share a single PersonDraw or AddressDraw. The key comes
 * from the item's group parameter and the stream kind, then is split by facet. The MoveTo methods
 * advance a look-ahead over records and prefetch the data of coming records, with the nearer
 * records fetched last.
 */
#include "types/group_draws.h"

#include <algorithm>

#include "model/param_values.h"
#include "types/common_params.h"

namespace rowsmith {
namespace {

uint64_t GroupKey(const ItemDef& item, const ValueContext& context, StreamKind kind) {
  // Items of one kind with the same group number get the same key, which is what ties them to one
  // person or place.
  return context.KeyOf(kind, ParamValues(item.params).Integer(kGroup));
}

uint64_t OfFacet(uint64_t groupKey, uint64_t facet) {
  // Facet 0 keeps the group key itself, and each other facet gets a distinct mixed key.
  return facet == 0 ? groupKey : Mix64(groupKey + facet * kGolden);
}

size_t LongestOf(std::span<const tables::NameEntry> names, PersonDraw::Reading reading) {
  size_t longest = 0;
  // reading is a pointer to a member, so this measures one reading of every name; an empty list
  // gives 0.
  for (const tables::NameEntry& name : names) longest = std::max(longest, (name.*reading).size());
  return longest;
}

// The draw of `key`, made on first use.
template <typename Draw>
Draw& DrawOf(std::map<uint64_t, std::unique_ptr<Draw>>& draws, uint64_t key, Encoding encoding) {
  // The first lookup of a key inserts a null pointer, and that entry is filled here, so later
  // items with the same key reuse the same draw.
  std::unique_ptr<Draw>& draw = draws[key];
  if (!draw) draw = std::make_unique<Draw>(encoding, key);
  return *draw;
}

}  // namespace

uint64_t FacetKey(const ItemDef& item, const ValueContext& context, PersonFacet facet) {
  return OfFacet(GroupKey(item, context, StreamKind::Person), static_cast<uint64_t>(facet));
}

uint64_t FacetKey(const ItemDef& item, const ValueContext& context, AddressFacet facet) {
  return OfFacet(GroupKey(item, context, StreamKind::Address), static_cast<uint64_t>(facet));
}

PersonDraw::PersonDraw(Encoding encoding, uint64_t key) : key_(key) {
  const tables::NameTable& names = tables::Names(encoding);
  family_ = names.FamilyNames();
  male_ = names.GivenNames(tables::Gender::Male);
  female_ = names.GivenNames(tables::Gender::Female);
}

size_t PersonDraw::LongestFamily(Reading reading) const {
  return LongestOf(family_, reading);
}

size_t PersonDraw::LongestGiven(Reading reading) const {
  return std::max(LongestOf(male_, reading), LongestOf(female_, reading));
}

void PersonDraw::MoveTo(uint64_t record) {
  ahead_.MoveTo(record, [this](uint64_t r) { return Draw(r); });
  // ahead_ computes records' draws through Draw; the record two ahead is fetched before the one
  // just ahead.
  Fetch(ahead_.Ahead(2), false);
  Fetch(ahead_.Ahead(1), true);
}

AddressDraw::AddressDraw(Encoding encoding, uint64_t key)
    : table_(tables::PostalRows(encoding)),
      key_(key),
      rowCount_(static_cast<uint32_t>(table_.Size())) {}

void AddressDraw::MoveTo(uint64_t record) {
  ahead_.MoveTo(record, [this](uint64_t r) { return Draw(r); });
  // The farther a record is ahead, the earlier the stage it is prefetched at: its row three ahead,
  // its places two ahead, its texts one ahead. Only the current record's texts are actually read.
  table_.PrefetchRow(ahead_.Ahead(3));
  table_.PrefetchPlaces(ahead_.Ahead(2));
  table_.PrefetchTexts(ahead_.Ahead(1));
  row_ = &table_.Texts(ahead_.Ahead(0));
}

PersonDraw& GroupDraws::PersonOf(const ItemDef& item) {
  // All items of a group share the Name facet's key and so one PersonDraw; AddressOf does the same
  // with the Row facet.
  return DrawOf(people_, FacetKey(item, context_, PersonFacet::Name), context_.options.encoding);
}

AddressDraw& GroupDraws::AddressOf(const ItemDef& item) {
  return DrawOf(addresses_, FacetKey(item, context_, AddressFacet::Row), context_.options.encoding);
}

}  // namespace rowsmith
