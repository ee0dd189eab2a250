#!/bin/sh
# Checks of the documentation in doc/, one per CTest test:
#   doc_test.sh man PAGE      the manual page renders without a warning and has its sections
#   doc_test.sh guide DIR     every link and picture of the guide's pages resolves
# Without man (Debian package man-db) the first skips (exit status 77).
set -u

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

mode=$1
shift
case "$mode" in
man)
  page=$1
  command -v man >/dev/null 2>&1 || { echo "SKIP: man is not installed (man-db)"; exit 77; }
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "${page##*/} renders with warnings: $warnings"
  sections=$(grep '^\.SH ' "$page" | sed 's/^\.SH *//; s/"//g')
  required='NAME
SYNOPSIS
DESCRIPTION
FILES
EXIT STATUS
SEE ALSO'
  [ "${page##*/}" = brixview.1 ] && required="$required
OPTIONS
ENVIRONMENT"
  printf '%s\n' "$required" | while IFS= read -r section; do
    printf '%s\n' "$sections" | grep -qxF "$section" || fail "${page##*/} has no section $section"
  done || exit 1
  ;;
guide)
  dir=$1
  pages=$(find "$dir" -name '*.html')
  [ -n "$pages" ] || fail "no pages in $dir"
  for page in $pages; do
    folder=$(dirname "$page")
    # The targets of href and src, one a line.
    targets=$(grep -o -E '(href|src)="[^"]*"' "$page" | sed -E 's/^(href|src)="//; s/"$//')
    [ -n "$targets" ] || fail "${page##*/} has no link"
    for target in $targets; do
      case "$target" in
      http://* | https://* | mailto:*) ;;
      \#*)
        grep -q "name=\"${target#\#}\"" "$page" || fail "${page##*/}: no anchor $target"
        ;;
      *)
        file=${target%%#*}
        [ -f "$folder/$file" ] || fail "${page##*/}: $target does not exist"
        ;;
      esac
    done
  done
  ;;
*)
  fail "unknown mode $mode"
  ;;
esac
