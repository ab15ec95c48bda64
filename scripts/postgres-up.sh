#!/usr/bin/env bash
# Makes sure a local PostgreSQL 15 server listens on 127.0.0.1:5432 and that the
# program's account "sys" can log in there with its password and create
# databases. Works without systemd; safe to run again and quick when everything
# is already in place.
set -euo pipefail

version=15
cluster=main
host=127.0.0.1
port=5432
role=sys
password=wxlmpto

as_postgres() { runuser -u postgres -- "$@"; }
admin_psql() { as_postgres psql -X -q -v ON_ERROR_STOP=1 -p "$port" -d postgres "$@"; }
sys_login_works() {
  PGPASSWORD="$password" psql -X -h "$host" -p "$port" -U "$role" -d postgres \
    -Atc 'select 1' >/dev/null 2>&1
}

if ! pg_lsclusters -h | awk -v v="$version" -v c="$cluster" '$1 == v && $2 == c { f = 1 } END { exit !f }'; then
  echo "Creating PostgreSQL cluster $version/$cluster"
  pg_createcluster --encoding=UTF8 --locale=C.UTF-8 --port="$port" "$version" "$cluster"
fi

if ! pg_ctlcluster "$version" "$cluster" status >/dev/null 2>&1; then
  echo "Starting PostgreSQL cluster $version/$cluster"
  pg_ctlcluster "$version" "$cluster" start
fi

for _ in $(seq 1 60); do
  pg_isready -q -h "$host" -p "$port" && break
  sleep 0.5
done
if ! pg_isready -q -h "$host" -p "$port"; then
  echo "PostgreSQL does not answer on $host:$port" >&2
  exit 1
fi

if [ "$(admin_psql -Atc "select count(*) from pg_roles where rolname = '$role'")" = 0 ]; then
  echo "Creating role $role"
  admin_psql -c "CREATE ROLE $role LOGIN CREATEDB PASSWORD '$password'"
fi

if ! sys_login_works; then
  # Password login over TCP needs a host rule for 127.0.0.1 with a password
  # method ahead of any other rule that would catch the connection.
  hba_file="$(admin_psql -Atc 'show hba_file')"
  rule="host    all             all             $host/32            scram-sha-256"
  if ! grep -qxF "$rule" "$hba_file"; then
    echo "Allowing password login from $host in $hba_file"
    sed -i "0,/^[[:space:]]*[^#[:space:]]/s||$rule\n&|" "$hba_file"
  fi
  admin_psql -c "ALTER ROLE $role LOGIN CREATEDB PASSWORD '$password'" -c 'SELECT pg_reload_conf()' >/dev/null
  sleep 1
  if ! sys_login_works; then
    echo "Role $role cannot log in over TCP on $host:$port" >&2
    exit 1
  fi
fi

echo "PostgreSQL $version/$cluster is ready on $host:$port"
