#include "QN/NativeQuenterraAnswers.h"

#include <cmath>

namespace QN::NativeQuenterraAnswers {

bool isNull(const QVariant& answer)
{
    return !answer.isValid() || answer.typeId() == QMetaType::Nullptr ||
           (answer.typeId() == QMetaType::QVariant && answer.value<QVariant>().isNull());
}

std::optional<double> number(const QVariant& answer)
{
    switch (answer.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float: return answer.toDouble();
    default: return std::nullopt;
    }
}

std::optional<qint64> wholeNumber(const QVariant& answer)
{
    const std::optional<double> n = number(answer);
    if (!n || !std::isfinite(*n) || std::trunc(*n) != *n) return std::nullopt;
    if (answer.typeId() == QMetaType::Double || answer.typeId() == QMetaType::Float) {
        if (std::fabs(*n) > 9.0e15) return std::nullopt;  // beyond exact whole doubles
        return qint64(*n);
    }
    return answer.toLongLong();
}

bool truthValue(const QVariant& answer)
{
    if (isNull(answer)) return false;
    if (answer.typeId() == QMetaType::Bool) return answer.toBool();
    if (const auto n = number(answer)) return *n != 0 && !std::isnan(*n);
    if (answer.typeId() == QMetaType::QString) return !answer.toString().isEmpty();
    return true;
}

bool isBooleanTrue(const QVariant& answer) { return answer.typeId() == QMetaType::Bool && answer.toBool(); }

bool equalsTrue(const QVariant& answer)
{
    if (isBooleanTrue(answer)) return true;
    const auto n = number(answer);
    return n && *n == 1.0;
}

}  // namespace QN::NativeQuenterraAnswers
