/*
 * Turns dataset values into the texts and types that data-aware windows read. Each Field read or
 * write is forwarded to its dataset's current row by column. A Field holds only a pointer and a
 * column, so moving the dataset's cursor changes what the same Field returns.
 */
#include "platform/db/field.h"

#include "platform/db/dataset.h"
#include "platform/db/error.h"

#include <QLocale>
#include <cmath>

namespace db
{

QString displayText(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Uses the default locale with up to 15 significant digits and no trailing zeros: 31.5
        // shows as 31,5 where the separator is a comma.
        return QLocale().toString(value.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // A timestamp at exactly midnight shows as a bare date, so dates read back as timestamps
        // still look like dates.
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("dd.MM.yyyy"));
        return dt.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    }
    default:
        return value.toString();
    }
}

QString Field::name() const
{
    return dataset_->fieldName(column_);
}

QVariant Field::value() const
{
    return dataset_->currentValue(column_);
}

bool Field::isNull() const
{
    return value().isNull();
}

QString Field::asString() const
{
    return displayText(value());
}

int Field::asInteger() const
{
    const QVariant v = value();
    if (v.isNull())
        return 0;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // lround sends halves away from zero: 2.5 gives 3, -2.5 gives -3.
        return static_cast<int>(std::lround(v.toDouble()));
    case QMetaType::QString: {
        bool ok = false;
        const int number = v.toString().trimmed().toInt(&ok);
        if (!ok)
            throw Error(QStringLiteral("«%1» не является целым числом").arg(v.toString()));
        return number;
    }
    default:
        return v.toInt();
    }
}

double Field::asFloat() const
{
    const QVariant v = value();
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        double number = QLocale().toDouble(v.toString().trimmed(), &ok);
        // Falls back to the C form, with '.' as the separator, when the locale's form is refused.
        if (!ok)
            number = v.toString().trimmed().toDouble(&ok);
        if (!ok)
            throw Error(QStringLiteral("«%1» не является числом").arg(v.toString()));
        return number;
    }
    return v.toDouble();
}

QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}

QDate Field::asDate() const
{
    return asDateTime().date();
}

void Field::setValue(const QVariant& value) const
{
    dataset_->setCurrentValue(column_, value);
}

} // namespace db
