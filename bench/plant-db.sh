#!/usr/bin/env bash
# Makes a plant-size database on the local server: a fresh database from
# sql/schema.sql loaded with COPY from the plantgen generator. A database made
# earlier with the same generator options is reused as it is.
#
#   bench/plant-db.sh [--db NAME] [--generator PATH] [--force] [plantgen options]
#
# --db         database name (default shopbench_plant; never shopdb or a test database)
# --generator  the plantgen program (default build-bench/bench/plantgen/plantgen)
# --force      make it again even when it matches
# The plantgen options (--workers, --products, --operations, --years, --months,
# --from, --saturdays, --seed) are listed by "plantgen --help".
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

db=shopbench_plant
generator="$root/build-bench/bench/plantgen/plantgen"
force=0
options=()
while [ $# -gt 0 ]; do
  case "$1" in
    --db) db="$2"; shift 2 ;;
    --generator) generator="$2"; shift 2 ;;
    --force) force=1; shift ;;
    -h|--help) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) options+=("$1"); shift ;;
  esac
done

if ! [[ "$db" =~ ^[a-z_][a-z0-9_]*$ ]] || [ "$db" = shopdb ] || [[ "$db" == shoptest_* ]]; then
  echo "plant-db: refusing database name '$db'" >&2
  exit 2
fi
if [ ! -x "$generator" ]; then
  echo "plant-db: no generator at $generator; build it with bench/run.sh or --generator PATH" >&2
  exit 2
fi

# Fails on an option the generator does not know, before anything is dropped.
description="$("$generator" --describe "${options[@]}")"

bash "$root/scripts/postgres-up.sh" >/dev/null
export PGPASSWORD=wxlmpto PGOPTIONS='-c client_min_messages=warning'
sys_psql() { psql -X -q -h 127.0.0.1 -p 5432 -U sys -v ON_ERROR_STOP=1 "$@"; }

existing="$(sys_psql -d postgres -Atc "select coalesce(shobj_description(oid, 'pg_database'), '')
                                      from pg_database where datname = '$db'")"
if [ "$force" = 0 ] && [ "$existing" = "$description" ]; then
  # A database made by an older schema gets what the schema has gained since.
  for script in "$root"/sql/upgrade/*.sql; do
    if [ -e "$script" ]; then sys_psql -d "$db" -f "$script" >/dev/null; fi
  done
  echo "Database $db is there already ($description)"
  exit 0
fi

echo "Making database $db ($description)"
start=$(date +%s.%N)
sys_psql -d postgres -c "DROP DATABASE IF EXISTS $db WITH (FORCE)"
sys_psql -d postgres -c "CREATE DATABASE $db OWNER sys ENCODING 'UTF8' TEMPLATE template0 LC_COLLATE 'C.UTF-8' LC_CTYPE 'C.UTF-8'"
# A half-loaded database has no description, so the next run makes it again;
# dropping it here just frees the space at once.
drop_unfinished() { sys_psql -d postgres -c "DROP DATABASE IF EXISTS $db WITH (FORCE)" || true; }
trap drop_unfinished EXIT

sys_psql -d "$db" -f "$root/sql/schema.sql" >/dev/null
"$generator" "${options[@]}" | sys_psql -d "$db" --single-transaction -f - >/dev/null
end=$(date +%s.%N)

# The time sheet must add up to the records' hours, day by day.
mismatches="$(sys_psql -d "$db" -Atf "$root/bench/plant-check.sql")"
if [ "$mismatches" != 0 ]; then
  echo "plant-db: $mismatches time sheet cells do not match the records" >&2
  exit 1
fi
sys_psql -d postgres -c "COMMENT ON DATABASE $db IS '$description'"
trap - EXIT

sys_psql -d "$db" -Atc "select format('  %s records, %s time sheet rows, %s workers, %s operations',
  (select count(*) from accounts_dep.smena), (select count(*) from accounts_dep.h_tabel),
  (select count(*) from accounts_dep.person), (select count(*) from accounts_dep.oper))"
awk -v s="$start" -v e="$end" 'BEGIN { printf "  generated and loaded in %.1f s\n", e - s }'
