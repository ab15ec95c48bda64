-- Adds the record history and the closed months to a database made from an
-- older sql/schema.sql. Safe to run any number of times:
--   psql -v ON_ERROR_STOP=1 -d DBNAME -f sql/upgrade/02_history_and_closed_months.sql

SET client_encoding = 'UTF8';
SET client_min_messages = warning;

-- Who wrote: the connection's own name (this program names its workstation,
-- build and user there), the database account and the client address.
CREATE OR REPLACE FUNCTION accounts_dep.history_workstation() RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT concat_ws(' ', nullif(current_setting('application_name'), ''),
                     '(' || current_user || coalesce('@' || host(inet_client_addr()), '') || ')')
$$;

-- The program's role, which it sets on its connection after the login;
-- other writers show their database account.
CREATE OR REPLACE FUNCTION accounts_dep.history_role() RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce(nullif(current_setting('shop.role', true), ''), current_user::text)
$$;

-- Every version of every production record, whoever wrote it: the row before
-- and after each insert, change and deletion, a record restored from its
-- deleted version, and one line per legacy import of the records.
CREATE TABLE IF NOT EXISTS accounts_dep.smena_history (
    id          bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    changed_at  timestamptz NOT NULL DEFAULT now(),
    action      text NOT NULL
                CHECK (action IN ('insert', 'update', 'delete', 'restore', 'import')),
    record_id   integer,
    workstation text NOT NULL DEFAULT accounts_dep.history_workstation(),
    role        text NOT NULL DEFAULT accounts_dep.history_role(),
    old_row     jsonb,
    new_row     jsonb
);
CREATE INDEX IF NOT EXISTS smena_history_record_idx
    ON accounts_dep.smena_history (record_id, id);
-- The records deleted from one day and shift.
CREATE INDEX IF NOT EXISTS smena_history_deleted_idx
    ON accounts_dep.smena_history ((old_row ->> 'data'), (old_row ->> 'smena'))
    WHERE action = 'delete';

-- Months whose records and time sheet are final. A plain
--   INSERT INTO accounts_dep.closed_month (year, month) VALUES (2026, 3);
-- closes one; deleting its row opens it again.
CREATE TABLE IF NOT EXISTS accounts_dep.closed_month (
    year      integer NOT NULL,
    month     integer NOT NULL CHECK (month BETWEEN 1 AND 12),
    closed_at timestamptz NOT NULL DEFAULT now(),
    closed_by text NOT NULL DEFAULT accounts_dep.history_workstation(),
    PRIMARY KEY (year, month)
);

-- Months are keyed year * 100 + month. Writers take a month's lock shared,
-- closing takes it exclusive: a month is never closed under a write into it
-- that has not yet committed, and a write that waited sees it closed.
CREATE OR REPLACE FUNCTION accounts_dep.require_open_months(touched integer[]) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    closed integer;
BEGIN
    PERFORM pg_advisory_xact_lock_shared(74002, m)
    FROM (SELECT DISTINCT m FROM unnest(touched) AS m ORDER BY m) AS months;
    SELECT c.year * 100 + c.month INTO closed
    FROM accounts_dep.closed_month c
    WHERE c.year * 100 + c.month = ANY (touched)
    ORDER BY 1 LIMIT 1;
    IF FOUND THEN
        RAISE EXCEPTION 'Месяц %.% закрыт: изменения запрещены',
            lpad((closed % 100)::text, 2, '0'), closed / 100;
    END IF;
END
$$;

CREATE OR REPLACE FUNCTION accounts_dep.closed_month_locked() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM pg_advisory_xact_lock(74002, NEW.year * 100 + NEW.month);
    RETURN NEW;
END
$$;
CREATE OR REPLACE TRIGGER closed_month_locked
    BEFORE INSERT OR UPDATE ON accounts_dep.closed_month
    FOR EACH ROW EXECUTE FUNCTION accounts_dep.closed_month_locked();

-- Production records: refused in a closed month (the old and the new day of a
-- change), recorded in the history otherwise. The legacy import turns the
-- per-record history off for its own transaction ("shop.history" = 'off') and
-- writes one summary line instead.
CREATE OR REPLACE FUNCTION accounts_dep.smena_written() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    history boolean := current_setting('shop.history', true) IS DISTINCT FROM 'off';
    restored integer := nullif(current_setting('shop.restore', true), '')::integer;
BEGIN
    IF TG_OP = 'INSERT' THEN
        PERFORM accounts_dep.require_open_months(array(
            SELECT DISTINCT (extract(year FROM data) * 100 + extract(month FROM data))::integer
            FROM new_rows WHERE data IS NOT NULL));
        IF history THEN
            INSERT INTO accounts_dep.smena_history (action, record_id, old_row, new_row)
            SELECT CASE WHEN restored IS NULL THEN 'insert' ELSE 'restore' END, n.id,
                   (SELECT h.old_row FROM accounts_dep.smena_history h
                    WHERE h.action = 'delete' AND h.record_id = restored
                    ORDER BY h.id DESC LIMIT 1),
                   to_jsonb(n)
            FROM new_rows n ORDER BY n.id;
        END IF;
    ELSIF TG_OP = 'UPDATE' THEN
        PERFORM accounts_dep.require_open_months(array(
            SELECT DISTINCT (extract(year FROM data) * 100 + extract(month FROM data))::integer
            FROM (SELECT data FROM old_rows UNION ALL SELECT data FROM new_rows) AS days
            WHERE data IS NOT NULL));
        IF history THEN
            INSERT INTO accounts_dep.smena_history (action, record_id, old_row, new_row)
            SELECT 'update', coalesce(n.id, o.id), to_jsonb(o), to_jsonb(n)
            FROM old_rows o FULL JOIN new_rows n ON n.id = o.id
            ORDER BY coalesce(n.id, o.id);
        END IF;
    ELSE
        PERFORM accounts_dep.require_open_months(array(
            SELECT DISTINCT (extract(year FROM data) * 100 + extract(month FROM data))::integer
            FROM old_rows WHERE data IS NOT NULL));
        IF history THEN
            INSERT INTO accounts_dep.smena_history (action, record_id, old_row)
            SELECT 'delete', o.id, to_jsonb(o) FROM old_rows o ORDER BY o.id;
        END IF;
    END IF;
    RETURN NULL;
