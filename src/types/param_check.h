#pragma once
// Checking an item's parameters against its type, wherever they enter (the
// item dialog, a settings file, a run), and the message that names the item
// and the key.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/item_def.h"
#include "model/item_params.h"
#include "model/param_spec.h"

namespace rowsmith {

struct ParamProblem {
  enum Kind {
    UnknownKey,  // the type takes no such key
    NotInteger,
    OutOfRange,  // detail: "low〜high" (for a decimal, what its scale can hold)
    NotDecimal,
    TooManyDecimals,  // detail: the scale
    NotDate,
    NotDateTime,
    NotPercent,
    NotFlag,
    NotWord,      // detail: the words
    TextTooLong,  // detail: the most bytes
    LineBreak,
    AboveMax,  // min above max, from after to; the key is the first of the two
    EmptyList,
    WeightCount,  // detail: the number of choices
    WeightsAllZero,
    LineSyntax,     // the parameter line itself: see ParamLineProblem
    TooFewUnique,   // a run needs more unique values than the range holds;
                    // detail: "values records"
    WidthInCsv,     // a width in a CSV mode
    NumberTooWide,  // a number's longest value passes its width; detail: "longest width"
    NotInEncoding,  // a text the output encoding cannot hold; detail: the encoding's name
    AgeRangeDiffers,  // 生年月日 and 年齢 of one group with other ages; detail: the other item's
                      // number
    LengthNotMade,       // lengths in bytes that the characters cannot fill exactly; detail:
                         // "lengths sizes encoding" (lengths "1〜3" or "11", sizes "2、3")
    BirthBeforeYearOne,  // ages that reach before 0001-01-01 at the run's moment; detail: its
                         // date (YYYY-MM-DD)
  } kind;
  std::string key;     // the key at fault (ASCII), empty for the item's own text;
                       // for LineSyntax the pair as written
  std::string detail;  // what the kind's message needs (UTF-8)
  ParamLineProblem::Kind syntax = ParamLineProblem::NoEquals;  // LineSyntax only
};

// `low` above `high` (min above max, from after to), named at `low`.
ParamProblem AboveMax(const ParamSpec& low, const ParamSpec& high);

// The first problem of `params` for a type: every key known to the type, every
// value of its kind and range, and the rules between keys. A type code that
// the catalogue does not hold takes no parameters at all.
std::optional<ParamProblem> CheckItemParams(int32_t typeCode, const ParamList& params);

// Reads a parameter line and checks it for `typeCode`; the problem of either.
struct CheckedParamLine {
  ParamList params;  // normalized (see NormalizeParams) when there is no problem
  std::optional<ParamProblem> problem;
};
CheckedParamLine ReadParamLine(int32_t typeCode, std::string_view line);

// The keys in catalogue order, values equal to their default left out, so that
// one set-up always has one parameter line.
ParamList NormalizeParams(int32_t typeCode, const ParamList& params);

// How a message names a key.
enum class KeyNaming {
  Key,          // 「min」: where the user writes the keys (rowsmith-batch and its files)
  LabelAndKey,  // 「最小値（min）」: where the boxes show the labels (the window)
};

// "項目番号3（整数）の「min」：…" (UTF-8); a key the type does not take is
// named as written whatever `naming` says.
std::string DescribeParamProblem(const ItemDef& item, const ParamProblem& problem,
                                 KeyNaming naming = KeyNaming::Key);

}  // namespace rowsmith
