#!/usr/bin/env bash
# deploy/slurm-array.sh on a real Slurm cluster of one node, started here in a
# temporary folder: munged as the munge user, slurmctld and slurmd as root with
# a slurm.conf of their own (SLURM_CONF), so nothing in /etc is used or
# changed. The array's four parts joined must be the single run, byte for byte.
#   slurm_array_test.sh REPOSITORY ROWSMITH_BATCH
# Exits 77 (skipped) when not root or without slurm-wlm and munge
# (scripts/install-deps slurm).
set -euo pipefail
repo=$1
batch=$2
skipped=77

if [ "$(id -u)" -ne 0 ]; then
  echo "slurm_array_test: skipped, starting Slurm's daemons needs root"
  exit $skipped
fi
for tool in munged mungekey slurmctld slurmd sbatch sinfo setpriv; do
  if ! command -v "$tool" >/dev/null; then
    echo "slurm_array_test: skipped, $tool is not installed (scripts/install-deps slurm)"
    exit $skipped
  fi
done

work=$(mktemp -d /tmp/rowsmith-slurm.XXXXXX)
chmod 755 "$work"  # the munge user reaches its folder through it
pids=()
# Every daemon started here is stopped by its process id, pass or fail.
stop_daemons() {
  local status=$?
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
  done
  if [ "$status" -ne 0 ]; then
    for log in "$work"/*.out "$work"/out/*.log; do
      [ -f "$log" ] && { echo "--- $log"; tail -n 20 "$log"; }
    done
  fi
  rm -rf "$work"
}
trap stop_daemons EXIT

# munge: its own key and socket in the temporary folder.
mkdir -m 755 "$work/munge"
chown munge:munge "$work/munge"
setpriv --reuid=munge --regid=munge --init-groups \
  mungekey --create --keyfile="$work/munge/munge.key"
setpriv --reuid=munge --regid=munge --init-groups \
  munged --foreground --socket="$work/munge/socket" --key-file="$work/munge/munge.key" \
  --pid-file="$work/munge/munged.pid" --seed-file="$work/munge/seed" \
  --log-file="$work/munge/munged.log" >"$work/munged.out" 2>&1 &
pids+=($!)

# Two free ports for slurmctld and slurmd.
read -r ctld_port slurmd_port < <(python3 -c '
import socket
s = [socket.socket() for _ in range(2)]
for one in s: one.bind(("127.0.0.1", 0))
print(*(one.getsockname()[1] for one in s))')
# The machine's own name, reached on the loopback whatever it resolves to.
host=$(hostname -s)
mkdir "$work/state" "$work/spool" "$work/out"
export SLURM_CONF=$work/slurm.conf
cat >"$SLURM_CONF" <<CONF
ClusterName=rowsmith
SlurmctldHost=$host(127.0.0.1)
SlurmUser=root
SlurmctldPort=$ctld_port
SlurmdPort=$slurmd_port
AuthType=auth/munge
AuthInfo=socket=$work/munge/socket
CredType=cred/munge
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
JobCompType=jobcomp/none
MpiDefault=none
SchedulerType=sched/builtin
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
ReturnToService=2
StateSaveLocation=$work/state
SlurmdSpoolDir=$work/spool
SlurmctldPidFile=$work/slurmctld.pid
SlurmdPidFile=$work/slurmd.pid
NodeName=$host NodeAddr=127.0.0.1 CPUs=$(nproc) State=UNKNOWN
PartitionName=rowsmith Nodes=$host Default=YES MaxTime=INFINITE State=UP
CONF

# munged takes a moment to open its socket; slurmctld needs it.
until [ -S "$work/munge/socket" ]; do
  kill -0 "${pids[0]}" || { echo "munged ended"; exit 1; }
  sleep 0.1
done
slurmctld -D -i >"$work/slurmctld.out" 2>&1 &
pids+=($!)
slurmd -D >"$work/slurmd.out" 2>&1 &
pids+=($!)
# Bounded waits, so that the daemons are stopped here before ctest's timeout.
for _ in $(seq 300); do
  [ "$(sinfo -h -o %T 2>/dev/null)" = idle ] && break
  for pid in "${pids[@]}"; do kill -0 "$pid" || { echo "a daemon ended"; exit 1; }; done
  sleep 0.2
done
[ "$(sinfo -h -o %T)" = idle ] || { echo "the node did not come up: $(sinfo -h -o %T)"; exit 1; }

# 100,003 records: parts of 25,001 and 25,000.
settings=$work/out/customers.ini
"$repo/tests/deploy/sample-settings" 100003 'C:\customers.csv' >"$settings"

export ROWSMITH_NOW="2031-12-24 09:00:00"
export PATH=$(dirname "$batch"):$PATH
# submit ARRAY LOG: the script as a user submits it, each task's messages in
# LOG-ID.log. One core per task, so that tasks run side by side on a small machine.
submit() {
  timeout 120 sbatch --quiet --wait --array="$1" --cpus-per-task=1 --chdir="$work/out" \
    --output="$work/out/$2-%a.log" --export=ALL,ROWSMITH_SETTINGS=customers.ini \
    "$repo/deploy/slurm-array.sh"
}
submit 0-3 task

"$batch" -q --now "$ROWSMITH_NOW" -o "$work/single.csv" "$settings"
cat "$work"/out/customers.part{1,2,3,4}-of-4.csv >"$work/joined.csv"
cmp "$work/joined.csv" "$work/single.csv"
for k in 1 2 3 4; do
  [ -s "$work/out/customers.part$k-of-4.csv" ] || { echo "part $k is empty"; exit 1; }
done
echo "slurm_array_test: the four parts of the Slurm array are the single run"

# An array with a step (tasks 0, 2, 4 and 6) is refused by every task, not
# read as other parts.
rm "$work"/out/customers.part*
if submit 0-6:2 step; then
  echo "the array with a step was not refused"
  exit 1
fi
refusal="rowsmith-batch: SLURM_ARRAY_TASK_STEP '2': an array with a step is not read as parts; \
submit one task per part with no step (--array=0-3)"
for task in 0 2 4 6; do
  [ "$(cat "$work/out/step-$task.log")" = "$refusal" ] || { echo "task $task: no refusal"; exit 1; }
done
if compgen -G "$work/out/customers.part*" >/dev/null; then
  echo "the array with a step wrote a part"
  exit 1
fi
echo "slurm_array_test: the array with a step was refused by each of its tasks"
