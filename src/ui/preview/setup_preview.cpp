/*
 * Makes the preview table from a set-up's first records. For a set-up a run would accept, it adds
 * the ruler's fields and the CSV hazard warning.
 */
#include "ui/preview/setup_preview.h"

#include "engine/csv_text_hazards.h"
#include "engine/record_preview.h"
#include "model/record_formats.h"
#include "ui/common/csv_hazard_text.h"
#include "ui/preview/ruler_fields.h"

namespace rowsmith {

PreviewTable PreviewSetup(const Setup& setup, int records, const Clock& clock) {
  const RecordPreview preview = PreviewRecords(setup, records, clock, {}, KeyNaming::LabelAndKey);
  const RecordFormat* format = FormatOf(setup);
  // A set-up with no known format is shown as text.
  PreviewTable table = MakePreviewTable(preview, format && format->csv);
  // A refused preview has no rows, so it gets no fields or warning.
  if (!preview.refusal.empty()) return table;
  table.fields = RulerFieldsOf(setup, preview.columns);
  table.warning = QString::fromStdString(CsvHazardsText(CsvHazardsOf(setup, preview.columns)));
  return table;
}

}  // namespace rowsmith
