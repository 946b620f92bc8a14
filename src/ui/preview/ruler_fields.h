#pragma once
// The fields of a text-with-items line that the byte ruler marks: where each
// item begins and, when its width fixes it, ends. An item after one without a
// width starts wherever that value ends, so it is not marked.
#include <QList>
#include <QString>

#include "model/setup.h"
#include "ui/preview/preview_table.h"

namespace rowsmith {

// The fields of `setup`'s lines with `positions` item positions; none for a
// set-up that is not text with items.
QList<RulerField> RulerFieldsOf(const Setup& setup, int64_t positions);

// Where fields begin and end, in bytes from the start of the line, each once
// and in order.
QList<int> FieldBoundaries(const QList<RulerField>& fields);

// The field that byte `byte` (from 0) belongs to: its name and extent in words
// ("項目番号2（都道府県）：9〜18バイト目（10バイト）"); empty outside every field.
QString FieldTipAt(const QList<RulerField>& fields, int byte);

// Every field in words, for a screen reader.
QString FieldsDescription(const QList<RulerField>& fields);

}  // namespace rowsmith
