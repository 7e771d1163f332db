#!/usr/bin/env bash
# Installs what is needed, builds the benchmark of the time model in a Release build without
# sanitizers and runs it.
# Usage: tools/bench.sh [benchmark options]   (build tree build/bench; ZELVANE_BUILD=DIR moves it)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${ZELVANE_BUILD:-$root/build}")/bench

"$root/tools/setup.sh"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVANE_SANITIZE=OFF \
  -DZELVANE_BENCHMARK=ON >/dev/null
cmake --build "$build" --target clock_bench
"$build/tests/bench/clock_bench" "$@"
