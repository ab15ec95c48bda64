#include "refdata/nomenclature.h"

namespace
{

struct Prefix {
    const char* pattern; // compared with as many leading characters of the mark
    const char* name;
};

// In the order of application: a later match replaces an earlier one. "Z" in
// "ПРZ" and "L" in "КР АL" are Latin letters, every other letter is Cyrillic.
const Prefix prefixes[] = {
    {"ПЛ", "Платик"},
    {"КР", "Кронштейны оцинкованные"},
    {"ПП", "Паранитовые прокладки"},
    {"М2", "М2"},
    {"ПР", "Профиль основной"},
    {"ПРН", "Профиль Н-обр."},
    {"ПРГ", "Профиль ГО"},
    {"ПРZ", "Профиль Z-обр."},
    {"САМ", "Саморезы"},
    {"МДФ", "МДФ скобы"},
    {"УДЛ", "Удленитель"},
    {"КЛОЦ", "Кляммеры оцинкованные"},
    {"С1КЛ", "Кляммеры поворотные"},
    {"С2КЛ", "Кляммеры дистанционные"},
    {"С3КЛ", "Кляммеры концевые"},
    {"ПДГВ", "Профильи декоративн. горизонт.вертик."},
    {"ПРД У", "Профили дек. угловые"},
    {"ПРД В", "Профили дек. вертикальные"},
    {"ПРД Г", "Профили дек. горизонтальные"},
    {"КЛ430", "Кляммеры нерж., 430"},
    {"КР АL", "Кронштейны аллюминиевые"},
    {"КЛ1304", "Кляммеры нерж., 12Х18"},
};

} // namespace

QString nomenclatureName(const QString& mark)
{
    QString name;
    for (const Prefix& prefix : prefixes) {
        const QString pattern = QString::fromUtf8(prefix.pattern);
        if (mark.left(pattern.size()).toUpper() == pattern)
            name = QString::fromUtf8(prefix.name);
    }
    if (name.isEmpty())
        name = mark.trimmed().left(3);
    return name;
}
