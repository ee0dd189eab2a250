#!/bin/sh
# Makes the user guide's pictures (doc/guide/images/*.png) from the real program under a
# virtual display, so that they follow the program after a change:
#
#   doc/guide/make-screenshots.sh [BUILD-DIR [EXTRA-DIR]]
#
# BUILD-DIR holds the built programs in bin/ (default: build/default). With EXTRA-DIR, pictures
# that the guide does not show go there too (the guide itself inside the program, guide.png).
# Needs xvfb-run (Debian package xvfb). Each picture is one run of brixview with its
# screenshot hook: $BRIXVIEW_SHOTS lists the steps (commands by their object names, Maximize,
# and FILE.png or COMMAND=FILE.png for a picture; workbench/app/screenshot_hook.h), so that a
# new picture is one more line below. Rebuild brixview afterwards: the guide is compiled in.
set -eu
here=$(CDPATH='' cd -- "$(dirname -- "$0")" && pwd)
root=$(CDPATH='' cd -- "$here/../.." && pwd)
build=${1:-$root/build/default}
extra=${2:-}
brixview=$build/bin/brixview
[ -x "$brixview" ] || { echo "make-screenshots.sh: no $brixview; build first" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "make-screenshots.sh: needs xvfb-run (xvfb)" >&2; exit 2; }

# The tables open from a fixed folder, so that the window captions in the pictures stay the
# same from one run to the next; settings and work directory are fresh, so that nothing of the
# user's own shows.
tables=${TMPDIR:-/tmp}/brixel-guide
scratch=$(mktemp -d)
trap 'rm -rf -- "$scratch" "$tables"' EXIT
rm -rf -- "$tables" && mkdir -m 700 -- "$tables"
cp -- "$root/examples/named/va_deaths.csv" "$tables/"
table=$tables/va_deaths.csv
export BRIXVIEW_WORKDIR="$scratch/work" XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch"
export BRIXVIEW_PALETTE=light LANG=C.UTF-8
unset BRIXVIEW_RUN_AFTER_START BRIXVIEW_EXIT_AFTER_START

# shoot FOLDER STEPS [FILE...]: one run of brixview on the files, with the steps.
shoot() {
  folder=$1 steps=$2
  shift 2
  echo "$steps"
  BRIXVIEW_SHOT_DIR=$folder BRIXVIEW_SHOTS=$steps \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$brixview" "$@" </dev/null ||
    { echo "make-screenshots.sh: brixview failed on: $steps" >&2; exit 1; }
}

images=$here/images
mkdir -p -- "$images"
shoot "$images" "Maximize table.png" "$table"
shoot "$images" "Run Maximize plot.png" "$table"
shoot "$images" "Run Maximize ViewTextOutput text.png" "$table"
shoot "$images" "Run FileSaveAnalysisOutput=export.png" "$table"
shoot "$images" "FileOptions=options.png"
if [ -n "$extra" ]; then
  mkdir -p -- "$extra"
  shoot "$extra" "HelpGuide=guide.png"
fi
echo "Pictures written to $images${extra:+ and $extra}"
