#!/bin/sh
# Installs the Debian packages that the build, the tests and the benchmarks
# need, when any is missing. Runs as root on CI; uses sudo elsewhere if needed.
set -eu
packages="cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev qt6-svg-dev"
# The validators of the installed desktop files.
packages="$packages desktop-file-utils appstream shared-mime-info"
missing=""
for p in $packages; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing </dev/null
