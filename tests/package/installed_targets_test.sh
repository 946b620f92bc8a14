#!/usr/bin/env bash
# `make run` and `make package` build only what they need: every file the
# install rules take from the build tree is made by the target rowsmith_installed,
# no test is, and the Makefile's run and package recipes build named targets.
# Usage: installed_targets_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail

build_dir=$(realpath "$1") source_dir=$(realpath "$2")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Every node the target needs, as ninja names them (relative to the build dir).
needed=$(ninja -C "$build_dir" -t graph rowsmith_installed | grep -o 'label="[^"]*"' |
  sed 's/^label="//; s/"$//' | sort -u)
[ -n "$needed" ] || { fail "ninja knows no target rowsmith_installed"; exit 1; }

# Files the install rules copy from the build tree (the package's cpack installs these).
installed=$(find "$build_dir" -name cmake_install.cmake -exec grep -ho 'FILES "[^"]*"' {} + |
  sed 's/^FILES "//; s/"$//' | sort -u)
count=0
while IFS= read -r file; do
  file=$(realpath -m "$file")
  case $file in "$build_dir"/*) ;; *) continue ;; esac
  relative=${file#"$build_dir"/}
  # Files written when CMake configures (the desktop entry) are made by no target.
  ninja -C "$build_dir" -t query "$relative" >/dev/null 2>&1 || continue
  count=$((count + 1))
  grep -qxF "$relative" <<<"$needed" || fail "$relative is installed but rowsmith_installed does not make it"
done <<<"$installed"
[ "$count" -ge 4 ] || fail "only $count built files are installed (expected the programs, man pages, catalogue)"

tests=$(grep -c '^tests/' <<<"$needed")
[ "$tests" -eq 0 ] || fail "rowsmith_installed builds $tests test files: $(grep '^tests/' <<<"$needed" | head -3)"

# The Makefile's recipes: every build of run and package names its targets.
for goal in run package; do
  recipe=$(make -s -n -C "$source_dir" "$goal" 2>&1)
  grep -q 'cmake --build' <<<"$recipe" || fail "make $goal builds nothing: $recipe"
  while IFS= read -r line; do
    grep -q -- '--target' <<<"$line" || fail "make $goal builds everything: $line"
  done < <(grep 'cmake --build' <<<"$recipe")
done
# make test still builds every target.
grep -q -- '--target' <<<"$(make -s -n -C "$source_dir" test | grep 'cmake --build')" &&
  fail "make test builds only some targets"

[ "$failures" -eq 0 ] && echo "installed targets: $count built files, all made by rowsmith_installed"
exit $((failures > 0))
