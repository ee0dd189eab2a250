#!/bin/sh
# Checks of an installation into a scratch prefix, one per CTest test:
#   install_test.sh install CMAKE BUILD-DIR PREFIX   install, and check where each file went
#   install_test.sh fastbatch PREFIX EXAMPLES        the installed brixview analyses a table
#   install_test.sh desktop|metainfo|mime PREFIX     the desktop files pass their validators
# A validator that is not installed skips its test (exit status 77).
set -u
app_id=org.kestrane.brixview

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

skip_without() {
  command -v "$1" >/dev/null 2>&1 && return
  echo "SKIP: $1 is not installed (Debian package $2)"
  exit 77
}

expect_files() {
  for file in "$@"; do
    [ -f "$prefix/$file" ] || fail "$file was not installed"
  done
}

mode=$1
shift
case "$mode" in
install)
  cmake=$1 build=$2 prefix=$3
  rm -rf -- "$prefix"
  "$cmake" --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
  expect_files bin/brixview \
    libexec/brixview/korva libexec/brixview/trel libexec/brixview/fendex \
    libexec/brixview/brixel.sh \
    "share/applications/$app_id.desktop" \
    "share/icons/hicolor/scalable/apps/$app_id.svg" \
    "share/metainfo/$app_id.metainfo.xml" \
    "share/mime/packages/$app_id.xml"
  for program in bin/brixview libexec/brixview/korva libexec/brixview/brixel.sh; do
    [ -x "$prefix/$program" ] || fail "$program is not executable"
  done
  # Only the workbench goes on the PATH; its helpers keep their short names out of it.
  [ "$(ls "$prefix/bin")" = brixview ] || fail "bin holds more than brixview: $(ls "$prefix/bin")"
  ;;
fastbatch)
  prefix=$1 examples=$2
  scratch=$(mktemp -d) || fail mktemp
  trap 'rm -rf -- "$scratch"' EXIT
  mkdir "$scratch/tables" && cp -- "$examples/stackloss.tbl" "$scratch/tables/"
  # From a folder without the programs, so that only the installed ones can serve.
  cd "$scratch" || fail cd
  BRIXVIEW_WORKDIR="$scratch/work" "$prefix/bin/brixview" -fastbatch "$scratch/tables" ||
    fail "brixview -fastbatch"
  for suffix in obs var coa; do
    [ -s "$scratch/tables/stackloss.tbl.$suffix" ] || fail "no stackloss.tbl.$suffix"
  done
  ;;
desktop)
  prefix=$1
  skip_without desktop-file-validate desktop-file-utils
  desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail desktop-file-validate
  ;;
metainfo)
  prefix=$1
  skip_without appstreamcli appstream
  appstreamcli validate --no-net --strict "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli validate"
  ;;
mime)
  prefix=$1
  skip_without update-mime-database shared-mime-info
  mime=$(mktemp -d) || fail mktemp
  trap 'rm -rf -- "$mime"' EXIT
  mkdir "$mime/packages" && cp -- "$prefix/share/mime/packages/$app_id.xml" "$mime/packages/"
  update-mime-database "$mime" || fail update-mime-database
  grep -qx 'application/x-brixel-table:\*\.tbl' "$mime/globs" || fail "no glob *.tbl in $mime/globs"
  ;;
*)
  fail "unknown mode $mode"
  ;;
esac
