// The bracket page's controls, in creation order (also their stacking order). Each
// kind of control has its defaults below, so a row shows only what makes it differ:
// its place in the creation order, name, index, position, tab index and parent.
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
ControlDef timeZoneCopy(int seq, const char *name, int tabIndex)
{
    for (const ControlDef &d : GroupsControls()) {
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
} // namespace

const std::vector<ControlDef> &BracketControls()
{
    const QString R42 = QStringLiteral("Rectangle42");
    static const std::vector<ControlDef> controls = {
        // Round of 16: box k at (25, 51 + 52k); slots 2k and 2k+1.
        matchBox(252, 0, 25, 51),
        flag(253, "BandieraOttavi", 0, 31, 53, 2, inBox(0)),
        flag(254, "BandieraOttavi", 1, 31, 72, 3, inBox(0)),
        team(255, "OttaviSquadra", 0, 62, 53, 4, inBox(0)),
        team(256, "OttaviSquadra", 1, 62, 73, 5, inBox(0)),
        score(257, "RisultatoOttavi", 0, 165, 51, 6, inBox(0)),
        score(258, "RisultatoOttavi", 1, 165, 70, 7, inBox(0)),
        line(259, "Line1", 25, 89, 179, 89, inBox(0)),
        line(260, "Line3", 25, 70, 165, 70, inBox(0)),
        matchBox(261, 1, 25, 103),
        flag(262, "BandieraOttavi", 2, 31, 105, 11, inBox(1)),
        flag(263, "BandieraOttavi", 3, 31, 124, 12, inBox(1)),
        team(264, "OttaviSquadra", 2, 62, 105, 13, inBox(1)),
        team(265, "OttaviSquadra", 3, 62, 125, 14, inBox(1)),
        score(266, "RisultatoOttavi", 2, 165, 103, 15, inBox(1)),
        score(267, "RisultatoOttavi", 3, 165, 122, 16, inBox(1)),
        line(268, "Line4", 25, 141, 179, 141, inBox(1)),
        line(269, "Line6", 25, 122, 165, 122, inBox(1)),
        matchBox(270, 2, 25, 155),
        flag(271, "BandieraOttavi", 4, 31, 157, 20, inBox(2)),
        flag(272, "BandieraOttavi", 5, 31, 176, 21, inBox(2)),
        team(273, "OttaviSquadra", 4, 62, 157, 22, inBox(2)),
        team(274, "OttaviSquadra", 5, 62, 177, 23, inBox(2)),
        score(275, "RisultatoOttavi", 4, 165, 155, 24, inBox(2)),
        score(276, "RisultatoOttavi", 5, 165, 174, 25, inBox(2)),
        line(277, "Line7", 25, 193, 179, 193, inBox(2)),
        line(278, "Line9", 25, 174, 165, 174, inBox(2)),
        matchBox(279, 3, 25, 207),
        flag(280, "BandieraOttavi", 6, 31, 209, 29, inBox(3)),
        flag(281, "BandieraOttavi", 7, 31, 228, 30, inBox(3)),
        team(282, "OttaviSquadra", 6, 62, 209, 31, inBox(3)),
        team(283, "OttaviSquadra", 7, 62, 229, 32, inBox(3)),
        score(284, "RisultatoOttavi", 6, 165, 207, 33, inBox(3)),
        score(285, "RisultatoOttavi", 7, 165, 226, 34, inBox(3)),
        line(286, "Line10", 25, 245, 179, 245, inBox(3)),
        line(287, "Line12", 25, 226, 165, 226, inBox(3)),
        matchBox(288, 4, 25, 259),
        flag(289, "BandieraOttavi", 8, 31, 261, 38, inBox(4)),
        flag(290, "BandieraOttavi", 9, 31, 280, 39, inBox(4)),
        team(291, "OttaviSquadra", 8, 62, 261, 40, inBox(4)),
        team(292, "OttaviSquadra", 9, 62, 281, 41, inBox(4)),
        score(293, "RisultatoOttavi", 8, 165, 259, 42, inBox(4)),
        score(294, "RisultatoOttavi", 9, 165, 278, 43, inBox(4)),
        line(295, "Line13", 25, 297, 179, 297, inBox(4)),
        line(296, "Line15", 25, 278, 165, 278, inBox(4)),
        matchBox(297, 5, 25, 311),
        flag(298, "BandieraOttavi", 10, 31, 313, 47, inBox(5)),
        flag(299, "BandieraOttavi", 11, 31, 332, 48, inBox(5)),
        team(300, "OttaviSquadra", 10, 62, 313, 49, inBox(5)),
        team(301, "OttaviSquadra", 11, 62, 333, 50, inBox(5)),
        score(302, "RisultatoOttavi", 10, 165, 311, 51, inBox(5)),
        score(303, "RisultatoOttavi", 11, 165, 330, 52, inBox(5)),
        line(304, "Line16", 25, 349, 179, 349, inBox(5)),
        line(305, "Line18", 25, 330, 165, 330, inBox(5)),
        matchBox(306, 6, 25, 363),
        flag(307, "BandieraOttavi", 12, 31, 365, 56, inBox(6)),
        flag(308, "BandieraOttavi", 13, 31, 384, 57, inBox(6)),
        team(309, "OttaviSquadra", 12, 62, 366, 58, inBox(6)), // one pixel lower than its row
        team(310, "OttaviSquadra", 13, 62, 385, 59, inBox(6)),
        score(311, "RisultatoOttavi", 12, 165, 363, 60, inBox(6)),
        score(312, "RisultatoOttavi", 13, 165, 382, 61, inBox(6)),
        line(313, "Line19", 25, 401, 179, 401, inBox(6)),
        line(314, "Line21", 25, 382, 165, 382, inBox(6)),
        matchBox(315, 7, 25, 415),
        flag(316, "BandieraOttavi", 14, 31, 417, 65, inBox(7)),
        flag(317, "BandieraOttavi", 15, 31, 436, 66, inBox(7)),
        team(318, "OttaviSquadra", 14, 62, 417, 67, inBox(7)),
        team(319, "OttaviSquadra", 15, 62, 437, 68, inBox(7)),
        score(320, "RisultatoOttavi", 14, 165, 415, 69, inBox(7)),
        score(321, "RisultatoOttavi", 15, 165, 434, 70, inBox(7)),
        line(322, "Line22", 25, 453, 179, 453, inBox(7)),
        line(323, "Line24", 25, 434, 165, 434, inBox(7)),

        // Quarter-finals: box 8 + k at (200, 71 + 104k).
        matchBox(324, 8, 200, 71),
        flag(325, "BandieraQuarti", 0, 206, 73, 74, inBox(8)),
        flag(326, "BandieraQuarti", 1, 206, 92, 75, inBox(8)),
        team(327, "QuartiSquadra", 0, 237, 73, 76, inBox(8)),
        team(328, "QuartiSquadra", 1, 237, 93, 77, inBox(8)),
        score(329, "RisultatoQuarti", 0, 340, 71, 78, inBox(8)),
        score(330, "RisultatoQuarti", 1, 340, 90, 79, inBox(8)),
        line(331, "Line25", 200, 109, 354, 109, inBox(8)),
        line(332, "Line27", 200, 90, 340, 90, inBox(8)),
        matchBox(333, 9, 200, 175),
        flag(334, "BandieraQuarti", 2, 206, 177, 83, inBox(9)),
        flag(335, "BandieraQuarti", 3, 206, 196, 84, inBox(9)),
        team(336, "QuartiSquadra", 2, 237, 177, 85, inBox(9)),
        team(337, "QuartiSquadra", 3, 237, 197, 86, inBox(9)),
        score(338, "RisultatoQuarti", 2, 340, 175, 87, inBox(9)),
        score(339, "RisultatoQuarti", 3, 340, 194, 88, inBox(9)),
        line(340, "Line28", 200, 213, 354, 213, inBox(9)),
        line(341, "Line30", 200, 194, 340, 194, inBox(9)),
        matchBox(342, 10, 200, 279),
        flag(343, "BandieraQuarti", 4, 206, 281, 92, inBox(10)),
        flag(344, "BandieraQuarti", 5, 206, 300, 93, inBox(10)),
        team(345, "QuartiSquadra", 4, 237, 281, 94, inBox(10)),
        team(346, "QuartiSquadra", 5, 237, 301, 95, inBox(10)),
        score(347, "RisultatoQuarti", 4, 340, 279, 96, inBox(10)),
        score(348, "RisultatoQuarti", 5, 340, 298, 97, inBox(10)),
        line(349, "Line31", 200, 317, 354, 317, inBox(10)),
        line(350, "Line33", 200, 298, 340, 298, inBox(10)),
        matchBox(351, 11, 200, 383),
        flag(352, "BandieraQuarti", 6, 206, 385, 101, inBox(11)),
        flag(353, "BandieraQuarti", 7, 206, 404, 102, inBox(11)),
        team(354, "QuartiSquadra", 6, 237, 386, 103, inBox(11)), // one pixel lower than its row
        team(355, "QuartiSquadra", 7, 237, 405, 104, inBox(11)),
        score(356, "RisultatoQuarti", 6, 340, 383, 105, inBox(11)),
        score(357, "RisultatoQuarti", 7, 340, 402, 106, inBox(11)),
        line(358, "Line34", 200, 421, 354, 421, inBox(11)),
        line(359, "Line36", 200, 402, 340, 402, inBox(11)),

        // Semi-finals: boxes 12 and 13 at (375, 89) and (375, 297).
        matchBox(360, 12, 375, 89),
        flag(361, "BandieraSemiFinali", 0, 381, 91, 110, inBox(12)),
        flag(362, "BandieraSemiFinali", 1, 381, 110, 111, inBox(12)),
        team(363, "SemifinaleSquadra", 0, 412, 91, 112, inBox(12)),
        team(364, "SemifinaleSquadra", 1, 412, 111, 113, inBox(12)),
        score(365, "RisultatoSemiFinali", 0, 515, 89, 114, inBox(12)),
        score(366, "RisultatoSemiFinali", 1, 515, 108, 115, inBox(12)),
        line(367, "Line44", 375, 127, 529, 127, inBox(12)),
        line(368, "Line46", 375, 108, 515, 108, inBox(12)),
        matchBox(369, 13, 375, 297),
        flag(370, "BandieraSemiFinali", 2, 381, 299, 119, inBox(13)),
        flag(371, "BandieraSemiFinali", 3, 381, 318, 120, inBox(13)),
        team(372, "SemifinaleSquadra", 2, 412, 299, 121, inBox(13)),
        team(373, "SemifinaleSquadra", 3, 412, 319, 122, inBox(13)),
        score(374, "RisultatoSemiFinali", 2, 515, 297, 123, inBox(13)),
        score(375, "RisultatoSemiFinali", 3, 515, 316, 124, inBox(13)),
        line(376, "Line47", 375, 335, 529, 335, inBox(13)),
        line(377, "Line49", 375, 316, 515, 316, inBox(13)),

        // The final: a larger box, without lines of its own.
        matchBox(378, 14, 407, 162, 180, 45),
        flag(379, "BandieraFinale", 0, 413, 165, 128, inBox(14)),
        flag(380, "BandieraFinale", 1, 413, 188, 129, inBox(14)),
        team(381, "FinaleSquadra", 0, 445, 165, 130, inBox(14), 115),
        team(382, "FinaleSquadra", 1, 445, 188, 131, inBox(14), 115),
        score(383, "RisultatoFinale", 0, 569, 163, 132, inBox(14)),
        score(384, "RisultatoFinale", 1, 569, 185, 133, inBox(14)),

        // The third-place match; its divider runs on to x 571.
        matchBox(385, 15, 418, 235),
        flag(386, "BandieraTerzo", 0, 424, 237, 135, inBox(15)),
        flag(387, "BandieraTerzo", 1, 424, 256, 136, inBox(15)),
        team(388, "TerzoSquadra", 0, 455, 237, 137, inBox(15)),
        team(389, "TerzoSquadra", 1, 455, 257, 138, inBox(15)),
        score(390, "RisultatoTerzo", 0, 558, 235, 139, inBox(15)),
        score(391, "RisultatoTerzo", 1, 558, 254, 140, inBox(15)),
        line(392, "Line100", 418, 273, 572, 273, inBox(15)),
        line(393, "Line102", 418, 254, 571, 254, inBox(15)),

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
        timeZoneCopy(618, "CampoDiffFuso", 153),
        timeZoneCopy(619, "tastoImpostaFuso", 154),
        timeZoneCopy(620, "TestoDifferenzaFuso", 155),

        // The group-position labels beside the round of 16, and the boxes' left edges.
        canvas(629, "Canvas9", fw::kNoIndex, 2, 39, 20, 414, 165, kPageParent, etichettegironiottavi),
        line(630, "Line2", 25, 47, 25, 89),
        line(631, "Line5", 25, 99, 25, 141),
        line(632, "Line8", 25, 151, 25, 193),
        line(633, "Line11", 25, 203, 25, 245),
        line(634, "Line14", 25, 255, 25, 297),
        line(635, "Line17", 25, 307, 25, 349),
        line(636, "Line20", 25, 359, 25, 401),
        line(637, "Line23", 25, 411, 25, 453),
        line(638, "Line43", 408, 207, 585, 207),
        line(639, "Line51", 407, 184, 586, 184),
        line(640, "Line101", 418, 231, 418, 273),
        line(641, "Line96", 586, 158, 586, 207),
    };
    return controls;
}
