-- A small plant for the demo and for manual checks: look-up tables, workers,
-- products, kinds of operation, operations with their piece-rate steps, three
-- months of production records ending today, and the matching time sheets.
-- Runs once, after schema.sql, into a fresh database. Dates are relative to
-- the day it is loaded.

SET client_encoding = 'UTF8';
SET client_min_messages = warning;
SELECT setseed(0.1975);

-- Look-up tables of the worker editor.
INSERT INTO cmn_department.department (id, id_branch, id_parent, s_code, s_caption, s_description) VALUES
    (1, 1, NULL, '01',    'Цех металлоконструкций № 1',  'Производство систем навесных фасадов'),
    (2, 1, 1,    '01.01', 'Заготовительный участок',     'Резка, штамповка и гибка'),
    (3, 1, 1,    '01.02', 'Сборочно-сварочный участок',  'Сварка кронштейнов и удлинителей'),
    (4, 1, 1,    '01.03', 'Участок порошковой окраски',  'Грунтование и окраска по RAL'),
    (5, 1, 1,    '01.04', 'Участок упаковки',            'Упаковка готовой продукции'),
    (6, 1, 1,    '01.05', 'Склад готовой продукции',     NULL);

INSERT INTO hrms_staffpos.staffpos (id, id_department, s_code, s_caption, d_begin, d_end, s_description) VALUES
    (1, 2, '101', 'Резчик металла',            DATE '2015-01-01', NULL, 'Гильотинные ножницы, ленточная пила'),
    (2, 2, '102', 'Штамповщик',                DATE '2015-01-01', NULL, 'Кривошипные прессы'),
    (3, 2, '103', 'Оператор гибочного пресса', DATE '2015-01-01', NULL, 'Листогибочный пресс с ЧПУ'),
    (4, 3, '201', 'Электросварщик',            DATE '2015-01-01', NULL, NULL),
    (5, 4, '301', 'Маляр',                     DATE '2015-01-01', NULL, 'Порошковая окраска'),
    (6, 5, '401', 'Упаковщик',                 DATE '2015-01-01', NULL, NULL),
    (7, 1, '001', 'Мастер участка',            DATE '2015-01-01', NULL, NULL),
    (8, 6, '501', 'Кладовщик',                 DATE '2015-01-01', NULL, NULL);

INSERT INTO adm_role.roles (id, s_name, s_caption, d_begin, d_end, b_active) VALUES
    (1, 'viewer',      'Просмотр',      DATE '2015-01-01', NULL, 'true'),
    (2, 'foreman',     'Мастер',        DATE '2015-01-01', NULL, 'true'),
    (3, 'storekeeper', 'Кладовщик',     DATE '2015-01-01', NULL, 'true'),
    (4, 'admin',       'Полный доступ', DATE '2015-01-01', NULL, 'true'),
    (5, 'guest',       'Гость',         DATE '2015-01-01', DATE '2019-12-31', 'false');

-- Kinds of operation, with the demo's base piece price and output per hour.
CREATE TEMP TABLE demo_kind (n int, vid text, naimen smallint, base_price numeric, per_hour numeric);
INSERT INTO demo_kind VALUES
    (1, 'Резка',               1, 0.60, 60),
    (2, 'Штамповка',           1, 0.85, 45),
    (3, 'Гибка',               1, 1.10, 40),
    (4, 'Сварка',              0, 4.50, 8),
    (5, 'Покраска порошковая', 0, 2.40, 30),
    (6, 'Упаковка',            0, 0.35, 90);

INSERT INTO accounts_dep.vid_oper (vid)
SELECT vid FROM demo_kind ORDER BY n;

