#!/bin/sh
# The folders of workbench/core use only those before them (the shared top, files, table, run,
# plot, app) and never the windows: lists every include that goes the other way.
# Usage: layers_test.sh SOURCE-ROOT
set -u
core="$1/workbench/core"
rank() {
  case "$1" in
    files) echo 1 ;; table) echo 2 ;; run) echo 3 ;; plot) echo 4 ;; app) echo 5 ;; *) echo 0 ;;
  esac
}
status=0
for file in $(find "$core" -name '*.h' -o -name '*.cpp'); do
  folder=${file#"$core"/}
  case "$folder" in */*) folder=${folder%%/*} ;; *) folder="" ;; esac
  own=$(rank "$folder")
  for included in $(sed -n 's|^#include "workbench/\([^"]*\)"|\1|p' "$file"); do
    case "$included" in
      core/*/*) target=${included#core/}; target=${target%%/*} ;;
      core/*) target="" ;;
      *) echo "$file includes workbench/$included, outside the core"; status=1; continue ;;
    esac
    if [ "$(rank "$target")" -gt "$own" ]; then
      echo "$file includes workbench/$included, a folder after its own"
      status=1
    fi
  done
done
exit $status
