#!/usr/bin/env bash
# One run in N parts on one machine with GNU parallel:
#   deploy/parallel-parts.sh SETTINGS_FILE [N]
# Each part is a separate rowsmith-batch writing SETTINGS_FILE's output name
# with ".partK-of-N" before the extension; cat joins them in order. (On one
# machine a single run already uses every core; parts pay off when their
# processes go to different machines, as with `parallel --sshlogin`.)
# ROWSMITH_NOW ("YYYY-MM-DD HH:MM:SS") gives the parts' dates and times; by
# default, the moment this script starts.
set -euo pipefail
settings=${1:?usage: parallel-parts.sh SETTINGS_FILE [N]}
n=${2:-4}
now=${ROWSMITH_NOW:-$(date '+%Y-%m-%d %H:%M:%S')}
# -q: the arguments reach rowsmith-batch as they are, spaces and all.
parallel -q --halt now,fail=1 rowsmith-batch -y -q --now "$now" --parts "$n" --part {} "$settings" ::: $(seq "$n")
