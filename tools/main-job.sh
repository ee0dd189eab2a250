#!/bin/sh
# The main job, run by ./run.sh. With a display (DISPLAY or WAYLAND_DISPLAY set): the
# workbench, opened on an example table whose names are already marked, so that Run (Ctrl+R)
# maps it at once. Without one, or when no window can be opened: the full batch of the
# workbench on a copy of the example tables, each analysed through trel, korva and fendex, with
# its map (.bmp), text report (.txt) and machine-readable files (.obs, .var, .coa) beside it.
# Usage: main-job.sh PROGRAM-DIRECTORY [BATCH-DIRECTORY]
# BATCH-DIRECTORY (default: out/examples in the source tree) receives the copy of the tables.
set -u
bin=$(CDPATH='' cd -- "$1" && pwd) || exit 2
root=$(CDPATH='' cd -- "$(dirname -- "$0")/.." && pwd) || exit 2
examples=$root/examples

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  table=$examples/named/va_deaths.csv
  echo "The workbench, on $table: Run (Ctrl+R) maps it."
  "$bin/brixview" "$table" && exit 0
  echo "The workbench could not open its window; the full batch instead."
fi

batch=${2:-$root/out/examples}
mkdir -p -- "$batch" || exit 2
rm -f -- "$batch"/*.tbl "$batch"/*.tbl.*
cp -- "$examples"/*.tbl "$batch/" || exit 2
work=$(mktemp -d) || exit 2
trap 'rm -rf -- "$work"' EXIT

echo "The full batch of the workbench on a copy of the example tables:"
BRIXVIEW_WORKDIR="$work/" "$bin/brixview" -fullbatch "$batch" </dev/null
status=$?
for table in "$batch"/*.tbl; do
  if [ -f "$table.bmp" ] && [ -f "$table.txt" ]; then
    printf '  %s\n    map:    %s\n    report: %s\n' "$(basename -- "$table")" "$table.bmp" \
      "$table.txt"
  else
    printf '  %s: not analysed\n' "$(basename -- "$table")"
    status=1
  fi
done
exit "$status"
