// The groups page's controls, in creation order (also their stacking order): the two
// group boxes, the placing block, the group buttons, the six match rows, the time-zone
// controls and the two picture buttons. The page's controls come in runs between those
// of the other pages; each row gives its place in the whole window's creation order.
//
// A match row m shows match m of the group on display, its names, flags and ball icon
// on the line t = 95 + 51m. Where the controls follow that rule their rectangles are
// generated from it; the dashes and score fields do not, and stand in tables.
#include "mainwindow/layout.h"
#include "pictures/pictures.h"

namespace {
constexpr int32_t kPage = 1; // the groups page, in the layout's page numbering

const QColor kFirstRed(0xc9, 0x0a, 0x0d);
const QColor kSecondBlue(0x0e, 0x0a, 0x91);
const QColor kLowerGrey(0x7f, 0x7f, 0x7f);
const QColor kTimeZoneRed(0xcc, 0x00, 0x00);

Spot at(const char *name, int32_t index, QRect rect, int tabIndex, const QString &parent = QStringLiteral("TabPanel1"))
{
    return {name, index, kPage, rect, tabIndex, parent};
}

int lineTop(int m) { return 95 + 51 * m; }

// The placing block, place 0..3 for the 1st..4th: the 1st and 2nd in the left column,
// the 1st and 3rd on the upper line. Each label stands before its menu.
QPoint placingLabelAt(int place) { return {place < 2 ? 110 : 355, place % 2 ? 430 : 395}; }
QPoint placingMenuAt(int place) { return {place < 2 ? 208 : 452, place % 2 ? 429 : 394}; }

ControlDef placingLabel(int seq, int place, const char *name, int tabIndex, const char *text, const QColor &color)
{
    return StaticTextRow(seq, at(name, fw::kNoIndex, {placingLabelAt(place), QSize(94, 17)}, tabIndex),
                         {QString::fromUtf8(text), AlignRight, color, true});
}

ControlDef placingMenu(int seq, int place, int tabIndex)
{
    return PopupMenuRow(seq, at("MenuClassifica", place, {placingMenuAt(place), QSize(130, 20)}, tabIndex));
}

// Group button k (group A..H) in the column of GroupBox1; tab index k.
ControlDef groupButton(int seq, int k)
{
    return CanvasRow(seq, at("TastoGruppo", k, {30, 66 + 39 * k, 48, 32}, k, QStringLiteral("GroupBox1")));
}

// Where the score fields and the dashes stand (left, top): off the row rule by a pixel
// or two, and with an uneven pitch.
constexpr QPoint kScoreAt[12] = {{506, 92},  {546, 92},  {506, 141}, {546, 141}, {506, 192}, {546, 192},
                                 {507, 245}, {546, 245}, {507, 294}, {546, 294}, {507, 345}, {546, 345}};
constexpr QPoint kDashAt[12] = {{314, 94},  {530, 95},  {313, 147}, {530, 144}, {313, 198}, {530, 195},
                                {314, 248}, {531, 248}, {313, 300}, {531, 297}, {313, 351}, {531, 349}};

// Score field i: goals of team 1 (even i) or team 2 of row i / 2; tab index 26 + i.
ControlDef score(int seq, int i)
{
    return TextFieldRow(seq, at("Risultato", i, {kScoreAt[i], QSize(23, 22)}, 26 + i), {.limit = 2});
}

// Dash 2m between the flags of row m, dash 2m + 1 between its score fields.
ControlDef dash(int seq, int i, int tabIndex)
{
    return StaticTextRow(seq, at("Trattino", i, {kDashAt[i], QSize(13, 16)}, tabIndex),
                         {QStringLiteral("-"), AlignCentre, QColor(0x00, 0x00, 0x00), true});
}

// Flag 2m of team 1 and 2m + 1 of team 2 of row m.
ControlDef flag(int seq, int i, int tabIndex)
{
    return CanvasRow(seq, at("Bandiera", i, {i % 2 ? 333 : 283, lineTop(i / 2), 25, 16}, tabIndex));
}

ControlDef ball(int seq, int m, int tabIndex)
{
    return CanvasRow(seq, at("ImmaginePallone", m, {121, lineTop(m), 15, 15}, tabIndex));
}

// The rule between rows k and k + 1.
ControlDef separator(int seq, int k)
{
    return PlainRow(seq, fw::ControlKind::Separator, at("Separator1", k, {110, 119 + 51 * k, 472, 5}, 68 + k));
}

// Text 3m is the date line of row m, 3m + 1 the name of team 1 (right-aligned up to
// the flags), 3m + 2 the name of team 2.
ControlDef matchText(int seq, int i, int tabIndex)
{
    const int m = i / 3;
    switch (i % 3) {
    case 0: return StaticTextRow(seq, at("Testo", i, {123, 72 + 51 * m, 420, 18}, tabIndex), {.size = 10});
    case 1: return StaticTextRow(seq, at("Testo", i, {145, lineTop(m), 130, 16}, tabIndex), {.align = AlignRight, .bold = true});
    default: return StaticTextRow(seq, at("Testo", i, {367, lineTop(m), 130, 16}, tabIndex), {.bold = true});
    }
}

template <class Make> void addRun(std::vector<ControlDef> &rows, int firstSeq, int count, Make make)
{
    for (int k = 0; k < count; ++k)
        rows.push_back(make(firstSeq + k, k));
}

std::vector<ControlDef> groupsRows()
{
    std::vector<ControlDef> rows = {
        GroupBoxRow(2, at("GroupBox2", fw::kNoIndex, {109, 43, 475, 337}, 159), QStringLiteral("Incontri:")),

        placingLabel(155, 0, "TestoPrimo", 8, "1° Classificato:", kFirstRed),
        placingLabel(156, 1, "TestoSecondo", 9, "2° Classificato:", kSecondBlue),
        placingMenu(157, 0, 10),
        placingMenu(158, 1, 11),
        placingLabel(159, 2, "TestoTerzo", 12, "3° Classificato:", kLowerGrey),
        placingMenu(160, 2, 13),
        placingLabel(161, 3, "TestoQuarto", 14, "4° Classificato:", kLowerGrey),
        placingMenu(162, 3, 15),

        GroupBoxRow(196, at("GroupBox1", fw::kNoIndex, {18, 43, 73, 337}, 25), QStringLiteral("Gruppi:")),
    };
    addRun(rows, 197, 8, groupButton);
    addRun(rows, 205, 12, score);
    rows.insert(rows.end(), {
        dash(217, 1, 38),
        dash(218, 7, 39),
        dash(219, 9, 40),
        dash(220, 11, 41),
        flag(221, 0, 42),
        flag(222, 1, 43),
        flag(223, 2, 44),
        flag(224, 3, 45),
        dash(225, 3, 46),
        flag(226, 4, 47),
        flag(227, 5, 48),
        dash(228, 5, 49),
        ball(229, 0, 50),
        ball(230, 1, 51),
        ball(231, 2, 52),
        dash(232, 2, 53),
        dash(233, 4, 54),
        dash(234, 0, 55),
        flag(235, 6, 56),
        flag(236, 7, 57),
        flag(237, 8, 58),
        flag(238, 9, 59),
        flag(239, 10, 60),
        flag(240, 11, 61),
        ball(241, 3, 62),
        ball(242, 4, 63),
        ball(243, 5, 64),
        dash(244, 8, 65),
        dash(245, 10, 66),
        dash(246, 6, 67),
    });
    addRun(rows, 247, 5, separator);
    rows.insert(rows.end(), {
        // The time-zone controls above the right end of GroupBox2 (the bracket page has copies).
        TextFieldRow(621, at("CampoDiffFuso", 0, {493, 33, 55, 21}, 156), {.color = kTimeZoneRed, .size = 11}),
        StaticTextRow(622, at("TestoDifferenzaFuso", 0, {350, 34, 140, 20}, 157),
                      {QStringLiteral("Differenza Fuso (ore):"), AlignRight, QColor(0x00, 0x00, 0x00), false, 10}),
        // The picture buttons below the group buttons show only their icons.
        BevelButtonRow(624, at("BevelButton1", fw::kNoIndex, {18, 383, 74, 36}, 160),
                       {.icon = iphone_version, .size = 8, .iconAlign = 1}),
        BevelButtonRow(625, at("tastoImpostaFuso", 0, {547, 33, 36, 21}, 161),
                       {.caption = QStringLiteral("..."), .icon = TimeZoneWIN, .size = 10, .bold = true, .captionPlacement = 2}),

        matchText(644, 0, 73),
        matchText(645, 2, 74),
        matchText(646, 3, 75),
        matchText(647, 4, 76),
        matchText(648, 5, 77),
        matchText(649, 7, 78),
        matchText(650, 6, 79),
        matchText(651, 8, 80),
        matchText(652, 10, 81),
        matchText(653, 9, 82),
        matchText(654, 11, 83),
        matchText(655, 12, 84),
        matchText(656, 13, 85),
        matchText(657, 14, 86),
        matchText(658, 15, 87),
        matchText(659, 16, 88),
        matchText(660, 17, 89),
        matchText(661, 1, 90),
        BevelButtonRow(662, at("BevelButton2", fw::kNoIndex, {18, 422, 74, 36}, 162),
                       {.icon = paypal_donate, .size = 8, .captionAlign = 0}),
    });
    return rows;
}
} // namespace

std::vector<ControlDef> MakeGroupsRows() { return groupsRows(); }
