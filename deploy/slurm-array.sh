#!/bin/bash
# One run in parts as a Slurm job array: each task writes one part.
#   ROWSMITH_NOW="$(date '+%Y-%m-%d %H:%M:%S')" sbatch deploy/slurm-array.sh [SETTINGS_FILE]
# Edit the #SBATCH lines: the array (0-3 is four parts: one task per part,
# numbered without a step), the output folder every node sees, the settings
# file (a path relative to the output folder, or absolute). In the output
# folder, drive C of the settings file's name is that folder, so
# C:\customers.csv is written as customers.partK-of-N.csv there; a name
# starting with / is used as it is. When every task is done:
#   cat customers.part{1,2,3,4}-of-4.csv > customers.csv
#SBATCH --job-name=rowsmith
#SBATCH --array=0-3
#SBATCH --cpus-per-task=2
#SBATCH --chdir=/shared/rowsmith
#SBATCH --output=rowsmith-%A_%a.log
#SBATCH --export=ALL,ROWSMITH_SETTINGS=customers.ini
set -euo pipefail
settings=${1:-$ROWSMITH_SETTINGS}
# The tasks start at different times: one moment, given at submission, makes
# every part's dates and times those of a single run.
now=${ROWSMITH_NOW:?"give every task the same moment: ROWSMITH_NOW=\"\$(date '+%Y-%m-%d %H:%M:%S')\" sbatch ..."}
# rowsmith-batch reads its part from SLURM_ARRAY_TASK_ID and refuses an array
# with a step; --parts is the array's size.
HOME=$PWD exec rowsmith-batch -y -q --now "$now" --threads "${SLURM_CPUS_PER_TASK:-1}" \
  --parts "$SLURM_ARRAY_TASK_COUNT" "$settings"
