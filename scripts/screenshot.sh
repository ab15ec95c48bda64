#!/usr/bin/env bash
# Developer aid: starts the program on a virtual display, optionally logs in
# with an access code, and saves a screenshot.
#   bash scripts/screenshot.sh OUT.png [ACCESS_CODE] [-- PROGRAM ARGUMENTS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:?output png}"
code="${2:-}"
shift $(( $# >= 2 ? 2 : 1 ))
[ "${1:-}" = "--" ] && shift

for p in xvfb imagemagick xdotool; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ -n "${missing[*]:-}" ]; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

export DISPLAY=:97
Xvfb "$DISPLAY" -screen 0 1400x900x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $program $xvfb 2>/dev/null || true' EXIT
sleep 1
"$root/build/src/shopclient" "$@" &
program=$!
sleep 3
if [ -n "$code" ]; then
  # No window manager here: give the login window the keyboard by hand.
  xdotool search --onlyvisible --name "Авторизация" windowfocus --sync
  xdotool type --delay 50 "$code"
  xdotool key Return
  sleep 3
fi
import -window root "$out"
echo "saved $out"
