// The statistics page's controls, in creation order: the match-set menu, the export
// buttons and the wheel, then two tables of 16 teams side by side, each a flag, a
// name and seven value cells per row over two backdrops, under a header bar.
//
// The right table is the left one moved 296 pixels to the right, element for element;
// rows are 20 pixels apart. The cells, flags, names, titles and lines are generated
// from that rule; the controls that stand alone are written out. The legend below the
// left table and the tables' bottom rules are made among the groups page's controls.
#include "mainwindow/layout.h"
#include "pictures/pictures.h"

namespace {
using fw::ControlKind;

constexpr int kPage = 3;           // TabPanelIndex of the statistics page
constexpr int kHalfShift = 296;    // the right table's offset
constexpr int kRowTop = 58;        // top of row 0
constexpr int kRowPitch = 20;

const QColor kBlack(0x00, 0x00, 0x00);
const QColor kWhite(0xff, 0xff, 0xff);
const QColor kBarBlue(0x2f, 0x40, 0xd8);

int rowTop(int team) { return kRowTop + kRowPitch * (team % 16); }

// The seven value columns, left to right: array name and left edge in the left table.
struct ValueColumn {
    const char *name;
    int left;
};
constexpr ValueColumn kValueColumns[7] = {
    {"TestoPuntiStat", 135},  {"TestoGiocateStat", 158},   {"TestoVittorieStat", 181}, {"TestoPareggiStat", 204},
    {"TestoSconfitteStat", 226}, {"TestoRetiFatteStat", 249}, {"TestoRetiSubiteStat", 272},
};

// A header title: left and right twin, left edge in the left bar, width, layout text.
struct Title {
    const char *leftName, *rightName;
    int left, width;
    const char *text;
};
constexpr Title kTitles[8] = {
    {"StaticText2", "StaticText12", 157, 19, "I"},  {"StaticText18", "StaticText13", 180, 19, "V"},
    {"StaticText19", "StaticText14", 203, 19, "P"}, {"StaticText26", "StaticText15", 226, 19, "S"},
    {"StaticText27", "StaticText16", 249, 19, "RF"}, {"StaticText28", "StaticText17", 273, 19, "RS"},
    {"StaticText56", "StaticText20", 9, 120, "Squadra"}, {"StaticText11", "StaticText21", 135, 19, "Pt"},
};

// A header line of the left bar and its right twin (null: created by the groups page).
struct BarLine {
    const char *leftName, *rightName;
    int x1, y1, x2, y2;
};
constexpr BarLine kBarLines[9] = {
    {"Line57", "Line39", 2, 38, 293, 38},  {"Line37", "Line40", 178, 39, 178, 54},
    {"Line38", "Line41", 201, 39, 201, 54}, {"Line53", "Line42", 224, 39, 224, 54},
    {"Line54", "Line52", 247, 39, 247, 54}, {"Line55", "Line56", 270, 39, 270, 54},
    {"Line94", "Line58", 156, 39, 156, 54}, {"Line98", "Line59", 134, 39, 134, 54},
    {nullptr, "Line63", 2, 54, 293, 54},
};

// What tells the two tables apart: their backdrops and header rectangles.
struct Half {
    const char *valuesCanvas, *teamCanvas, *whiteRectangle, *bar;
    int valuesTabIndex, teamTabIndex;
    fw::Picture (*teamBackdrop)();
};
const Half kHalves[2] = {
    {"Canvas7", "Canvas5", "Rectangle21", "Rectangle24", 6, 7, GironiABCD},
    {"Canvas6", "Canvas8", "Rectangle16", "Rectangle17", 149, 150, GironiEFGH},
};

Spot at(const char *name, int32_t index, QRect rect, int tabIndex, const char *parent)
{
    return {name, index, kPage, rect, tabIndex, QString::fromLatin1(parent)};
}

struct TextStyle {
    const char *text = "";
    int32_t align = AlignLeft;
    QColor color = kBlack;
    bool bold = false;
    double size = 12;
};

ControlDef staticText(int seq, const char *name, int32_t index, QRect r, int tabIndex, const TextStyle &s,
                      const char *parent)
{
    return StaticTextRow(seq, at(name, index, r, tabIndex, parent), {QString::fromUtf8(s.text), s.align, s.color, s.bold, s.size});
}

// This page's canvases carry the focus-ring flag; they take no focus, so it never shows.
ControlDef canvas(int seq, const char *name, int32_t index, QRect r, int tabIndex, const char *parent,
                  fw::Picture (*backdrop)() = nullptr)
{
    return CanvasRow(seq, at(name, index, r, tabIndex, parent), backdrop, true);
}

ControlDef rectangle(int seq, const char *name, int32_t index, QRect r, const QColor &fill, const char *parent = "TabPanel1")
{
    return RectangleRow(seq, at(name, index, r, 0, parent), fill, kBlack);
}

ControlDef line(int seq, const char *name, int x1, int y1, int x2, int y2, const char *parent)
{
    return LineRow(seq, name, kPage, QLine(x1, y1, x2, y2), QString::fromLatin1(parent));
}

ControlDef exportButton(int seq, const char *name, int left, int tabIndex, const char *caption)
{
    return BevelButtonRow(seq, at(name, fw::kNoIndex, {left, 426, 84, 22}, tabIndex, "TabPanel1"),
                          {.caption = QString::fromLatin1(caption), .bold = true, .enabled = false, .captionAlign = 3,
                           .captionPlacement = 1, .backColor = kBlack});
}

// Rows in creation order; each control's place follows the one before, unless at() moves it on.
class Rows {
public:
    void at(int seq) { m_seq = seq; }
    int next() { return m_seq++; }
    void add(ControlDef row) { m_rows.push_back(std::move(row)); }
    std::vector<ControlDef> take() { return std::move(m_rows); }

private:
    std::vector<ControlDef> m_rows;
    int m_seq = 1;
};

// The 112 value cells of one table: team by team, within a team the seven columns.
void addValueCells(Rows &rows, int half)
{
    const char *parent = kHalves[half].valuesCanvas;
    for (int row = 0; row < 16; ++row) {
        const int team = 16 * half + row;
        for (int c = 0; c < 7; ++c) {
            const QRect r(kValueColumns[c].left + kHalfShift * half, rowTop(team), 19, 16);
            rows.add(staticText(rows.next(), kValueColumns[c].name, team, r, 7 * row + c, {.align = AlignCentre}, parent));
        }
    }
}

// The flag and then the name of each team of a table.
void addTeamColumn(Rows &rows, int half)
{
    const char *parent = kHalves[half].teamCanvas;
    for (int row = 0; row < 16; ++row) {
        const int team = 16 * half + row;
        const int shift = kHalfShift * half;
        rows.add(canvas(rows.next(), "BandieraStat", team, QRect(5 + shift, rowTop(team), 25, 16), 2 * row, parent));
        rows.add(staticText(rows.next(), "TestoSquadraStat", team, QRect(34 + shift, rowTop(team), 100, 16), 2 * row + 1,
                            {.bold = true, .size = 11}, parent));
    }
}

// The titles and lines of a header bar, standing on it.
void addHeaderBar(Rows &rows, int half)
{
    const char *bar = kHalves[half].bar;
    const int shift = kHalfShift * half;
    for (int i = 0; i < 8; ++i) {
        const Title &t = kTitles[i];
        rows.add(staticText(rows.next(), half == 0 ? t.leftName : t.rightName, fw::kNoIndex,
                            QRect(t.left + shift, 39, t.width, 16), i,
                            {.text = t.text, .align = AlignCentre, .color = kWhite, .bold = true}, bar));
    }
    for (const BarLine &l : kBarLines) {
        if (const char *name = half == 0 ? l.leftName : l.rightName)
            rows.add(line(rows.next(), name, l.x1 + shift, l.y1, l.x2 + shift, l.y2, bar));
    }
}

// One table: the values' backdrop and cells, the team column's backdrop, flags and
// names, then (from barSeq, when given) its header bar with a white rectangle under it.
void addTable(Rows &rows, int half, int barSeq)
{
    const Half &h = kHalves[half];
    const int shift = kHalfShift * half;
    rows.add(canvas(rows.next(), h.valuesCanvas, fw::kNoIndex, QRect(134 + shift, 55, 160, 321), h.valuesTabIndex,
                    "TabPanel1", GrigliaStatistiche));
    addValueCells(rows, half);
    rows.add(canvas(rows.next(), h.teamCanvas, fw::kNoIndex, QRect(2 + shift, 55, 132, 321), h.teamTabIndex,
                    "TabPanel1", h.teamBackdrop));
    addTeamColumn(rows, half);
    if (barSeq)
        rows.at(barSeq);
    rows.add(rectangle(rows.next(), h.whiteRectangle, fw::kNoIndex, QRect(163 + shift, 38, 27, 18), kWhite));
    rows.add(rectangle(rows.next(), h.bar, fw::kNoIndex, QRect(2 + shift, 38, 292, 18), kBarBlue));
    addHeaderBar(rows, half);
}

std::vector<ControlDef> statisticsRows()
{
    Rows rows;
    rows.at(3);
    rows.add(PopupMenuRow(rows.next(), at("MenuTipoStat", fw::kNoIndex, {390, 396, 179, 20}, 0, "TabPanel1"),
                          QStringLiteral("Incontri 1° Turno \rIncontri 2° Turno\rTutti gli Incontri"), false));
    rows.add(staticText(rows.next(), "StaticText22", fw::kNoIndex, QRect(304, 396, 80, 20), 1,
                        {.text = "Visualizza:", .align = AlignRight, .bold = true}, "TabPanel1"));
    rows.add(exportButton(rows.next(), "TastoEsportaTXT", 390, 2, "Testo ..."));
    rows.add(PlainRow(rows.next(), ControlKind::ProgressWheel,
                      at("FrecceRotanti", fw::kNoIndex, {572, 397, 16, 16}, 3, "TabPanel1"), false));
    rows.add(staticText(rows.next(), "StaticText23", fw::kNoIndex, QRect(304, 428, 80, 20), 4,
                        {.text = "Esporta dati:", .align = AlignRight, .bold = true}, "TabPanel1"));
    rows.add(exportButton(rows.next(), "TastoEsportaHTML", 486, 5, "HTML ..."));

    addTable(rows, 0, 163); // its header bar comes after the groups page's placings row
    rows.at(453);           // after the bracket page's title and cup
    addTable(rows, 1, 0);

    // The legend's last line stands on the page itself, among the window's last controls.
    rows.at(623);
    rows.add(staticText(rows.next(), "Legenda", 6, QRect(213, 426, 90, 14), 158,
                        {.text = "RS = reti subite", .size = 10}, "TabPanel1"));
    return rows.take();
}

// The legend explains the colours and the abbreviations of the columns: colour box i
// beside line i. Boxes 1 to 6 stand on the page; the group box, box 0 and the lines
// (but the last, made with the tables) are made after them, inside the group box.
struct LegendEntry {
    QPoint box;
    QColor fill;
    QRect line;
    const char *text;
};
const LegendEntry kLegend[7] = {
    {{10, 408}, QColor(0xff, 0xfd, 0xd1), {33, 403, 56, 22}, "Pt = punti"},
    {{10, 428}, QColor(0xea, 0xea, 0xff), {34, 427, 64, 15}, "I = incontri"},
    {{101, 401}, QColor(0xf9, 0xf9, 0xf9), {123, 399, 60, 14}, "V = vittorie"},
    {{101, 418}, QColor(0xf2, 0xf2, 0xf2), {123, 416, 60, 14}, "P = pareggi"},
    {{101, 435}, QColor(0xea, 0xea, 0xea), {123, 434, 66, 14}, "S = sconfitte"},
    {{191, 407}, QColor(0xff, 0xf2, 0xf2), {213, 406, 70, 14}, "RF = reti fatte"},
    {{191, 427}, QColor(0xff, 0xe5, 0xdb), {}, nullptr},
};

ControlDef legendBox(int seq, int i, const char *parent)
{
    return rectangle(seq, "ColoreLegenda", i, {kLegend[i].box, QSize(20, 12)}, kLegend[i].fill, parent);
}

// Line i of the legend; line 0 comes last, with tab index 6.
ControlDef legendLine(int seq, int i)
{
    return staticText(seq, "Legenda", i, kLegend[i].line, i == 0 ? 6 : i, {.text = kLegend[i].text, .size = 10}, "GroupBox3");
}

std::vector<ControlDef> legendRows()
{
    std::vector<ControlDef> rows = {line(181, "Line62", 2, 54, 293, 54, "Rectangle24")};
    for (int i = 1; i <= 6; ++i)
        rows.push_back(legendBox(181 + i, i, "TabPanel1"));
    rows.push_back(GroupBoxRow(188, at("GroupBox3", fw::kNoIndex, {4, 383, 293, 68}, 24, "TabPanel1"),
                               QStringLiteral("Legenda:"), 10));
    rows.push_back(legendBox(189, 0, "GroupBox3"));
    for (int i = 1; i <= 5; ++i)
        rows.push_back(legendLine(189 + i, i));
    rows.push_back(legendLine(195, 0));
    // The rules along the bottom of the two tables.
    rows.push_back(line(642, "Line60", 2, 376, 293, 376, "TabPanel1"));
    rows.push_back(line(643, "Line61", 298, 376, 589, 376, "TabPanel1"));
    return rows;
}
} // namespace

const std::vector<ControlDef> &StatisticsControls()
{
    static const std::vector<ControlDef> controls = statisticsRows();
    return controls;
}

std::vector<ControlDef> MakeStatisticsRows() { return statisticsRows(); }
std::vector<ControlDef> MakeStatisticsLegendRows() { return legendRows(); }
