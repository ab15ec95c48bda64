#!/usr/bin/env bash
# Installs what is needed, builds the tests (with AddressSanitizer and
# UndefinedBehaviorSanitizer, warnings as errors), starts the local PostgreSQL
# and runs every test. The tests make databases of their own; shopdb is not used.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build-test" -DCMAKE_BUILD_TYPE=Debug \
  -DSHOP_BUILD_TESTS=ON -DSHOP_SANITIZE=ON -DSHOP_WERROR=ON >/dev/null
cmake --build "$root/build-test" -j2
bash "$root/scripts/postgres-up.sh"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$root/build-test" --output-on-failure -j2
