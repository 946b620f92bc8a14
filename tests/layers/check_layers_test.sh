#!/usr/bin/env bash
# scripts/check-layers on small made-up source trees: one line per case, the
# file it writes, the include line in it, and whether the check must pass.
set -euo pipefail

check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cases=(
  'pass|platform/a.cpp|#include "platform/b.h"'
  'fail|platform/a.cpp|#include "model/b.h"'
  'fail|platform/a.h|#include "engine/b.h"'
  'pass|model/a.cpp|#include "platform/b.h"'
  'fail|model/a.h|#include "settings/b.h"'
  'fail|model/a.cpp|  #  include "engine/b.h"'
  'pass|engine/a.cpp|#include "model/b.h"'
  'pass|engine/a.cpp|#include "tables/b.h"'
  'pass|tables/a.cpp|#include "platform/b.h"'
  'fail|tables/a.cpp|#include "model/b.h"'
  'fail|model/a.cpp|#include "tables/b.h"'
  'fail|engine/a.cpp|#include "settings/b.h"'
  'fail|engine/a.cpp|#include "ui/b.h"'
  'pass|settings/a.cpp|#include "platform/b.h"'
  'fail|settings/a.cpp|#include "engine/b.h"'
  'fail|settings/a.cpp|#include "cli/b.h"'
  'pass|cli/a.cpp|#include "settings/b.h"'
  'fail|cli/a.cpp|#include "ui/b.h"'
  'pass|ui/a.cpp|#include "engine/b.h"'
  'pass|ui/a.cpp|#include <QWidget>'
  'fail|engine/a.cpp|#include <QString>'
  'fail|platform/a.cpp|#include <QtCore/QFile>'
  'pass|engine/a.cpp|#include <queue>'
  'pass|engine/a.cpp|#include "local.h"'
  'pass|ui/common/a.cpp|#include "ui/templates/b.h"'
  'fail|ui/common/a.cpp|#include "ui/main_dialog/b.h"'
  'fail|ui/common/a.h|#include "ui/app/b.h"'
  'fail|ui/templates/a.cpp|#include "ui/common/b.h"'
  'fail|ui/templates/a.cpp|#include "ui/app/b.h"'
  'pass|ui/main_dialog/a.cpp|#include "ui/item_dialog/b.h"'
  'pass|ui/main_dialog/a.cpp|#include "ui/preview/b.h"'
  'fail|ui/item_dialog/a.cpp|#include "ui/main_dialog/b.h"'
  'fail|ui/preview/a.cpp|#include "ui/output_options/b.h"'
  'fail|ui/main_dialog/a.cpp|#include "ui/app/b.h"'
  'pass|ui/app/a.cpp|#include "ui/main_dialog/b.h"'
  'fail|ui/newcomer/a.cpp|#include "ui/common/b.h"'
  'fail|ui/a.cpp|#include "ui/common/b.h"'
)

failures=0
for row in "${cases[@]}"; do
  IFS='|' read -r expected file include <<<"$row"
  rm -rf "$work/src" && mkdir -p "$work/src/$(dirname "$file")"
  printf '#pragma once\n%s\n' "$include" >"$work/src/$file"
  if "$check" "$work/src" >/dev/null 2>&1; then actual=pass; else actual=fail; fi
  if [ "$actual" != "$expected" ]; then
    echo "FAILED: $file with '$include': expected $expected, got $actual" >&2
    failures=$((failures + 1))
  fi
done
[ $failures -eq 0 ] && echo "${#cases[@]} cases"
exit $((failures > 0))
