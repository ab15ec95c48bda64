/*
 * The SQL behind the data module's datasets, each statement returned as a list of lines. The
 * catalogue queries read whole tables in display order. oper joins operations to products, kinds
 * and norms. The shift and time sheet queries are filtered by date or month through named
 * parameters that the data module declares.
 */
#include "app/shared_statements.h"

// The stored statements of the shared queries. Every line is sent followed by
// CR LF, so blanks at the ends of lines matter and are kept exactly.
namespace shared_statements
{

// With select * the columns follow the table, so a column added to person appears here unchanged.
QStringList workers()
{
    return {QStringLiteral("select * from accounts_dep.person order by fio")};
}

QStringList izdel()
{
    // The mass is cast to numeric and rounded to five decimal places; the columns come as marka,
    // id, nom, massa.
    return {QStringLiteral("select marka, id, nom, round(massa::numeric, 5) massa  from "
                           "accounts_dep.IZDEL order by marka")};
}

QStringList vidOper()
{
    return {QStringLiteral("select * from accounts_dep.VID_OPER order by vid")};
}

QStringList oper()
{
    // norma counts the norm rows of each operation and cena is their lowest price. The plain join
    // with norm drops operations that have no norm. The CASE maps naimen 0 to finished products
    // and anything else to blanks, as operationText does.
    return {
        QStringLiteral("select izdel.MARKA, vid_oper.VID, oper.NAIMEN, (SELECT (CASE naimen WHEN 0 "
                       "THEN 'Готовая продукция' ELSE 'Заготовки' END)) as nmn,"),
        QStringLiteral("count(o_id) norma, min(price)::numeric cena,"),
        QStringLiteral("oper.id, oper.i_id, oper.VID as oper_vid from "
                       "accounts_dep.norm,accounts_dep.OPER,accounts_dep.IZDEL,accounts_dep.VID_"
                       "OPER where OPER.i_id=IZDEL.id and norm.o_id=oper.id"),
        QStringLiteral(
            "and oper.vid=vid_oper.id group by izdel.MARKA, vid_oper.VID, oper.NAIMEN, oper.id, "
            "oper.i_id, oper.VID order by izdel.marka, vid_oper.vid, oper.naimen"),
    };
}

// The journal's shift queries. Each reads the row version (xmin) with the record,
// so that a write can check it still holds what the user was shown.
QStringList smena(int shift)
{
    // Only shift 1 joins person by person.id and reads id first; shifts 2 to 4 join on s_code cast
    // to t_integer. Shift 1 sorts by fio, mark, kind, naimen and color, the others by fio only.
    // Each shift drops rows whose ok equals the parameter, which the login sets to "ta". summa is
    // round((kol_vo − brak) × cena, 2): 10 made with 2 rejected at 1.255 gives 8 × 1.255 = 10.04.
    switch (shift) {
    case 1:
        return {
            QStringLiteral(
                "select smena.id, smena.data, smena.smena, smena.i_id, smena.o_id, smena.w_id, "),
            QStringLiteral("smena.cena,person.s_caption fio, izdel.marka, vid_oper.vid, (SELECT "
                           "(CASE naimen WHEN 0 THEN 'Готовая продукция' ELSE 'Заготовки' END)) as "
                           "nmn, oper.naimen,  smena.brak, smena.kol_vo::numeric,"),
            QStringLiteral("smena.xmin::text row_version, "
                           "round((kol_vo-brak)*smena.cena::numeric, 2) as summa, smena.prize, "
                           "color,time, smena.ok, vvod, smena.id_doc, smena.id_doc_item, "
                           "smena.f_gds_qty_use, smena.id_gds_use, smena.id_cons_use"),
            QStringLiteral(
                "from cmn_contractor.person person, "
                "accounts_dep.izdel,accounts_dep.oper,accounts_dep.smena,accounts_dep.vid_oper "),
            QStringLiteral(
                "where smena.i_id=izdel.id and smena.o_id=oper.id and w_id=person.id and "),
            QStringLiteral("oper.vid=vid_oper.id and smena.smena=1 and smena.data=:data and "
                           "ok!=:ok order by "),
            QStringLiteral("fio, izdel.marka, vid_oper.vid, oper.naimen, color"),
        };
    // Shifts 2 to 4 read id after prize and kol_vo before brak, unlike shift 1, so only fields
    // read by name line up across all shifts.
    case 2:
        return {
            QStringLiteral("select smena.data, smena.smena, smena.i_id, smena.o_id, smena.w_id, "),
            QStringLiteral("smena.cena, s_caption fio, izdel.marka, vid_oper.vid, (SELECT (CASE "
                           "naimen WHEN 0 THEN 'Готовая продукция' ELSE 'Заготовки' END)) as nmn, "
                           "oper.naimen, smena.kol_vo::numeric, smena.brak, "),
            QStringLiteral("smena.xmin::text row_version, "
                           "round((kol_vo-brak)*smena.cena::numeric, 2) as summa, smena.prize, "
                           "smena.id, color,time,smena.ok,vvod, smena.id_doc, smena.id_doc_item, "
                           "smena.f_gds_qty_use, smena.id_gds_use, smena.id_cons_use  "),
            QStringLiteral("from cmn_contractor.person "
                           "person,accounts_dep.izdel,accounts_dep.oper,accounts_dep.smena,"
                           "accounts_dep.vid_oper "),
            QStringLiteral(
                "where smena.i_id=izdel.id and smena.o_id=oper.id and w_id=s_code::t_integer and "),
            QStringLiteral("oper.vid=vid_oper.id and smena.smena=2 and smena.data=:data and "
                           "ok<>:ok order by fio"),
        };
    case 3:
        return {
            QStringLiteral("select smena.data, smena.smena, smena.i_id, smena.o_id, smena.w_id, "),
            QStringLiteral("smena.cena,s_caption fio, izdel.marka, vid_oper.vid, (SELECT (CASE "
                           "naimen WHEN 0 THEN 'Готовая продукция' ELSE 'Заготовки' END)) as nmn,  "
                           "oper.naimen, smena.kol_vo::numeric, smena.brak, "),
            QStringLiteral("smena.xmin::text row_version, "
                           "round((kol_vo-brak)*smena.cena::numeric, 2) as summa, smena.prize, "
                           "smena.id, color,time,smena.ok,vvod, smena.id_doc, smena.id_doc_item, "
                           "smena.f_gds_qty_use, smena.id_gds_use, smena.id_cons_use"),
            QStringLiteral("from cmn_contractor.person "
                           "person,accounts_dep.izdel,accounts_dep.oper,accounts_dep.smena,"
                           "accounts_dep.vid_oper "),
            QStringLiteral(
                "where smena.i_id=izdel.id and smena.o_id=oper.id and w_id=s_code::t_integer and "),
            QStringLiteral("oper.vid=vid_oper.id and smena.smena=3 and smena.data=:data and "
                           "ok<>:ok order by fio"),
        };
    // Covers shift 4 and any other value, as smenaQuery does.
    default:
        return {
            QStringLiteral("select smena.data, smena.smena, smena.i_id, smena.o_id, smena.w_id, "),
            QStringLiteral("smena.cena,person.s_caption fio, izdel.marka, vid_oper.vid, (SELECT "
                           "(CASE naimen WHEN 0 THEN 'Готовая продукция' ELSE 'Заготовки' END)) as "
                           "nmn,  oper.naimen, smena.kol_vo::numeric, smena.brak, "),
            QStringLiteral("smena.xmin::text row_version, "
                           "round((kol_vo-brak)*smena.cena::numeric, 2) as summa, smena.prize, "
                           "smena.id , color,time,smena.ok,vvod, smena.id_doc, smena.id_doc_item, "
                           "smena.f_gds_qty_use, smena.id_gds_use, smena.id_cons_use "),
            QStringLiteral("from cmn_contractor.person person, accounts_dep.izdel, "
                           "accounts_dep.oper,accounts_dep.smena,accounts_dep.vid_oper "),
            QStringLiteral(
                "where smena.i_id=izdel.id and smena.o_id=oper.id and w_id=s_code::t_integer and "),
            QStringLiteral("oper.vid=vid_oper.id and smena.smena=4 and smena.data=:data and "
                           "ok<>:ok order by fio"),
        };
    }
}

// The shift number is written into the text when the statement is built, while month and year stay
// bound parameters. summ adds the 31 day columns d1 to d31, so a null in any day makes the whole
// sum null.
QStringList hTabel(int shift)
{
    return {
        QStringLiteral(
            "select person.s_caption fio, h_tabel.*,(d1+d2+d3+d4+d5+d6+d7+d8+d9+d10+d11"),
        QStringLiteral("+d12+d13+d14+d15+d16+d17+d18+d19+d20+d21+d22+d23+d24+d25"),
        QStringLiteral("+d26+d27+d28+d29+d30+d31) as summ from accounts_dep.h_tabel, "
                       "cmn_contractor.person where "),
        QStringLiteral(
            "h_tabel.w_id=person.s_code::integer and h_tabel.smena=%1 and month=:mnth and ")
            .arg(shift),
        QStringLiteral("year=:yea order by fio"),
    };
}

// Removes one operation by id, the parameter declared in the data module's constructor.
QStringList operDel()
{
    return {QStringLiteral("delete from accounts_dep.oper where id=:id")};
}

} // namespace shared_statements
