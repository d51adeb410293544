#!/bin/sh
# Builds the Debian package of Ventorel (optimised, without the tests) into build-paquet/:
#   ./scripts/paquet.sh      then      sudo apt install ./build-paquet/paquet/ventorel_*.deb
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build-paquet -DCMAKE_BUILD_TYPE=Release -DVENTOREL_TESTS=OFF >/dev/null
cmake --build build-paquet -j "$(nproc)"
(cd build-paquet && cpack -G DEB)
ls build-paquet/paquet/ventorel_*.deb
