// Where each entry of the tournament database lives. A line number here is the line of
// the file, counted from 1, and the index into App->Riga (entry 0 is unused).
// Groups g = 1..8 (A..H), a group's matches m = 0..5, places p and a group's teams k = 1..4,
// knockout slots s from 0 (slots 2j and 2j + 1 play match j of their round).
#pragma once
#include <QString>

namespace dbline {

inline constexpr int kCount = 370;

// The web-site address, the program version and the document type, joined by "<->".
inline constexpr int kHeader = 1;
inline constexpr int kSettingsLabel = 2;
// The active group, the time-zone hours and the proxy, joined by "<->".
inline constexpr int kSettings = 3;

// The group blocks: a group's label, then its six matches, five lines each.
constexpr int GroupLabel(int g) { return 31 * g - 27; }
constexpr int MatchDate(int g, int m) { return 31 * g - 26 + 5 * m; }
constexpr int Team1(int g, int m) { return MatchDate(g, m) + 1; }
constexpr int Team2(int g, int m) { return MatchDate(g, m) + 2; }
constexpr int Goals1(int g, int m) { return MatchDate(g, m) + 3; }
constexpr int Goals2(int g, int m) { return MatchDate(g, m) + 4; }

// The final group rankings: a section label; per group its label, then the teams placed 1st..4th.
inline constexpr int kPlacingsLabel = 252;
constexpr int PlacingGroupLabel(int g) { return 248 + 5 * g; }
constexpr int Placing(int g, int p) { return PlacingGroupLabel(g) + p; }

// The knockout results: per round a label line, then the goals of each slot, one a line.
struct KnockoutRound {
    int first; // slot 0's line
    int count; // its slots, one line each
    constexpr int Label() const { return first - 1; }
    constexpr int Slot(int s) const { return first + s; }
    constexpr int End() const { return first + count; } // the line after the round
};
inline constexpr KnockoutRound kRoundOf16{294, 16};
inline constexpr KnockoutRound kQuarterFinals{311, 8};
inline constexpr KnockoutRound kSemiFinals{320, 4};
inline constexpr KnockoutRound kThirdPlace{325, 2};
inline constexpr KnockoutRound kFinal{328, 2};

// The statistics team list: a section label; per group its label, then its four teams.
// The k-th team of group g is team number 4(g - 1) + k - 1 on the statistics pages.
inline constexpr int kStatsLabel = 330;
constexpr int StatsGroupLabel(int g) { return 326 + 5 * g; }
constexpr int StatsTeam(int g, int k) { return StatsGroupLabel(g) + k; }

// Each section starts right after the one before, and the team list ends the file.
static_assert(kSettingsLabel == kHeader + 1 && kSettings == kSettingsLabel + 1);
static_assert(GroupLabel(1) == kSettings + 1 && GroupLabel(2) == Goals2(1, 5) + 1);
static_assert(kPlacingsLabel == Goals2(8, 5) + 1 && PlacingGroupLabel(1) == kPlacingsLabel + 1);
static_assert(PlacingGroupLabel(2) == Placing(1, 4) + 1 && kRoundOf16.Label() == Placing(8, 4) + 1);
static_assert(kQuarterFinals.Label() == kRoundOf16.End() && kSemiFinals.Label() == kQuarterFinals.End());
static_assert(kThirdPlace.Label() == kSemiFinals.End() && kFinal.Label() == kThirdPlace.End());
static_assert(kStatsLabel == kFinal.End() && StatsGroupLabel(1) == kStatsLabel + 1);
static_assert(StatsGroupLabel(2) == StatsTeam(1, 4) + 1 && StatsTeam(8, 4) == kCount);

// The file, like the online results file, spells one team "New Zeland"; the pages know
// it as "New Zealand". Only a whole entry is respelled.
inline QString FromFile(const QString &line)
{
    return line == QLatin1String("New Zeland") ? QStringLiteral("New Zealand") : line;
}
inline QString ToFile(const QString &entry)
{
    return entry == QLatin1String("New Zealand") ? QStringLiteral("New Zeland") : entry;
}

} // namespace dbline
