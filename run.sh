#!/bin/sh
# Installs what is missing, builds, and runs the main job: the workbench on an example table
# when there is a display, else the full batch on a copy of the examples (tools/main-job.sh).
set -eu
cd "$(dirname "$0")"
sh tools/ensure-packages.sh
cmake --preset default >/dev/null
cmake --build --preset default
exec sh tools/main-job.sh build/default/bin