END
$$;
CREATE OR REPLACE TRIGGER smena_inserted
    AFTER INSERT ON accounts_dep.smena REFERENCING NEW TABLE AS new_rows
    FOR EACH STATEMENT EXECUTE FUNCTION accounts_dep.smena_written();
CREATE OR REPLACE TRIGGER smena_updated
    AFTER UPDATE ON accounts_dep.smena REFERENCING OLD TABLE AS old_rows NEW TABLE AS new_rows
    FOR EACH STATEMENT EXECUTE FUNCTION accounts_dep.smena_written();
CREATE OR REPLACE TRIGGER smena_deleted
    AFTER DELETE ON accounts_dep.smena REFERENCING OLD TABLE AS old_rows
    FOR EACH STATEMENT EXECUTE FUNCTION accounts_dep.smena_written();

-- Time sheet rows of a closed month stay as they are.
CREATE OR REPLACE FUNCTION accounts_dep.h_tabel_written() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'INSERT' THEN
        PERFORM accounts_dep.require_open_months(array(
            SELECT DISTINCT year * 100 + month FROM new_rows));
    ELSIF TG_OP = 'UPDATE' THEN
        PERFORM accounts_dep.require_open_months(array(
            SELECT DISTINCT year * 100 + month
            FROM (SELECT year, month FROM old_rows UNION ALL SELECT year, month FROM new_rows) AS rows));
    ELSE
        PERFORM accounts_dep.require_open_months(array(
            SELECT DISTINCT year * 100 + month FROM old_rows));
    END IF;
    RETURN NULL;
END
$$;
CREATE OR REPLACE TRIGGER h_tabel_inserted
    AFTER INSERT ON accounts_dep.h_tabel REFERENCING NEW TABLE AS new_rows
    FOR EACH STATEMENT EXECUTE FUNCTION accounts_dep.h_tabel_written();
CREATE OR REPLACE TRIGGER h_tabel_updated
    AFTER UPDATE ON accounts_dep.h_tabel REFERENCING OLD TABLE AS old_rows NEW TABLE AS new_rows
    FOR EACH STATEMENT EXECUTE FUNCTION accounts_dep.h_tabel_written();
CREATE OR REPLACE TRIGGER h_tabel_deleted
    AFTER DELETE ON accounts_dep.h_tabel REFERENCING OLD TABLE AS old_rows
    FOR EACH STATEMENT EXECUTE FUNCTION accounts_dep.h_tabel_written();

-- Emptying a table wholesale would take a closed month's rows with it.
CREATE OR REPLACE FUNCTION accounts_dep.refuse_truncating_closed_months() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    closed record;
BEGIN
    FOR closed IN SELECT year, month FROM accounts_dep.closed_month ORDER BY year, month LOOP
        IF (TG_TABLE_NAME = 'smena' AND EXISTS (
                SELECT FROM accounts_dep.smena
                WHERE data >= make_date(closed.year, closed.month, 1)
                  AND data < make_date(closed.year, closed.month, 1) + interval '1 month'))
           OR (TG_TABLE_NAME = 'h_tabel' AND EXISTS (
                SELECT FROM accounts_dep.h_tabel
                WHERE year = closed.year AND month = closed.month)) THEN
            RAISE EXCEPTION 'Месяц %.% закрыт: изменения запрещены',
                lpad(closed.month::text, 2, '0'), closed.year;
        END IF;
    END LOOP;
    RETURN NULL;
END
$$;
CREATE OR REPLACE TRIGGER smena_truncated
    BEFORE TRUNCATE ON accounts_dep.smena
    FOR EACH STATEMENT EXECUTE FUNCTION accounts_dep.refuse_truncating_closed_months();
CREATE OR REPLACE TRIGGER h_tabel_truncated
    BEFORE TRUNCATE ON accounts_dep.h_tabel
    FOR EACH STATEMENT EXECUTE FUNCTION accounts_dep.refuse_truncating_closed_months();

-- The history is written only by the triggers above and never rewritten.
CREATE OR REPLACE FUNCTION accounts_dep.refuse_history_rewrite() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION 'История записей не изменяется';
END
$$;
CREATE OR REPLACE TRIGGER smena_history_kept
    BEFORE UPDATE OR DELETE ON accounts_dep.smena_history
    FOR EACH STATEMENT EXECUTE FUNCTION accounts_dep.refuse_history_rewrite();
