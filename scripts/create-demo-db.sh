#!/usr/bin/env bash
# Creates the demo database "shopdb" (owned by sys, UTF8) on the local server
# and fills it from sql/schema.sql and sql/demo.sql. An existing shopdb is left
# exactly as it is.
set -euo pipefail

repo="$(cd "$(dirname "$0")/.." && pwd)"
db=shopdb

"$repo/scripts/postgres-up.sh"

export PGPASSWORD=wxlmpto
sys_psql() { psql -X -q -h 127.0.0.1 -p 5432 -U sys -v ON_ERROR_STOP=1 "$@"; }

if [ "$(sys_psql -d postgres -Atc "select count(*) from pg_database where datname = '$db'")" != 0 ]; then
  echo "Database $db exists already; nothing to do"
  exit 0
fi

echo "Creating database $db"
sys_psql -d postgres -c "CREATE DATABASE $db OWNER sys ENCODING 'UTF8' TEMPLATE template0 LC_COLLATE 'C.UTF-8' LC_CTYPE 'C.UTF-8'"

# A half-filled database would pass for a finished one on the next run, so
# the one created here goes again if loading it fails.
drop_unfinished() { sys_psql -d postgres -c "DROP DATABASE IF EXISTS $db" || true; }
trap drop_unfinished EXIT

sys_psql -d "$db" -f "$repo/sql/schema.sql" >/dev/null
sys_psql -d "$db" -f "$repo/sql/demo.sql" >/dev/null

trap - EXIT
echo "Database $db is ready"
