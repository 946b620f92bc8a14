#!/usr/bin/env bash
# deploy/parallel-parts.sh run by GNU parallel: three parts of a settings file
# in a folder with a space in its name, joined, are the single run byte for byte.
#   parallel_parts_test.sh REPOSITORY ROWSMITH_BATCH
# Exits 77 (skipped) without GNU parallel (scripts/install-deps brings it).
set -euo pipefail
repo=$1
batch=$2

if ! command -v parallel >/dev/null; then
  echo "parallel_parts_test: skipped, GNU parallel is not installed (scripts/install-deps)"
  exit 77
fi

work=$(mktemp -d /tmp/rowsmith-parallel.XXXXXX)
trap 'rm -rf "$work"' EXIT
# Drive C is the home folder: the parts land in "$HOME", which has a space.
export HOME="$work/home folder"
mkdir "$HOME"
settings="$HOME/customers set.ini"
"$repo/tests/deploy/sample-settings" 20003 'C:\customers.csv' >"$settings"

export ROWSMITH_NOW="2031-12-24 09:00:00"
PATH=$(dirname "$batch"):$PATH "$repo/deploy/parallel-parts.sh" "$settings" 3

"$batch" -q --now "$ROWSMITH_NOW" -o "$work/single.csv" "$settings" 2>/dev/null
cat "$HOME"/customers.part{1,2,3}-of-3.csv >"$work/joined.csv"
cmp "$work/joined.csv" "$work/single.csv"
for k in 1 2 3; do
  [ -s "$HOME/customers.part$k-of-3.csv" ] || { echo "part $k is empty"; exit 1; }
done
echo "parallel_parts_test: the three parts made by GNU parallel are the single run"
