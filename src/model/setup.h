#pragma once
#include <string>

#include "model/gen_type.h"
#include "model/item_table.h"
#include "model/output_options.h"

namespace rowsmith {

// One complete set-up as the window holds it: the texts of the count and
// file-name boxes (code page 932, as typed), the GenType and the items. A run
// takes a copy of it when it starts; the settings file saves and opens it.
struct Setup {
  std::string recordCountText = "1";
  std::string itemCountText = "1";
  std::string outputNameText;
  int genType = GEN_CSV_EASY;
  ItemTable items;
  OutputOptions options;

  bool operator==(const Setup&) const = default;
};

}  // namespace rowsmith
