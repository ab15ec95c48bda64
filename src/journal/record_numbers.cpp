#include "journal/record_numbers.h"

#include <QLocale>
#include <cmath>
#include <stdexcept>

namespace record_numbers
{

double roundTo4(double value)
{
    // nearbyint follows the default rounding mode: to nearest, ties to even.
    const long double scaled = std::nearbyint(static_cast<long double>(value) * 10000.0L);
    return static_cast<double>(scaled * 0.0001L);
}

QString numberText(double value)
{
    return QLocale().toString(value, 'g', 15);
}

QString sqlNumberText(double value)
{
    return numberText(value).replace(QLatin1Char(','), QLatin1Char('.'));
}

bool isPaintOperation(const QString& operationText)
{
    return operationText.toUpper().contains(QStringLiteral("КРАСКА"));
}

QString operationText(const QString& marka, const QString& vid, int naimen)
{
    return marka.trimmed() + QStringLiteral("; ") + vid.trimmed() + QStringLiteral("; ") +
           (naimen == 0 ? QStringLiteral("Готовая продукция") : QStringLiteral("Заготовки"));
}

int toWholeNumber(const QString& text, int maximum)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (!ok || number > maximum)
        throw std::runtime_error(
            QStringLiteral("«%1» не является допустимым целым числом").arg(text).toStdString());
    return number;
}

} // namespace record_numbers
