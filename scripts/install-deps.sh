#!/bin/sh
# Installs the Debian packages the build needs, when any is missing.
# Usage: scripts/install-deps.sh [extra packages...]
set -eu

# libcadical-dev: the SAT solver of the completion test; qttranslations5-l10n: Qt's own Czech texts; fonts-dejavu-core: a
# fixed-pitch font with an en space, which the tests check the explanation
# area for; dpkg-dev and file: cpack and dpkg-shlibdeps, which compute the
# package's dependencies; poppler-utils: pdftotext and pdfinfo, with which the
# tests read the printed pages back.
packages="build-essential cmake qtbase5-dev libcadical-dev libbenchmark-dev qttranslations5-l10n fonts-dejavu-core dpkg-dev file poppler-utils $*"
missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    sudo=""
else
    sudo="sudo"
fi
echo "Installing:$missing"
$sudo apt-get update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
