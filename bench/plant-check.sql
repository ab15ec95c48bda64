-- The number of faults of the time sheet against the production records: cells
-- that differ from the hours of the records of their worker, shift and day
-- (cells of days without records must read 0), days with records whose worker
-- has no row for that shift and month, and rows repeated for one worker,
-- shift, month and year.
WITH record_hours AS (
    SELECT w_id, smena::integer AS smena, extract(year FROM data)::integer AS year,
           extract(month FROM data)::integer AS month, extract(day FROM data)::integer AS day,
           sum(time) AS hours
    FROM accounts_dep.smena
    GROUP BY 1, 2, 3, 4, 5
), cells AS (
    SELECT h.w_id, h.smena, h.year, h.month, d.day::integer AS day, d.hours
    FROM accounts_dep.h_tabel h
    CROSS JOIN LATERAL unnest(ARRAY[d1, d2, d3, d4, d5, d6, d7, d8, d9, d10, d11,
                                      d12, d13, d14, d15, d16, d17, d18, d19, d20, d21, d22,
                                      d23, d24, d25, d26, d27, d28, d29, d30, d31])
        WITH ORDINALITY AS d(hours, day)
)
SELECT (SELECT count(*)
        FROM cells c
        FULL JOIN record_hours r USING (w_id, smena, year, month, day)
        WHERE c.w_id IS NULL OR coalesce(c.hours, 0) <> coalesce(r.hours, 0))
     + (SELECT count(*) - count(DISTINCT (w_id, smena, month, year)) FROM accounts_dep.h_tabel);
