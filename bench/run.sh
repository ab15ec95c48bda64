#!/usr/bin/env bash
# Builds the benchmarks in build-bench/, makes the plant-size database once
# (reused while the generator's options stay the same) and runs every
# benchmark, or only those named:
#   bench/run.sh [bench_journal_day ...]
# The database is $SHOP_BENCH_DB, by default shopbench_plant.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-bench"

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/postgres-up.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHOP_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target benchmarks

export SHOP_BENCH_DB="${SHOP_BENCH_DB:-shopbench_plant}"
bash "$root/bench/plant-db.sh" --db "$SHOP_BENCH_DB" --generator "$build/bench/plantgen/plantgen"

failed=0
while read -r program; do
  name="$(basename "$program")"
  if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qxF "$name"; then
    continue
  fi
  echo
  echo "== $name"
  QT_QPA_PLATFORM=offscreen "$program" || { echo "$name failed" >&2; failed=1; }
done < "$build/bench/benchmarks.txt"
exit "$failed"
