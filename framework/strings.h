// Text helpers with the semantics the program's code expects of its runtime:
// leading-number conversion, number-to-text, field splitting and Base64 decoding.
#pragma once
#include <QString>

namespace fw {

// The number a text begins with (leading blanks skipped), 0 when it begins with none.
// Stops at the first character that cannot continue the number. Never infinite or NaN.
double Val(const QString &text);

// Whole numbers without a decimal point or exponent ("0", "2", "-1"); other values
// as the shortest text that reads back through Val to the same value ("-1.5").
QString Str(double value);

// Field n (counted from 1) of text split at separator; empty beyond the last field.
QString NthField(const QString &text, const QString &separator, int n);

// Standard Base64 decoding that accepts missing "=" padding. Each decoded byte
// becomes one character (Latin-1), so characters up to U+00FF come back unchanged.
QString DecodeBase64(const QString &text);

} // namespace fw