-- Workers: name, position (a staffpos caption), the shift they usually work.
CREATE TEMP TABLE demo_worker (n int, fio text, staffpos text, shift smallint);
INSERT INTO demo_worker VALUES
    (1,  'Абрамов А. В.',    'Резчик металла',            1),
    (2,  'Белов С. Н.',      'Резчик металла',            2),
    (3,  'Васильева Е. А.',  'Резчик металла',            3),
    (4,  'Гусев Д. М.',      'Штамповщик',                1),
    (5,  'Давыдов П. И.',    'Штамповщик',                1),
    (6,  'Егорова Н. В.',    'Штамповщик',                2),
    (7,  'Жуков А. С.',      'Штамповщик',                3),
    (8,  'Зайцев В. П.',     'Оператор гибочного пресса', 1),
    (9,  'Ильин К. О.',      'Оператор гибочного пресса', 2),
    (10, 'Ковалёв Р. Ю.',    'Оператор гибочного пресса', 2),
    (11, 'Лебедева О. Н.',   'Оператор гибочного пресса', 3),
    (12, 'Морозов Е. Г.',    'Электросварщик',            1),
    (13, 'Никитин С. А.',    'Электросварщик',            1),
    (14, 'Орлов В. В.',      'Электросварщик',            2),
    (15, 'Павлова Т. И.',    'Электросварщик',            3),
    (16, 'Романов Г. Д.',    'Маляр',                     1),
    (17, 'Соколов М. Е.',    'Маляр',                     2),
    (18, 'Тарасов И. Л.',    'Маляр',                     2),
    (19, 'Устинова Л. М.',   'Маляр',                     3),
    (20, 'Фёдоров Н. К.',    'Упаковщик',                 1),
    (21, 'Харитонов Ю. Б.',  'Упаковщик',                 1),
    (22, 'Цветков А. Р.',    'Упаковщик',                 2),
    (23, 'Чернов О. С.',     'Упаковщик',                 3),
    (24, 'Шестаков В. А.',   'Мастер участка',            1),
    (25, 'Яковлева М. П.',   'Кладовщик',                 1),
    -- a namesake of worker 12: two people, two lines in every output by worker
    (26, 'Морозов Е. Г.',    'Упаковщик',                 2);

INSERT INTO accounts_dep.person (fio, s_staffpos_hl)
SELECT w.fio, s.s_caption
FROM demo_worker w
JOIN hrms_staffpos.staffpos s ON s.s_caption = w.staffpos
ORDER BY w.n;

-- Which kind of operation each position performs.
CREATE TEMP TABLE demo_skill (staffpos text, vid text);
INSERT INTO demo_skill VALUES
    ('Резчик металла',            'Резка'),
    ('Штамповщик',                'Штамповка'),
    ('Оператор гибочного пресса', 'Гибка'),
    ('Электросварщик',            'Сварка'),
    ('Маляр',                     'Покраска порошковая'),
    ('Упаковщик',                 'Упаковка');

-- Products: mark, boxes per piece, a size factor that scales prices and output.
-- "КР АL 90" and "ПРZ-60" are typed with a Latin L and Z, "КР АЛ 120" and
-- "ПРЗ-60" are their Cyrillic look-alikes; "кл1304-2" is typed in lower case.
CREATE TEMP TABLE demo_product (n int, marka text, massa double precision, size numeric);
INSERT INTO demo_product VALUES
    (1,  'ПЛ-40',      0.02,   1.0),
    (2,  'КР-90',      0.01,   1.2),
    (3,  'КР АL 90',   0.01,   1.5),
    (4,  'КР АЛ 120',  0.0125, 1.4),
    (5,  'ПП-3',       0.002,  0.5),
    (6,  'М25',        0.005,  0.6),
    (7,  'ПР-1',       0.05,   2.0),
    (8,  'ПРН-12',     0.04,   1.8),
    (9,  'ПРГ 40',     0.04,   1.8),
    (10, 'ПРZ-60',     0.05,   2.0),
    (11, 'ПРЗ-60',     0.05,   2.0),
    (12, 'САМ 4,2х19', 0.001,  0.3),
    (13, 'МДФ-1',      0.004,  0.5),
    (14, 'УДЛ-150',    0.02,   1.1),
    (15, 'КЛОЦ-1',     0.004,  0.6),
    (16, 'С1КЛ-05',    0.004,  0.7),
    (17, 'ПДГВ-20',    0.05,   2.2),
    (18, 'ПРД У 20',   0.05,   2.2),
    (19, 'кл1304-2',   0.004,  0.8),
    (20, 'Уголок 30',  0.025,  1.3);

