#!/bin/sh
# Builds and runs the benchmarks; each prints its medians and ratios.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc)"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
for b in build/bench/bench_*; do
    [ -f "$b" ] && [ -x "$b" ] || continue   # executables only, not the build's folders
    case "$b" in
        *_ventorel|*_qt) ;;              # helpers of bench_demarrage
        *) "$b" build/bench ;;
    esac
done
