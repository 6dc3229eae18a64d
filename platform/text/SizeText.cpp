#include "platform/text/SizeText.h"

#include "platform/Exception.h"
#include "platform/text/Numbers.h"

namespace platform::text {

QString InsertCommas(const QString& s)
{
    // Characters after the first are grouped in threes from the right; a comma goes before each
    // group, and before the first character too unless it is a sign.
    const qsizetype rest = s.size() - 1;
    const QChar first = s[0];
    const bool sign = first == QLatin1Char('-') || first == QLatin1Char('+');
    QString result;
    result.reserve(s.size() + s.size() / 3);
    result += first;
    for (qsizetype i = 1; i <= rest; ++i) {
        const qsizetype fromRight = rest - i + 1;
        if (fromRight % 3 == 0 && (i > 1 || !sign))
            result += QLatin1Char(',');
        result += s[i];
    }
    return result;
}

std::int64_t CommaTextToInt(const QString& s)
{
    QString digits = s;
    digits.remove(QLatin1Char(','));
    const auto value = toInt64(digits);
    if (!value)
        throw platform::ConvertError(digits);
    return *value;
}

QString sizeText(std::int64_t bytes)
{
    return InsertCommas(QString::number(bytes));
}

} // namespace platform::text
