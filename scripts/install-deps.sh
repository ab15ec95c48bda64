#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Quick when everything is already there.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev libqt6sql6-odbc qt6-qpa-plugins
  unixodbc unixodbc-dev odbc-postgresql libsqliteodbc sqlite3
  libxlsxwriter-dev libminizip-dev libgtest-dev libgmock-dev libbenchmark-dev
  postgresql postgresql-client
  xdg-utils fonts-dejavu-core qt6-translations-l10n poppler-utils
  desktop-file-utils dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
