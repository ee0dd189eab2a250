#!/bin/sh
# Installs the Debian packages that the build, the tests and the benchmarks
# need, when any is missing. Runs as root on CI; uses sudo elsewhere if needed.
# xvfb, xauth and a font let the smoke test run brixview on a virtual display.
set -eu
packages="cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev qt6-svg-dev
  xvfb xauth fonts-dejavu-core"
# The readers of workbooks (their zip packages through libzip) and of statistics packages' data
# files.
packages="$packages liborcus-dev libixion-dev libreadstat-dev libzip-dev"
# The validators of the installed desktop files.
packages="$packages desktop-file-utils appstream shared-mime-info"
# The Debian package (dpkg-shlibdeps computes its dependencies), its check, and the manual pages.
packages="$packages dpkg-dev lintian man-db"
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
