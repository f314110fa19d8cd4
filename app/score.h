// Scores as the database keeps them. Every page that compares or counts goals goes
// through these, so what is shown, decided and counted is what a reload gives back.
#pragma once
#include <QString>

// The goals a score text stands for: the absolute value of its leading number, its
// fraction dropped ("-1" -> 1, "07" -> 7, ".5" -> 0, "a" -> 0).
double ScoreValue(const QString &text);

// A score text as it is stored: empty stays empty, anything else becomes the
// whole-number text of ScoreValue ("07" -> "7").
QString StoredScore(const QString &text);
