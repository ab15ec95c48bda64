-- The small plant the workstation load check writes into: eight workers, four
-- products, three kinds of operation and eight operations with their
-- piece-rate steps. No production records: the load adds them.
SET client_encoding = 'UTF8';
SET client_min_messages = warning;

INSERT INTO accounts_dep.person (fio, s_staffpos_hl) VALUES
    ('Абрамов А. В.', 'Резчик металла'),
    ('Белов С. Н.', 'Резчик металла'),
    ('Гусев Д. М.', 'Штамповщик'),
    ('Давыдов П. И.', 'Штамповщик'),
    ('Егорова Н. В.', 'Электросварщик'),
    ('Жуков А. С.', 'Электросварщик'),
    ('Зайцев В. П.', 'Маляр'),
    ('Иванова М. К.', 'Маляр');

INSERT INTO accounts_dep.izdel (marka, nom, massa) VALUES
    ('КР-100', 'КР-100', 1.2),
    ('КР-150', 'КР-150', 1.6),
    ('УД-40', 'УД-40', 0.4),
    ('УД-80', 'УД-80', 0.7);

INSERT INTO accounts_dep.vid_oper (vid) VALUES
    ('Резка'), ('Сварка'), ('Покраска порошковая');

-- Two operations per product: cutting or welding, and painting.
INSERT INTO accounts_dep.oper (vid, naimen, i_id, cena_new)
SELECT v.id, CASE WHEN v.vid = 'Резка' THEN 1 ELSE 0 END, i.id, 0
FROM accounts_dep.izdel i
JOIN accounts_dep.vid_oper v
  ON v.vid = CASE WHEN i.marka LIKE 'КР%' THEN 'Сварка' ELSE 'Резка' END
  OR v.vid = 'Покраска порошковая'
ORDER BY i.id, v.id;

INSERT INTO accounts_dep.norm (o_id, norma, price, prize)
SELECT o.id, step * 100, round((1.5 + o.id * 0.25 - step * 0.1)::numeric, 2), 0
FROM accounts_dep.oper o CROSS JOIN generate_series(0, 2) AS step
ORDER BY o.id, step;