-- Nomenclature names by mark prefix, applied in order; the last matching
-- prefix wins, and a mark matching none is named by its first three
-- characters. "Z" in ПРZ and "L" in КР АL are Latin letters.
CREATE TEMP TABLE demo_nom_rule (n int, pattern text, nom text);
INSERT INTO demo_nom_rule VALUES
    (1,  'ПЛ',     'Платик'),
    (2,  'КР',     'Кронштейны оцинкованные'),
    (3,  'ПП',     'Паранитовые прокладки'),
    (4,  'М2',     'М2'),
    (5,  'ПР',     'Профиль основной'),
    (6,  'ПРН',    'Профиль Н-обр.'),
    (7,  'ПРГ',    'Профиль ГО'),
    (8,  'ПРZ',    'Профиль Z-обр.'),
    (9,  'САМ',    'Саморезы'),
    (10, 'МДФ',    'МДФ скобы'),
    (11, 'УДЛ',    'Удленитель'),
    (12, 'КЛОЦ',   'Кляммеры оцинкованные'),
    (13, 'С1КЛ',   'Кляммеры поворотные'),
    (14, 'С2КЛ',   'Кляммеры дистанционные'),
    (15, 'С3КЛ',   'Кляммеры концевые'),
    (16, 'ПДГВ',   'Профильи декоративн. горизонт.вертик.'),
    (17, 'ПРД У',  'Профили дек. угловые'),
    (18, 'ПРД В',  'Профили дек. вертикальные'),
    (19, 'ПРД Г',  'Профили дек. горизонтальные'),
    (20, 'КЛ430',  'Кляммеры нерж., 430'),
    (21, 'КР АL',  'Кронштейны аллюминиевые'),
    (22, 'КЛ1304', 'Кляммеры нерж., 12Х18');

INSERT INTO accounts_dep.izdel (marka, nom, massa)
SELECT p.marka,
       coalesce((SELECT r.nom
                 FROM demo_nom_rule r
                 WHERE upper(left(p.marka, length(r.pattern))) = r.pattern
                 ORDER BY r.n DESC
                 LIMIT 1),
                left(btrim(p.marka), 3)),
       p.massa
FROM demo_product p
ORDER BY p.n;

-- Operations: every product gets three or four kinds of operation, each for
-- the kind's usual product kind; some products are also primed as blanks.
CREATE TEMP TABLE demo_oper AS
SELECT p.n AS product_n, k.n AS kind_n, k.naimen
FROM demo_product p CROSS JOIN demo_kind k
WHERE (p.n * 7 + k.n * 3) % 5 < 3
UNION ALL
SELECT p.n, k.n, 1
FROM demo_product p CROSS JOIN demo_kind k
WHERE k.vid = 'Покраска порошковая' AND (p.n * 7 + k.n * 3) % 5 < 3 AND p.n % 3 = 0;

INSERT INTO accounts_dep.oper (vid, naimen, i_id, cena_new)
SELECT v.id, o.naimen, i.id, round(k.base_price * p.size, 2)
FROM demo_oper o
JOIN demo_product p ON p.n = o.product_n
JOIN demo_kind k ON k.n = o.kind_n
JOIN accounts_dep.izdel i ON i.marka = p.marka
JOIN accounts_dep.vid_oper v ON v.vid = k.vid
ORDER BY p.n, k.n, o.naimen;

-- One to three piece-rate steps: a higher threshold pays a little more per
-- piece and a bonus; the lowest price is the price-list price.
INSERT INTO accounts_dep.norm (o_id, norma, price, prize)
SELECT o.id,
       step * (round(k.per_hour * 8 / p.size / 10) * 10)::int,
       round(k.base_price * p.size * (1 + 0.1 * (step - 1)), 2),
       (step - 1) * 5
