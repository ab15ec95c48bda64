#!/usr/bin/env bash
# Installs what is needed, builds the program, starts a local PostgreSQL with
# the demo plant and opens the program. Safe to run again: nothing is rebuilt
# or reloaded that is already there, and an existing shopdb is never touched.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j2 --target shopclient
bash "$root/scripts/postgres-up.sh"
bash "$root/scripts/create-demo-db.sh"

program="$root/build/src/shopclient"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo
  echo "Everything is set up, but there is no graphical display here."
  echo "Start the program on a desktop session with:"
  echo "  $program"
  exit 0
fi
exec "$program"
