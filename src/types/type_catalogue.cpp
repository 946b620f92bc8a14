/*
 * Joins every family's rows into one table in code order, builds an index from code to row, and
 * checks the catalogue's rules once, stopping the program if any is broken. The table is built on
 * the first call to TheCatalogue, and every lookup here reads that one copy.
 */
#include "types/type_catalogue.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "types/families.h"

namespace rowsmith {
namespace {

struct Catalogue {
  std::vector<TypeRow> rows;           // in code order
  std::vector<const TypeRow*> byCode;  // entry code: its row or nullptr
};

// A catalogue that breaks its own rules is a fault of the program: it stops
// at start-up rather than write data by a wrong row.
void Require(bool rule) {
  if (!rule) std::abort();
}

// The index holds pointers into `rows`, so `rows` must not change once the index is built.
Catalogue Join() {
  Catalogue catalogue;
  for (std::span<const TypeRow> family :
       {SerialRows(), RecordDigitRows(), ClockTextRows(), FixedTextRows(), NumberRows(),
        DateRangeRows(), ChoiceRows(), RandomStringRows(), PersonNameRows(), BirthDateRows(),
        MailAddressRows(), AddressRows(), PhoneNumberRows(), ProblemCharacterRows()}) {
    catalogue.rows.insert(catalogue.rows.end(), family.begin(), family.end());
  }
  // Sorting makes `rows.back()` the highest code, and any two rows with the same code end up next
  // to each other.
  std::sort(catalogue.rows.begin(), catalogue.rows.end(),
            [](const TypeRow& a, const TypeRow& b) { return a.code < b.code; });
  // One slot per code from 0 up to the highest: a highest code of 43 gives 44 slots, each empty
  // until its row is placed.
  catalogue.byCode.assign(static_cast<size_t>(catalogue.rows.back().code) + 1, nullptr);
  for (const TypeRow& row : catalogue.rows) {
    // A code must be above zero and not yet placed; a second row with the same code finds its slot
    // already filled and stops the program.
    Require(row.code > 0 && !catalogue.byCode[static_cast<size_t>(row.code)]);
    // Codes 44..51 are reserved; a row with one of them stops the program.
    Require(row.code < kFirstReservedCode || row.code > kLastReservedCode);
    // Decimals are read at the type's scale.
    const auto keyed = [&row](std::string_view key) {
      return std::any_of(row.params.begin(), row.params.end(),
                         [key](const ParamSpec& spec) { return spec.key == key; });
    };
    // A row that takes any Decimal parameter must also take the key "scale".
    Require(std::none_of(row.params.begin(), row.params.end(),
                         [](const ParamSpec& spec) { return spec.kind == ParamKind::Decimal; }) ||
            keyed("scale"));
    catalogue.byCode[static_cast<size_t>(row.code)] = &row;
  }
  return catalogue;
}

const Catalogue& TheCatalogue() {
  // Built once on the first call; C++ initializes a local static only once, even with several
  // threads.
  static const Catalogue catalogue = Join();
  return catalogue;
}

}  // namespace

std::span<const ParamSpec> CommonParams() {
  return kCommonParams;
}

bool IsCommonParam(std::string_view key) {
  return std::any_of(kCommonParams.begin(), kCommonParams.end(),
                     [key](const ParamSpec& spec) { return spec.key == key; });
}

std::span<const TypeRow> TypeCatalogue() {
  return TheCatalogue().rows;
}

const TypeRow* FindType(int32_t code) {
  const std::vector<const TypeRow*>& byCode = TheCatalogue().byCode;
  // A negative code, one past the highest, or a gap between rows all give nullptr.
  return code >= 0 && static_cast<size_t>(code) < byCode.size() ? byCode[static_cast<size_t>(code)]
                                                                : nullptr;
}

const ParamSpec* FindParam(int32_t code, std::string_view key) {
  const TypeRow* type = FindType(code);
  if (!type) return nullptr;
  for (const ParamSpec& spec : type->params) {
    if (spec.key == key) return &spec;
  }
  return nullptr;
}

int32_t FirstCodeWithoutType() {
  // Counts up from 1 to the first gap: with codes 1..43 all present, this returns 44.
  int32_t code = 1;
  while (FindType(code)) ++code;
  return code;
}

bool IsNumberType(int32_t code) {
  const TypeRow* type = FindType(code);
  // A type counts as a number type exactly when its row can say its longest number.
  return type && type->longestNumber;
}

}  // namespace rowsmith
