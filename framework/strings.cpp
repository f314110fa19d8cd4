/*
 * Val scans a number prefix by hand and passes only that prefix to strtod; Str formats through
 * std::to_chars; NthField walks separators with indexOf; DecodeBase64 pads the text, then decodes
 * it through QByteArray. The functions share no state.
 */
#include "framework/strings.h"

#include <QByteArray>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace fw {

double Val(const QString &text)
{
    const QByteArray s = text.toLatin1();
    int i = 0;
    const int n = s.size();
    while (i < n && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    // start is kept after the blanks but before any sign, so the sign is part of the text given to
    // strtod.
    const int start = i;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    int digits = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') { ++i; ++digits; }
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && s[i] >= '0' && s[i] <= '9') { ++i; ++digits; }
    }
    if (digits == 0)
        return 0.0;
    // An exponent counts only when at least one digit follows it.
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        int j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-'))
            ++j;
        // With "2e+x" no digit follows, so i stays before the e and only "2" is converted.
        if (j < n && s[j] >= '0' && s[j] <= '9') {
            while (j < n && s[j] >= '0' && s[j] <= '9')
                ++j;
            i = j;
        }
    }
    const std::string number(s.constData() + start, static_cast<size_t>(i - start));
    double v = std::strtod(number.c_str(), nullptr);
    if (std::isnan(v))
        return 0.0;
    // An overflowing text such as "1e999" is clamped to the largest finite double of its sign.
    if (std::isinf(v))
        return v > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
    return v;
}

QString Str(double value)
{
    if (std::isnan(value) || std::isinf(value))
        return QStringLiteral("0");
    if (value == 0.0)
        return QStringLiteral("0"); // also for -0.0
    char buf[400];
    std::to_chars_result r;
    // Whole values use fixed notation, so 1e20 prints all 21 digits; 400 bytes fit the widest
    // fixed double.
    if (value == std::trunc(value))
        r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    else
        r = std::to_chars(buf, buf + sizeof buf, value); // shortest round-trip form
    return QString::fromLatin1(buf, static_cast<int>(r.ptr - buf));
}

QString NthField(const QString &text, const QString &separator, int n)
{
    if (n < 1)
        return QString();
    if (separator.isEmpty())
        return n == 1 ? text : QString();
    int from = 0;
    // For NthField("a,b,c", ",", 2) one separator is skipped and from becomes 2; the next
    // separator is at 3, and "b" comes back.
    for (int field = 1; field < n; ++field) {
        const int at = text.indexOf(separator, from);
        if (at < 0)
            return QString();
        from = at + separator.size();
    }
    const int end = text.indexOf(separator, from);
    return end < 0 ? text.mid(from) : text.mid(from, end - from);
}

QString DecodeBase64(const QString &text)
{
    QByteArray in = text.toLatin1();
    // Missing padding is restored first: "YQ" becomes "YQ==" before decoding.
    while (in.size() % 4 != 0)
        in.append('=');
    const auto result = QByteArray::fromBase64Encoding(in, QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return QString();
    return QString::fromLatin1(*result);
}

} // namespace fw
