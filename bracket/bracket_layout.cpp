// The bracket page's controls, in creation order (also their stacking order). Each
// kind of control has its defaults below, so a row shows only what makes it differ:
// its place in the creation order, name, index, position, tab index and parent. The
// match boxes share one drawing, so each is one line: where it stands and its lines' names.
#include "mainwindow/layout.h"
#include "pictures/pictures.h"

#include <cstring>

namespace {
// The bracket page, in the layout's page numbering (page index + 1).
constexpr int32_t kPage = 2;
// Every layout part makes 30 controls.
int partOf(int seq) { return (seq - 1) / 30; }

const QColor kBlack(0x00, 0x00, 0x00);
const QColor kWhite(0xff, 0xff, 0xff);
const QColor kBoxGrey(0xdd, 0xdd, 0xdd);
const QColor kRankRed(0xc9, 0x0a, 0x0d);
const QColor kRound16Blue(0x52, 0x7c, 0xdd);
const QColor kQuarterBlue(0x36, 0x57, 0xd1);
const QColor kSemiBlue(0x2f, 0x40, 0xd8);
const QColor kFinalYellow(0xff, 0xea, 0x05);
const QColor kRankYellow(0xff, 0xf4, 0x2b);

const QString kPageParent = QStringLiteral("TabPanel1");

// The controls of a match box lie inside its rectangle.
QString inBox(int box) { return QStringLiteral("Sfondo$") + QString::number(box); }

Spot at(const char *name, int32_t index, QRect rect, int tabIndex, const QString &parent)
{
    return {name, index, kPage, rect, tabIndex, parent};
}

// A rectangle with a 1-pixel border: the match boxes, date bars and ranking box.
ControlDef rectangle(int seq, const char *name, int32_t index, int left, int top, int width, int height,
                     const QColor &fill, const QColor &border)
{
    return RectangleRow(seq, at(name, index, {left, top, width, height}, 0, kPageParent), fill, border);
}

// Match box b: grey in the layout, turned white when it opens.
ControlDef matchBox(int seq, int b, int left, int top, int width = 156, int height = 39)
{
    return rectangle(seq, "Sfondo", b, left, top, width, height, kBoxGrey, kBoxGrey);
}

// A date bar or the ranking box's parts: black border.
ControlDef bar(int seq, const char *name, int left, int top, int width, int height, const QColor &fill)
{
    return rectangle(seq, name, fw::kNoIndex, left, top, width, height, fill, kBlack);
}

ControlDef canvas(int seq, const char *name, int32_t index, int left, int top, int width, int height, int tabIndex,
                  const QString &parent, fw::Picture (*picture)() = nullptr)
{
    return CanvasRow(seq, at(name, index, {left, top, width, height}, tabIndex, parent), picture);
}

// Flags are 25 x 16.
ControlDef flag(int seq, const char *name, int index, int left, int top, int tabIndex, const QString &parent)
{
    return canvas(seq, name, index, left, top, 25, 16, tabIndex, parent);
}

struct TextStyle {
    double size;
    bool bold;
    int32_t align;
    QColor color;
};
const TextStyle kCaption{9, true, AlignCentre, kBlack};

ControlDef text(int seq, const char *name, int32_t index, int left, int top, int width, int height, int tabIndex,
                const QString &parent, const TextStyle &style, const QString &caption = QString())
{
    return StaticTextRow(seq, at(name, index, {left, top, width, height}, tabIndex, parent),
                         {caption, style.align, style.color, style.bold, style.size});
}

// A team name of a bracket slot: 11 pt bold black, 100 wide, empty.
ControlDef team(int seq, const char *name, int index, int left, int top, int tabIndex, const QString &parent,
                int width = 100, const QColor &color = kBlack)
{
    return text(seq, name, index, left, top, width, 16, tabIndex, parent, {11, true, AlignLeft, color});
}

// Date label k on its bar: 9 pt, white on the blue bars.
ControlDef date(int seq, int k, int left, int top, const char *barName, const char *caption, int width = 152,
                int height = 12, const QColor &color = kWhite)
{
    return text(seq, "TestoDatatabellone", k, left, top, width, height, 0, QString::fromLatin1(barName),
                {9, false, AlignLeft, color}, QString::fromUtf8(caption));
}

// A score field: 16 x 20, two characters at most.
ControlDef score(int seq, const char *name, int index, int left, int top, int tabIndex, const QString &parent)
{
    return TextFieldRow(seq, at(name, index, {left, top, 16, 20}, tabIndex, parent), {.limit = 2});
}

// A black 1-pixel line between two points.
ControlDef line(int seq, const char *name, int x1, int y1, int x2, int y2, const QString &parent = kPageParent)
{
    return LineRow(seq, name, kPage, QLine(x1, y1, x2, y2), parent);
}

// The bracket page's copy (element 1) of a time-zone control: the groups page's
// element 0 on this page, at its own tab position.
ControlDef timeZoneCopy(const std::vector<ControlDef> &groups, int seq, const char *name, int tabIndex)
{
    for (const ControlDef &d : groups) {
        if (d.index != 0 || std::strcmp(d.name, name) != 0)
            continue;
        ControlDef copy = d;
        copy.seq = seq;
        copy.part = partOf(seq);
        copy.index = 1;
        for (fw::Prop &p : copy.props) {
            if (!std::strcmp(p.key, "Index"))
                p.value = int32_t(1);
            else if (!std::strcmp(p.key, "TabPanelIndex"))
                p.value = kPage;
            else if (!std::strcmp(p.key, "TabIndex"))
                p.value = int32_t(tabIndex);
        }
        return copy;
    }
    return {};
}

// A round's arrays: its match box b holds the round's slots 2(b - firstBox) and the one after.
struct Round {
    const char *flags, *teams, *scores;
    int firstBox;
};
const Round kOttavi{"BandieraOttavi", "OttaviSquadra", "RisultatoOttavi", 0};
const Round kQuarti{"BandieraQuarti", "QuartiSquadra", "RisultatoQuarti", 8};
const Round kSemiFinali{"BandieraSemiFinali", "SemifinaleSquadra", "RisultatoSemiFinali", 12};
const Round kTerzo{"BandieraTerzo", "TerzoSquadra", "RisultatoTerzo", 15};

// Where a match box strays from the common drawing.
struct Quirks {
    int firstTeamDrop = 0; // the first team name stands that many pixels lower
    int dividerEnd = 0;    // the divider between the teams runs on to this x
};

// The flags, names and score fields of the match boxes take their tab indices in creation order.
int tabOf(int seq) { return seq - 251; }

// Match box b at (left, top) and what lies in it, in creation order from seq: the flags,
// team names and score fields of its two slots, the second row 19 pixels below the first
// (its name 20), then the line under the box and the divider between the two teams.
void addMatch(std::vector<ControlDef> &rows, int seq, const Round &r, int b, QPoint at, const char *lineBelow,
              const char *divider, Quirks q = {})
{
    const int s = 2 * (b - r.firstBox);
    const int left = at.x(), top = at.y();
    const QString box = inBox(b);
    rows.insert(rows.end(), {
        matchBox(seq, b, left, top),
        flag(seq + 1, r.flags, s, left + 6, top + 2, tabOf(seq + 1), box),
        flag(seq + 2, r.flags, s + 1, left + 6, top + 21, tabOf(seq + 2), box),
        team(seq + 3, r.teams, s, left + 37, top + 2 + q.firstTeamDrop, tabOf(seq + 3), box),
        team(seq + 4, r.teams, s + 1, left + 37, top + 22, tabOf(seq + 4), box),
        score(seq + 5, r.scores, s, left + 140, top, tabOf(seq + 5), box),
        score(seq + 6, r.scores, s + 1, left + 140, top + 19, tabOf(seq + 6), box),
        line(seq + 7, lineBelow, left, top + 38, left + 154, top + 38, box),
        line(seq + 8, divider, left, top + 19, q.dividerEnd ? q.dividerEnd : left + 140, top + 19, box),
    });
}

std::vector<ControlDef> bracketRows(const std::vector<ControlDef> &groups)
{
    std::vector<ControlDef> rows;
    // Round of 16: box k at (25, 51 + 52k); slots 2k and 2k+1.
    addMatch(rows, 252, kOttavi, 0, {25, 51}, "Line1", "Line3");
    addMatch(rows, 261, kOttavi, 1, {25, 103}, "Line4", "Line6");
    addMatch(rows, 270, kOttavi, 2, {25, 155}, "Line7", "Line9");
    addMatch(rows, 279, kOttavi, 3, {25, 207}, "Line10", "Line12");
    addMatch(rows, 288, kOttavi, 4, {25, 259}, "Line13", "Line15");
    addMatch(rows, 297, kOttavi, 5, {25, 311}, "Line16", "Line18");
    addMatch(rows, 306, kOttavi, 6, {25, 363}, "Line19", "Line21", {.firstTeamDrop = 1});
    addMatch(rows, 315, kOttavi, 7, {25, 415}, "Line22", "Line24");

    // Quarter-finals: box 8 + k at (200, 71 + 104k).
    addMatch(rows, 324, kQuarti, 8, {200, 71}, "Line25", "Line27");
    addMatch(rows, 333, kQuarti, 9, {200, 175}, "Line28", "Line30");
    addMatch(rows, 342, kQuarti, 10, {200, 279}, "Line31", "Line33");
    addMatch(rows, 351, kQuarti, 11, {200, 383}, "Line34", "Line36", {.firstTeamDrop = 1});

    // Semi-finals: boxes 12 and 13 at (375, 89) and (375, 297).
    addMatch(rows, 360, kSemiFinali, 12, {375, 89}, "Line44", "Line46");
    addMatch(rows, 369, kSemiFinali, 13, {375, 297}, "Line47", "Line49");

    // The final: a larger box, without lines of its own.
    rows.insert(rows.end(), {
        matchBox(378, 14, 407, 162, 180, 45),
        flag(379, "BandieraFinale", 0, 413, 165, 128, inBox(14)),
        flag(380, "BandieraFinale", 1, 413, 188, 129, inBox(14)),
        team(381, "FinaleSquadra", 0, 445, 165, 130, inBox(14), 115),
        team(382, "FinaleSquadra", 1, 445, 188, 131, inBox(14), 115),
        score(383, "RisultatoFinale", 0, 569, 163, 132, inBox(14)),
        score(384, "RisultatoFinale", 1, 569, 185, 133, inBox(14)),
    });
    // The third-place match; its divider runs on to x 571.
    addMatch(rows, 385, kTerzo, 15, {418, 235}, "Line100", "Line102", {.dividerEnd = 571});
    const QString R42 = QStringLiteral("Rectangle42");
    rows.insert(rows.end(), {
        // Date bars, each followed by its label (dates 14 and 15 come later).
        bar(394, "Rectangle1", 25, 39, 156, 13, kRound16Blue),
        date(395, 0, 27, 40, "Rectangle1", "26/6/2010 - Ore 16,00 - Port Elizabeth"),
        bar(396, "Rectangle2", 25, 91, 156, 13, kRound16Blue),
        date(397, 1, 27, 92, "Rectangle2", "26/6/2010 - Ore 20,30 - Rustenburg"),
        bar(398, "Rectangle3", 25, 143, 156, 13, kRound16Blue),
        date(399, 2, 27, 144, "Rectangle3", "28/6/2010 - Ore 16,00 - Durban"),
        bar(400, "Rectangle4", 25, 195, 156, 13, kRound16Blue),
        date(401, 3, 27, 196, "Rectangle4", "28/6/2010 - Ore 20,30 - Johannesburg"),
        bar(402, "Rectangle5", 25, 247, 156, 13, kRound16Blue),
        date(403, 4, 27, 248, "Rectangle5", "27/6/2010 - Ore 20,30 - Johannesburg"),
        bar(404, "Rectangle6", 25, 299, 156, 13, kRound16Blue),
        date(405, 5, 27, 300, "Rectangle6", "27/6/2010 - Ore 16,00 - Mangaung"),
        bar(406, "Rectangle7", 25, 351, 156, 13, kRound16Blue),
        date(407, 6, 27, 352, "Rectangle7", "29/6/2010 - Ore 16,00 - Tshwane"),
        bar(408, "Rectangle8", 25, 403, 156, 13, kRound16Blue),
        date(409, 7, 27, 404, "Rectangle8", "29/6/2010 - Ore 20,30 - Johannesburg"),
        bar(410, "Rectangle9", 200, 59, 156, 13, kQuarterBlue),
        date(411, 8, 202, 60, "Rectangle9", "2/7/2010 - Ore 20,30 - Johannesburg"),
        bar(412, "Rectangle10", 200, 163, 156, 13, kQuarterBlue),
        date(413, 9, 202, 164, "Rectangle10", "2/7/2010 - Ore 16,00 - Port Elizabeth"),
        bar(414, "Rectangle11", 200, 267, 156, 13, kQuarterBlue),
        date(415, 10, 202, 268, "Rectangle11", "3/7/2010 - Ore 16,00 - Cape Town"),
        bar(416, "Rectangle12", 200, 371, 156, 13, kQuarterBlue),
        date(417, 11, 202, 372, "Rectangle12", "3/7/2010 - Ore 20,30 - Johannesburg"),
        bar(418, "Rectangle14", 375, 77, 156, 13, kSemiBlue),
        date(419, 12, 377, 78, "Rectangle14", "6/7/2010 - Ore 20,30 - Cape Town"),
        bar(420, "Rectangle15", 375, 285, 156, 13, kSemiBlue),
        date(421, 13, 377, 286, "Rectangle15", "7/7/2010 - Ore 20,30 - Durban"),
        bar(422, "Rectangle13", 407, 145, 180, 17, kFinalYellow),
        date(423, 15, 410, 148, "Rectangle13", "11/7/2010 - Ore 20,30 - Johannesburg", 175, 12, kBlack),

        // Connectors between the columns, each with the left edges of the boxes on its right.
        canvas(424, "Canvas1", fw::kNoIndex, 181, 39, 19, 416, 138, kPageParent, LineeOttaviQuarti),
        line(425, "Line26", 200, 67, 200, 109, QStringLiteral("Canvas1")),
        line(426, "Line29", 200, 171, 200, 213, QStringLiteral("Canvas1")),
        line(427, "Line32", 200, 275, 200, 317, QStringLiteral("Canvas1")),
        line(428, "Line35", 200, 379, 200, 421, QStringLiteral("Canvas1")),
        canvas(429, "Canvas2", fw::kNoIndex, 356, 59, 19, 364, 139, kPageParent, LineeQuartiSemiFinali),
        line(430, "Line45", 375, 85, 375, 127, QStringLiteral("Canvas2")),
        line(431, "Line48", 375, 293, 375, 335, QStringLiteral("Canvas2")),
        canvas(432, "Canvas3", fw::kNoIndex, 392, 128, 15, 157, 140, kPageParent, LineeSemiFinaleFinale),
        line(433, "Line50", 407, 158, 407, 207, QStringLiteral("Canvas3")),
        bar(434, "Rectangle35", 418, 223, 156, 13, kBoxGrey),
        date(435, 14, 420, 224, "Rectangle35", "10/7/2010 - Ore 20,30 - Port Elizabeth", 152, 10, kBlack),
        text(436, "StaticText8", fw::kNoIndex, 416, 132, 152, 12, 143, kPageParent, kCaption, QStringLiteral("FINALE")),

        // The final ranking: places 1 to 3, each a flag and a name.
        bar(437, "Rectangle42", 424, 380, 156, 67, kWhite),
        flag(438, "BandieraClassifica", 0, 445, 384, 0, R42),
        flag(439, "BandieraClassifica", 1, 445, 406, 1, R42),
        team(440, "ClassificaSquadra", 0, 476, 384, 2, R42, 100, kRankRed),
        team(441, "ClassificaSquadra", 1, 476, 406, 3, R42),
        flag(442, "BandieraClassifica", 2, 445, 428, 4, R42),
        team(443, "ClassificaSquadra", 2, 476, 428, 5, R42),
        text(444, "StaticText5", fw::kNoIndex, 429, 384, 14, 16, 6, R42, {12, true, AlignLeft, kBlack}, QStringLiteral("1°")),
        text(445, "StaticText6", fw::kNoIndex, 429, 406, 14, 16, 7, R42, {12, true, AlignLeft, kBlack}, QStringLiteral("2°")),
        text(446, "StaticText7", fw::kNoIndex, 429, 429, 14, 16, 8, R42, {12, true, AlignLeft, kBlack}, QStringLiteral("3°")),
        line(447, "Line95", 425, 424, 578, 424, R42),
        line(448, "Line97", 425, 402, 578, 402, R42),
        bar(449, "Rectangle34", 424, 364, 156, 17, kRankYellow),
        text(450, "StaticText3", fw::kNoIndex, 426, 363, 152, 20, 146, kPageParent, kCaption,
             QStringLiteral("CLASSIFICA FINALE")),
        text(451, "StaticText1", fw::kNoIndex, 420, 210, 152, 12, 147, kPageParent, {9, false, AlignCentre, kBlack},
             QStringLiteral("TERZO POSTO")),
        canvas(452, "Canvas4", fw::kNoIndex, 384, 364, 42, 83, 148, kPageParent, CoppadelMondo),

        // The time-zone controls, as on the groups page.
        timeZoneCopy(groups, 618, "CampoDiffFuso", 153),
        timeZoneCopy(groups, 619, "tastoImpostaFuso", 154),
        timeZoneCopy(groups, 620, "TestoDifferenzaFuso", 155),

        // The group-position labels beside the round of 16.
        canvas(629, "Canvas9", fw::kNoIndex, 2, 39, 20, 414, 165, kPageParent, etichettegironiottavi),
    });
    // The left edge of round-of-16 box k, from within the date bar above it down to the box's bottom line.
    static const char *const leftEdges[8] = {"Line2", "Line5", "Line8", "Line11", "Line14", "Line17", "Line20", "Line23"};
    for (int k = 0; k < 8; ++k)
        rows.push_back(line(630 + k, leftEdges[k], 25, 47 + 52 * k, 25, 89 + 52 * k));
    rows.insert(rows.end(), {
        line(638, "Line43", 408, 207, 585, 207),
        line(639, "Line51", 407, 184, 586, 184),
        line(640, "Line101", 418, 231, 418, 273),
        line(641, "Line96", 586, 158, 586, 207),
    });
    return rows;
}
} // namespace

std::vector<ControlDef> MakeBracketRows(const std::vector<ControlDef> &groups) { return bracketRows(groups); }
