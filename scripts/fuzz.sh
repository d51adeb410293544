#!/bin/sh
# Builds the libFuzzer targets with clang and runs each for a bounded time (60 s by default).
#   scripts/fuzz.sh [seconds]
# A crash leaves its input in fuzz-out/<target>/; every finding becomes a case of the tests.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --fuzz
secondes=${1:-60}
cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$(nproc)"
status=0
for cible in montant date filtres base; do
    mkdir -p "fuzz-out/$cible" "build-fuzz/corpus/$cible"
    echo "== fuzz_$cible ($secondes s)"
    if ! ./build-fuzz/fuzz_$cible -max_total_time="$secondes" -max_len=4096 -artifact_prefix="fuzz-out/$cible/" \
            "build-fuzz/corpus/$cible" >"build-fuzz/$cible.log" 2>&1; then
        echo "fuzz_$cible: finding, see build-fuzz/$cible.log and fuzz-out/$cible/"
        status=1
    else
        tail -n 1 "build-fuzz/$cible.log"
    fi
done
exit $status