FROM accounts_dep.oper o
JOIN accounts_dep.izdel i ON i.id = o.i_id
JOIN demo_product p ON p.marka = i.marka
JOIN accounts_dep.vid_oper v ON v.id = o.vid
JOIN demo_kind k ON k.vid = v.vid
CROSS JOIN LATERAL generate_series(1, 1 + o.id % 3) AS step
ORDER BY o.id, step;

-- Production records, from the first day of the month before last up to
-- today. A turn is one worker's work in one shift on one day: most workers
-- come on working days in their own shift, a few on Saturdays, hardly anyone
-- on Sundays, and some stay for overtime (shift 4). A turn is split into one
-- to three operations of the worker's trade.
CREATE TEMP TABLE demo_turn AS
WITH candidate AS MATERIALIZED (
    -- the draw is made per worker and day here, in the select list: a
    -- condition on the day alone would be decided once per day for everyone
    SELECT w.id AS w_id, s.vid, day::date AS data, dw.shift AS smena, random() AS draw
    FROM demo_worker dw
    JOIN demo_skill s ON s.staffpos = dw.staffpos
    JOIN accounts_dep.person w ON w.fio = dw.fio AND w.s_staffpos_hl = dw.staffpos
    CROSS JOIN generate_series(date_trunc('month', current_date) - interval '2 months',
                               current_date, interval '1 day') AS day
)
SELECT w_id, vid, data, smena,
       CASE WHEN random() < 0.06 THEN 10 ELSE 8 END AS hours,
       1 + floor(random() * 3)::int AS n_ops
FROM candidate
WHERE draw < CASE
                 WHEN data = current_date THEN 0.95
                 WHEN extract(isodow FROM data) = 6 THEN 0.2
                 WHEN extract(isodow FROM data) = 7 THEN 0.04
                 ELSE 0.9
             END;

INSERT INTO demo_turn (w_id, vid, data, smena, hours, n_ops)
SELECT w_id, vid, data, 4, 2 + floor(random() * 3)::int, 1
FROM demo_turn
WHERE extract(isodow FROM data) < 6 AND random() < 0.08;

-- Each turn takes one to three different operations of the worker's trade.
CREATE TEMP TABLE demo_pick AS
SELECT t.w_id, t.data, t.smena, t.hours, t.n_ops, t.vid, op.id AS o_id, op.i_id,
       row_number() OVER (PARTITION BY t.w_id, t.data, t.smena ORDER BY random()) AS j
FROM demo_turn t
JOIN accounts_dep.vid_oper v ON v.vid = t.vid
JOIN accounts_dep.oper op ON op.vid = v.id;
DELETE FROM demo_pick WHERE j > n_ops;

CREATE TEMP TABLE demo_record AS
SELECT s.*,
       greatest(1, round(s.per_hour * s.time / s.size * (0.8 + 0.4 * random()::numeric))) AS kol_vo,
       CASE WHEN s.vid = 'Покраска порошковая'
            THEN (ARRAY[0, 1, 1, 7035, 7035, 9003, 8017, 6005, 3005, 5005])[1 + floor(random() * 10)::int]
            ELSE 0
       END AS color
FROM (
    SELECT pk.w_id, pk.data, pk.smena, pk.o_id, pk.i_id, pk.vid, p.size, k.per_hour,
           -- the turn's hours spread over its operations, adding up to the turn
           pk.hours * pk.j / pk.n_ops - pk.hours * (pk.j - 1) / pk.n_ops AS time,
           (SELECT min(price) FROM accounts_dep.norm WHERE o_id = pk.o_id) AS base_price
    FROM demo_pick pk
    JOIN demo_kind k ON k.vid = pk.vid
    JOIN accounts_dep.izdel i ON i.id = pk.i_id
    JOIN demo_product p ON p.marka = i.marka
) AS s;

-- The price is the lowest step price, doubled on Saturday and Sunday, then
-- raised by 1.2 in shift 3 and by 1.5 in overtime, rounded to 4 decimals.
INSERT INTO accounts_dep.smena (w_id, i_id, o_id, cena, kol_vo, brak, data, smena,
                                color, time, vvod, ok)
