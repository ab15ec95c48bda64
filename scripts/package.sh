#!/usr/bin/env bash
# Builds the Debian package of the program, shopclient_<version>_amd64.deb, in the package's
# build folder (build-package/, or $SHOP_PACKAGE_BUILD_DIR) and prints where it is.
#   bash scripts/package.sh
#   apt-get install ./build-package/shopclient_<version>_amd64.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SHOP_PACKAGE_BUILD_DIR:-$root/build-package}"

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DSHOP_BUILD_TESTS=OFF -DSHOP_BUILD_BENCH=OFF -DSHOP_SANITIZE=OFF >/dev/null
cmake --build "$build" -j2 --target shopclient
rm -f "$build"/shopclient_*.deb
(cd "$build" && cpack -G DEB >/dev/null)

package="$(ls "$build"/shopclient_*_amd64.deb)"
echo "Package: $package"
dpkg-deb --field "$package" Package Version Depends
