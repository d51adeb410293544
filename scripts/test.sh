#!/bin/sh
# Installs what is missing, builds and runs every test.
#   scripts/test.sh              plain build in build/
#   scripts/test.sh --sanitize   address and undefined-behaviour sanitizers, in build-asan/
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
dir=build
flags="-DVENTOREL_WERROR=ON"           # no compiler warning gets in
if [ "${1:-}" = "--sanitize" ]; then
    dir=build-asan
    flags="$flags -DVENTOREL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug"
fi
# shellcheck disable=SC2086
cmake -S . -B "$dir" $flags >/dev/null
cmake --build "$dir" -j "$(nproc)"
cd "$dir"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
