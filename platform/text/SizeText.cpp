#include "platform/text/SizeText.h"

#include "platform/Exception.h"
#include "platform/text/Numbers.h"

namespace platform::text {

QString InsertCommas(const QString& s)
{
    QString result;
    result.reserve(s.size() + s.size() / 3);
    int count = 0;
    for (qsizetype i = s.size() - 1; i >= 1; --i) {
        if (count != 0 && count % 3 == 0)
            result.prepend(QLatin1Char(','));
        result.prepend(s[i]);
        ++count;
    }
    const QChar first = s[0];
    if (count != 0 && count % 3 == 0 && first != QLatin1Char('-') && first != QLatin1Char('+'))
        result.prepend(QLatin1Char(','));
    result.prepend(first);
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
