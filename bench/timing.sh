# Timing helpers shared by bench/run-bench and bench/compare-drivers (sourced).
# Every comparison runs its two commands alternately, one pair after another,
# and takes the median of the pairs' ratios: a disturbance of the machine then
# falls on both sides of a pair instead of on one whole series.

now() { echo "$EPOCHREALTIME"; }
# Seconds from $1 (an $EPOCHREALTIME reading) to now.
seconds_since() { awk -v s="$1" -v e="$(now)" 'BEGIN { printf "%.6f\n", e - s }'; }
median() { sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Prints the seconds of one run of DRIVER with the driver's arguments (the
# whole process, as for dd); its byte count goes to $work/bytes.
time_driver() {
  local driver=$1 target=$5
  [ -L "$target" ] || rm -f "$target"
  sync  # dirty pages of the previous run must not throttle this one
  local out start
  start=$(now)
  out=$("$driver" "${@:2}")
  seconds_since "$start"
  local bytes=${out% *}
  [ "$bytes" -gt 0 ] && echo "$bytes" > "$work/bytes"
}

# Prints the seconds dd takes to write as many bytes as the last run of a
# driver wrote ($work/bytes) to TARGET.
time_dd() {
  local target=$1 bytes
  bytes=$(cat "$work/bytes")
  [ -L "$target" ] || rm -f "$target"
  sync
  local blocks=$((bytes / 1048576)) rest=$((bytes % 1048576))
  local start
  start=$(now)
  dd if=/dev/zero of="$target" bs=1M count="$blocks" status=none
  [ "$rest" -gt 0 ] && dd if=/dev/zero of="$target" bs="$rest" count=1 oflag=append conv=notrunc status=none
  seconds_since "$start"
}

# paired A... -- B...: runs command A, then command B, $pairs times, and prints
# "tA tB ratio": the median seconds of each and the median of tA / tB, which is
# the speed of B relative to A. Each command prints its seconds.
paired() {
  local a=() b=() in_b=0 arg
  for arg; do
    if [ $in_b = 0 ] && [ "$arg" = -- ]; then in_b=1; continue; fi
    if [ $in_b = 0 ]; then a+=("$arg"); else b+=("$arg"); fi
  done
  local ta=() tb=() ratios=() x y
  for _ in $(seq "$pairs"); do
    x=$("${a[@]}")
    y=$("${b[@]}")
    ta+=("$x")
    tb+=("$y")
    ratios+=("$(awk -v x="$x" -v y="$y" 'BEGIN { printf "%.6f\n", x / y }')")
  done
  echo "$(printf '%s\n' "${ta[@]}" | median) $(printf '%s\n' "${tb[@]}" | median)" \
    "$(printf '%s\n' "${ratios[@]}" | median)"
}
