#!/usr/bin/env bash
# Makes the demo plant of sql/demo.sql as a benchmark database on the local
# server, the first time only: the small plant the start-up benchmark holds
# the large databases against. shopdb itself is never touched.
#
#   bench/demo-db.sh [--db NAME]     (default shopbench_demo)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

db=shopbench_demo
if [ "${1:-}" = --db ]; then db="$2"; fi
if ! [[ "$db" =~ ^[a-z_][a-z0-9_]*$ ]] || [ "$db" = shopdb ] || [[ "$db" == shoptest_* ]]; then
  echo "demo-db: refusing database name '$db'" >&2
  exit 2
fi

export PGPASSWORD=wxlmpto PGOPTIONS='-c client_min_messages=warning'
sys_psql() { psql -X -q -h 127.0.0.1 -p 5432 -U sys -v ON_ERROR_STOP=1 "$@"; }

# Only a database that finished loading carries the comment.
if [ "$(sys_psql -d postgres -Atc "select coalesce(shobj_description(oid, 'pg_database'), '')
                                   from pg_database where datname = '$db'")" = "demo plant" ]; then
  echo "Database $db is there already (demo plant)"
  exit 0
fi

echo "Making database $db (demo plant)"
sys_psql -d postgres -c "DROP DATABASE IF EXISTS $db WITH (FORCE)"
sys_psql -d postgres -c "CREATE DATABASE $db OWNER sys ENCODING 'UTF8' TEMPLATE template0 LC_COLLATE 'C.UTF-8' LC_CTYPE 'C.UTF-8'"
sys_psql -d "$db" -f "$root/sql/schema.sql" >/dev/null
sys_psql -d "$db" -f "$root/sql/demo.sql" >/dev/null
sys_psql -d postgres -c "COMMENT ON DATABASE $db IS 'demo plant'"
