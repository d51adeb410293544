#!/bin/sh
# Installs the Debian 12 packages needed to build, run and test Ventorel.
# Safe to run again: only missing packages are installed. poppler-utils: the tests read the text
# of the printed PDF with pdftotext. dpkg-dev and file build the Debian package (dpkg-shlibdeps);
# desktop-file-utils and appstream check the installed desktop entry and metadata.
set -eu

PACKAGES="cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite \
qt6-translations-l10n libgl-dev fonts-dejavu-core fonts-liberation2 xvfb xauth sqlite3 util-linux \
poppler-utils dpkg-dev file desktop-file-utils appstream"
# The fuzzing script also needs clang and its sanitizer and fuzzer runtimes.
if [ "${1:-}" = "--fuzz" ]; then
    PACKAGES="$PACKAGES clang-14 libclang-rt-14-dev"
fi

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -n "$missing" ]; then
    SUDO=""
    if [ "$(id -u)" != "0" ]; then SUDO="sudo"; fi
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    # shellcheck disable=SC2086
    $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
