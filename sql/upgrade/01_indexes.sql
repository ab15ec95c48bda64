-- Brings the indexes of a database made from an older sql/schema.sql up to
-- date. Safe to run any number of times:
--   psql -v ON_ERROR_STOP=1 -d DBNAME -f sql/upgrade/01_indexes.sql

SET client_min_messages = warning;

-- The journal (one day, one shift), the daily hour sums, the month rebuild
-- and the report period filter.
CREATE INDEX IF NOT EXISTS smena_data_smena_idx ON accounts_dep.smena (data, smena);

-- The piece-rate steps of one operation.
CREATE INDEX IF NOT EXISTS norm_o_id_idx ON accounts_dep.norm (o_id);

-- The time sheet: one cell row by worker, shift, month and year; one shift of
-- a month for the grids, a whole month for the printout and the rebuild. The
-- month index without the shift serves nothing the new one does not.
CREATE INDEX IF NOT EXISTS h_tabel_key_idx ON accounts_dep.h_tabel (w_id, smena, month, year);
CREATE INDEX IF NOT EXISTS h_tabel_month_shift_idx ON accounts_dep.h_tabel (year, month, smena);
DROP INDEX IF EXISTS accounts_dep.h_tabel_month_idx;

ANALYZE accounts_dep.smena, accounts_dep.norm, accounts_dep.h_tabel;
