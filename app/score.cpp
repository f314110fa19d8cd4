/*
 * Turns score texts into whole goal counts and stored texts, so pages read scores alike.
 */
#include "app/score.h"
#include "framework/strings.h"

#include <cmath>

double ScoreValue(const QString &text)
{
    return std::trunc(std::fabs(fw::Val(text)));
}

QString StoredScore(const QString &text)
{
    if (text.isEmpty())
        return QString();
    return fw::Str(ScoreValue(text));
}
