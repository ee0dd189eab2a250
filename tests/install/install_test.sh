#!/bin/sh
# Checks of an installation into a scratch prefix, one per CTest test:
#   install_test.sh install CMAKE BUILD-DIR PREFIX   install, and check where each file went
#   install_test.sh fastbatch PREFIX EXAMPLES        the installed brixview analyses a table
#   install_test.sh desktop|metainfo|mime PREFIX     the desktop files pass their validators
#   install_test.sh package CPACK CONFIG OUT VERSION GUIDE
#                                                    build the Debian package into OUT and check
#                                                    its fields and files
#   install_test.sh package-runs OUT EXAMPLES        the packaged brixview, unpacked, analyses a
#                                                    table with its own programs
#   install_test.sh lintian OUT                      lintian finds no error in the package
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

# The one .deb that cpack wrote into the folder.
package_file() {
  set -- "$1"/brixview_*.deb
  [ "$#" -eq 1 ] && [ -f "$1" ] || fail "not one package in the folder: $*"
  echo "$1"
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
    "share/mime/packages/$app_id.xml" \
    share/man/man1/brixview.1.gz share/man/man1/korva.1.gz share/man/man1/trel.1.gz \
    share/man/man1/fendex.1.gz share/doc/brixview/guide/index.html share/doc/brixview/copyright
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
package)
  cpack=$1 config=$2 out=$3 version=$4 guide=$5
  skip_without dpkg-deb dpkg
  rm -rf -- "$out"
  "$cpack" --config "$config" -B "$out" >"$out.log" 2>&1 || { cat "$out.log" >&2; fail cpack; }
  deb=$(package_file "$out")
  field() { dpkg-deb -f "$deb" "$1"; }
  [ "$(basename "$deb")" = "brixview_${version}_$(dpkg --print-architecture).deb" ] ||
    fail "package named $(basename "$deb")"
  [ "$(field Package)" = brixview ] || fail "Package: $(field Package)"
  [ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
  [ "$(field Section)" = science ] || fail "Section: $(field Section)"
  [ -n "$(field Maintainer)" ] || fail "no Maintainer"
  field Depends | grep -q 'libqt6widgets6' || fail "Depends without Qt: $(field Depends)"
  [ "$(field Description | wc -l)" -gt 3 ] || fail "no extended Description"
  listing=$(dpkg-deb -c "$deb") || fail "dpkg-deb -c"
  files=$(printf '%s\n' "$listing" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }')
  has() { printf '%s\n' "$files" | grep -qx "$1" || fail "the package has no $1"; }
  for file in usr/bin/brixview usr/libexec/brixview/korva usr/libexec/brixview/trel \
    usr/libexec/brixview/fendex usr/libexec/brixview/brixel.sh \
    "usr/share/applications/$app_id.desktop" "usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    "usr/share/metainfo/$app_id.metainfo.xml" "usr/share/mime/packages/$app_id.xml" \
    usr/share/man/man1/brixview.1.gz usr/share/man/man1/korva.1.gz \
    usr/share/man/man1/trel.1.gz usr/share/man/man1/fendex.1.gz \
    usr/share/doc/brixview/copyright usr/share/doc/brixview/changelog.gz \
    usr/share/doc/brixview/guide/index.html; do
    has "$file"
  done
  for image in "$guide"/images/*.png; do has "usr/share/doc/brixview/guide/images/${image##*/}"; done
  # Nothing strays outside the folders of the program, its documentation and the desktop.
  stray=$(printf '%s\n' "$files" | grep -Ev '^usr/(bin/brixview|libexec/brixview/|share/(applications|doc/brixview|icons/hicolor|man/man1|metainfo|mime/packages)/)') &&
    fail "files outside the package's folders: $stray"
  printf '%s\n' "$listing" | awk '$2 != "root/root" { exit 1 }' || fail "files not owned by root"
  unpacked=$out/unpacked
  dpkg-deb -x "$deb" "$unpacked" || fail "dpkg-deb -x"
  for program in usr/bin/brixview usr/libexec/brixview/korva usr/libexec/brixview/trel \
    usr/libexec/brixview/fendex; do
    readelf -S "$unpacked/$program" | grep -q '\.symtab\|\.debug_' && fail "$program is not stripped"
  done
  for page in "$unpacked"/usr/share/man/man1/*.1.gz; do
    gzip -t "$page" || fail "$page is not gzipped"
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "${page##*/}: $warnings"
  done
  gzip -t "$unpacked/usr/share/doc/brixview/changelog.gz" || fail "changelog.gz is not gzipped"
  ;;
package-runs)
  out=$1 examples=$2
  unpacked=$out/unpacked
  [ -x "$unpacked/usr/bin/brixview" ] || fail "no unpacked package in $out"
  [ "$("$unpacked/usr/bin/brixview" --version)" = "$(dpkg-deb -f "$(package_file "$out")" Version |
    sed 's/^/brixview /')" ] || fail "brixview --version differs from the package's version"
  scratch=$(mktemp -d) || fail mktemp
  trap 'rm -rf -- "$scratch"; rm -f -- "$unpacked/usr/bin/korva"' EXIT
  # An unrelated korva beside the workbench (in /usr/bin, say) must not serve its runs.
  printf '#!/bin/sh\nexit 3\n' >"$unpacked/usr/bin/korva" && chmod +x "$unpacked/usr/bin/korva"
  mkdir "$scratch/tables" && cp -- "$examples/trees.tbl" "$scratch/tables/"
  cd "$scratch" || fail cd
  BRIXVIEW_WORKDIR="$scratch/work" "$unpacked/usr/bin/brixview" -fastbatch "$scratch/tables" ||
    fail "the packaged brixview -fastbatch"
  [ -s "$scratch/tables/trees.tbl.coa" ] || fail "no trees.tbl.coa"
  cmp -s "$scratch/work/korva" "$unpacked/usr/libexec/brixview/korva" ||
    fail "the run did not use the package's own korva"
  ;;
lintian)
  out=$1
  skip_without lintian lintian
  # Only errors fail; the warnings are printed for the record.
  lintian --fail-on error "$(package_file "$out")" || fail "lintian reports errors"
  ;;
*)
  fail "unknown mode $mode"
  ;;
esac
