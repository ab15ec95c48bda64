#!/usr/bin/env bash
# Builds the benchmarks in build-bench/, makes the plant-size database once
# (reused while the generator's options stay the same) and runs every
# benchmark, or only those named:
#   bench/run.sh [bench_journal_day ...]
# The databases are named by $SHOP_BENCH_DB, $SHOP_BENCH_HISTORY_DB,
# $SHOP_BENCH_WIDE_DB and $SHOP_BENCH_DEMO_DB (see bench/README.md).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-bench"

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/postgres-up.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHOP_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target benchmarks

# The plant (five years), the same plant with fifty years of history, a plant
# of 3,000 workers and 20,000 operations (one month), and the demo plant.
# Each is made once and reused; bench/README.md says what each is for.
export SHOP_BENCH_DB="${SHOP_BENCH_DB:-shopbench_plant}"
export SHOP_BENCH_HISTORY_DB="${SHOP_BENCH_HISTORY_DB:-shopbench_plant10}"
export SHOP_BENCH_WIDE_DB="${SHOP_BENCH_WIDE_DB:-shopbench_wide}"
export SHOP_BENCH_DEMO_DB="${SHOP_BENCH_DEMO_DB:-shopbench_demo}"
plantgen="$build/bench/plantgen/plantgen"
bash "$root/bench/plant-db.sh" --db "$SHOP_BENCH_DB" --generator "$plantgen"
bash "$root/bench/plant-db.sh" --db "$SHOP_BENCH_HISTORY_DB" --generator "$plantgen" \
  --years 50 --from 1975-01
bash "$root/bench/plant-db.sh" --db "$SHOP_BENCH_WIDE_DB" --generator "$plantgen" \
  --workers 3000 --products 600 --operations 20000 --months 1 --from 2024-10
bash "$root/bench/demo-db.sh" --db "$SHOP_BENCH_DEMO_DB"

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