SELECT r.w_id, r.i_id, r.o_id,
       round(r.base_price::numeric
             * CASE WHEN extract(isodow FROM r.data) >= 6 THEN 2 ELSE 1 END
             * CASE r.smena WHEN 3 THEN 1.2 WHEN 4 THEN 1.5 ELSE 1 END, 4),
       r.kol_vo,
       CASE WHEN random() < 0.15 THEN least(r.kol_vo, 1 + floor(random() * 3)) ELSE 0 END,
       r.data, r.smena, r.color, r.time,
       CASE WHEN r.data < current_date AND random() < 0.3 THEN r.data + 1 ELSE r.data END,
       CASE WHEN random() < CASE WHEN r.data < current_date - 7 THEN 0.85 ELSE 0.2 END
            THEN 'ok' ELSE 'no'
       END
FROM demo_record r
ORDER BY r.data, r.smena, r.w_id, r.o_id;

-- Time sheets: one row per worker, shift and month, each day cell the hours of
-- that worker's records of that shift and day.
INSERT INTO accounts_dep.h_tabel (w_id, smena, month, year)
SELECT DISTINCT w_id, smena, extract(month FROM data)::int, extract(year FROM data)::int
FROM accounts_dep.smena
ORDER BY 4, 3, 2, 1;

DO $$
BEGIN
    FOR day IN 1..31 LOOP
        EXECUTE format(
            'UPDATE accounts_dep.h_tabel h SET d%s = s.tim
             FROM (SELECT w_id, smena, data, sum(time) AS tim
                   FROM accounts_dep.smena
                   WHERE extract(day FROM data) = %s
                   GROUP BY w_id, smena, data) s
             WHERE h.w_id = s.w_id AND h.smena = s.smena
               AND h.month = extract(month FROM s.data) AND h.year = extract(year FROM s.data)',
            day, day);
    END LOOP;
END
$$;

-- The record history and a closed month, so that the history window and the
-- time sheet have something to show on the first start: two workstations
-- change a few of today's first-shift records and delete two of them, and the
-- office closes the month before last.
-- Today's first-shift records in the journal's order.
CREATE TEMP TABLE demo_today AS
SELECT s.id, row_number() OVER (ORDER BY p.s_caption, s.id) AS n
FROM accounts_dep.smena s JOIN cmn_contractor.person p ON p.id = s.w_id
WHERE s.data = current_date AND s.smena = 1;

SET application_name = 'shopclient 20260105.32400 CEH1-MASTER ivanova';
SELECT set_config('shop.role', 'мастер', false);
UPDATE accounts_dep.smena SET kol_vo = kol_vo + 5, brak = brak + 1, vvod = current_date
WHERE id IN (SELECT id FROM demo_today ORDER BY n LIMIT 3);

SET application_name = 'shopclient 20260105.32400 BUH-2 sidorova';
SELECT set_config('shop.role', 'полный доступ', false);
UPDATE accounts_dep.smena SET time = greatest(time - 1, 0), ok = 'ok', vvod = current_date
WHERE id = (SELECT id FROM demo_today ORDER BY n LIMIT 1);
DELETE FROM accounts_dep.smena
WHERE id IN (SELECT id FROM demo_today ORDER BY n DESC LIMIT 2);

-- Today's first-shift cells follow the changed hours and the deletions.
DO $$
BEGIN
    EXECUTE format(
        'UPDATE accounts_dep.h_tabel h
         SET d%s = coalesce((SELECT sum(time) FROM accounts_dep.smena s
                             WHERE s.w_id = h.w_id AND s.smena = h.smena
                               AND s.data = current_date), 0)
         WHERE h.smena = 1 AND h.month = %s AND h.year = %s',
        extract(day FROM current_date), extract(month FROM current_date),
        extract(year FROM current_date));
END
$$;

INSERT INTO accounts_dep.closed_month (year, month)
SELECT extract(year FROM first)::int, extract(month FROM first)::int
FROM (SELECT date_trunc('month', current_date) - interval '2 months' AS first) AS month_before_last;

RESET application_name;
SELECT set_config('shop.role', '', false);
