#pragma once
// Reading parameter values by their kind, and an item's parameters with the
// catalogue's defaults filled in. One reader serves the item dialog's checks,
// the settings file and the run, so that what one accepts the others accept.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/item_params.h"
#include "model/param_spec.h"

namespace rowsmith {

// A decimal as a whole number of units of 10^-scale.
struct ScaledDecimal {
  int64_t units = 0;
};

// Each reader takes the unescaped text and gives nullopt when it is not of its
// kind. Ranges are the caller's business, except where the kind fixes one.
std::optional<int64_t> ReadInteger(std::string_view text);
// At most `scale` digits after the point; nullopt also when the units overflow.
std::optional<ScaledDecimal> ReadDecimal(std::string_view text, int scale);
// Days from 1970-01-01 of a real date, years 0001 to 9999.
std::optional<int64_t> ReadDate(std::string_view text);
// Seconds from 1970-01-01 00:00:00 of a real moment (seconds 00 to 59).
std::optional<int64_t> ReadDateTime(std::string_view text);
// Hundredths of a percent, 0 to 10000.
std::optional<int32_t> ReadPercent(std::string_view text);

// An item's parameters read through their descriptions: the value given, else
// the default. Meant for parameters that passed the item checks; a value
// that does not read gives the kind's zero. Types name their parameters with
// ParamIn, so that a key they do not take cannot be asked for.
class ParamValues {
 public:
  explicit ParamValues(const ParamList& params) : params_(params) {}

  // The unescaped value, or the default.
  std::string Text(const ParamSpec& spec) const;
  bool Given(const ParamSpec& spec) const { return params_.Find(spec.key).has_value(); }
  int64_t Integer(const ParamSpec& spec) const;
  ScaledDecimal Decimal(const ParamSpec& spec, int scale) const;
  int64_t Date(const ParamSpec& spec) const;
  int64_t DateTime(const ParamSpec& spec) const;
  int32_t Percent(const ParamSpec& spec) const;
  bool Flag(const ParamSpec& spec) const { return Integer(spec) == 1; }
  // List and WordList values, split at their bare "|".
  std::vector<std::string> List(const ParamSpec& spec) const;

 private:
  // The escaped value, or the default (which needs no escapes).
  std::string_view Raw(const ParamSpec& spec) const;

  const ParamList& params_;
};

}  // namespace rowsmith
