// The statistics page's controls, in creation order: the match-set menu, the export
// buttons and the wheel, then two tables of 16 teams side by side, each a flag, a
// name and seven value cells per row over two backdrops, under a header bar.
//
// The right table is the left one moved 296 pixels to the right, element for element;
// rows are 20 pixels apart. The cells, flags, names, titles and lines are generated
// from that rule; the controls that stand alone are written out.
#include "mainwindow/layout.h"
#include "pictures/pictures.h"

namespace {
using fw::ControlKind;
using fw::PropertySet;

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

PropertySet placed(const char *name, int32_t index, int left, int top, int width, int height)
{
    return PlacedSet(name, index, left, top, width, height, kPage);
}

void append(PropertySet &set, PropertySet more)
{
    set.insert(set.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

struct TextStyle {
    const char *text = "";
    int align = 0; // 0 left, 1 centred, 2 right
    QColor color = kBlack;
    bool bold = false;
};

PropertySet staticText(const char *name, int32_t index, QRect r, int tabIndex, const TextStyle &s, const char *parent)
{
    PropertySet set = placed(name, index, r.left(), r.top(), r.width(), r.height());
    append(set, {{"TabIndex", int32_t(tabIndex)}, {"Text", QString::fromUtf8(s.text)}, {"TextAlign", int32_t(s.align)},
                 {"TextColor", s.color}, {"Multiline", false}, {"Enabled", true}, {"Visible", true},
                 {"HelpTag", QString()}, {"AutoDeactivate", true}, {"TextFont", QStringLiteral("System")},
                 {"Bold", s.bold}, {"Italic", false}, {"Underline", false}, {"DataSource", QString()},
                 {"DataField", QString()}, {"InitialParent", QString::fromLatin1(parent)}});
    return set;
}

PropertySet canvas(const char *name, int32_t index, QRect r, int tabIndex, const char *parent)
{
    PropertySet set = placed(name, index, r.left(), r.top(), r.width(), r.height());
    append(set, {{"TabIndex", int32_t(tabIndex)}, {"TabStop", true}, {"Visible", true}, {"HelpTag", QString()},
                 {"AutoDeactivate", true}, {"Enabled", true}, {"UseFocusRing", true}, {"AcceptFocus", false},
                 {"AcceptTabs", false}, {"DoubleBuffer", false}, {"EraseBackground", true},
                 {"InitialParent", QString::fromLatin1(parent)}});
    return set;
}

PropertySet rectangle(const char *name, QRect r, const QColor &fill)
{
    PropertySet set = placed(name, fw::kNoIndex, r.left(), r.top(), r.width(), r.height());
    append(set, {{"Visible", true}, {"HelpTag", QString()}, {"AutoDeactivate", true}, {"Enabled", true},
                 {"FillColor", fill}, {"BorderWidth", int32_t(1)}, {"TopLeftColor", kBlack},
                 {"BottomRightColor", kBlack}, {"InitialParent", QStringLiteral("TabPanel1")}});
    return set;
}

PropertySet line(const char *name, int x1, int y1, int x2, int y2, const char *parent)
{
    return LineSet(name, x1, y1, x2, y2, kPage, QString::fromLatin1(parent));
}

PropertySet exportButton(const char *name, int left, int tabIndex, const char *caption)
{
    PropertySet set = placed(name, fw::kNoIndex, left, 426, 84, 22);
    append(set, {{"TabIndex", int32_t(tabIndex)}, {"TabStop", true}, {"InitialParent", QStringLiteral("TabPanel1")},
                 {"Visible", true}, {"HelpTag", QString()}, {"AutoDeactivate", true}, {"Enabled", false},
                 {"Caption", QString::fromLatin1(caption)}, {"CaptionAlign", int32_t(3)},
                 {"CaptionPlacement", int32_t(1)}, {"CaptionDelta", int32_t(0)}, {"IconAlign", int32_t(0)},
                 {"IconDX", int32_t(0)}, {"IconDY", int32_t(0)}, {"Bevel", int32_t(0)}, {"HasMenu", int32_t(0)},
                 {"HasBackColor", false}, {"BackColor", kBlack}, {"TextColor", kBlack}, {"Value", false},
                 {"MenuValue", int32_t(0)}, {"ButtonType", int32_t(0)}, {"AcceptFocus", false},
                 {"TextFont", QStringLiteral("System")}, {"Bold", true}, {"Italic", false}, {"Underline", false}});
    return set;
}

// Rows in creation order; each control's layout part follows from its place, 30 a part.
class Rows {
public:
    void at(int seq) { m_seq = seq; }
    void add(const char *name, int32_t index, ControlKind kind, double textSize, fw::Picture (*picture)(),
             PropertySet props)
    {
        m_rows.push_back({m_seq, (m_seq - 1) / 30, name, index, kind, textSize, picture, std::move(props)});
        ++m_seq;
    }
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
            rows.add(kValueColumns[c].name, team, ControlKind::StaticText, 12,
                     nullptr, staticText(kValueColumns[c].name, team, r, 7 * row + c, {.align = 1}, parent));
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
        rows.add("BandieraStat", team, ControlKind::Canvas, 0, nullptr,
                 canvas("BandieraStat", team, QRect(5 + shift, rowTop(team), 25, 16), 2 * row, parent));
        rows.add("TestoSquadraStat", team, ControlKind::StaticText, 11, nullptr,
                 staticText("TestoSquadraStat", team, QRect(34 + shift, rowTop(team), 100, 16), 2 * row + 1,
                            {.bold = true}, parent));
    }
}

// The titles and lines of a header bar, standing on it.
void addHeaderBar(Rows &rows, int half)
{
    const char *bar = kHalves[half].bar;
    const int shift = kHalfShift * half;
    for (int i = 0; i < 8; ++i) {
        const Title &t = kTitles[i];
        const char *name = half == 0 ? t.leftName : t.rightName;
        rows.add(name, fw::kNoIndex, ControlKind::StaticText, 12, nullptr,
                 staticText(name, fw::kNoIndex, QRect(t.left + shift, 39, t.width, 16), i,
                            {.text = t.text, .align = 1, .color = kWhite, .bold = true}, bar));
    }
    for (const BarLine &l : kBarLines) {
        const char *name = half == 0 ? l.leftName : l.rightName;
        if (name)
            rows.add(name, fw::kNoIndex, ControlKind::Line, 0, nullptr,
                     line(name, l.x1 + shift, l.y1, l.x2 + shift, l.y2, bar));
    }
}

// One table: the values' backdrop and cells, the team column's backdrop, flags and
// names, then (from barSeq, when given) its header bar with a white rectangle under it.
void addTable(Rows &rows, int half, int barSeq)
{
    const Half &h = kHalves[half];
    const int shift = kHalfShift * half;
    rows.add(h.valuesCanvas, fw::kNoIndex, ControlKind::Canvas, 0, GrigliaStatistiche,
             canvas(h.valuesCanvas, fw::kNoIndex, QRect(134 + shift, 55, 160, 321), h.valuesTabIndex, "TabPanel1"));
    addValueCells(rows, half);
    rows.add(h.teamCanvas, fw::kNoIndex, ControlKind::Canvas, 0, h.teamBackdrop,
             canvas(h.teamCanvas, fw::kNoIndex, QRect(2 + shift, 55, 132, 321), h.teamTabIndex, "TabPanel1"));
    addTeamColumn(rows, half);
    if (barSeq)
        rows.at(barSeq);
    rows.add(h.whiteRectangle, fw::kNoIndex, ControlKind::Rectangle, 0, nullptr,
             rectangle(h.whiteRectangle, QRect(163 + shift, 38, 27, 18), kWhite));
    rows.add(h.bar, fw::kNoIndex, ControlKind::Rectangle, 0, nullptr,
             rectangle(h.bar, QRect(2 + shift, 38, 292, 18), kBarBlue));
    addHeaderBar(rows, half);
}

std::vector<ControlDef> statisticsRows()
{
    Rows rows;
    rows.at(3);
    PropertySet menu = placed("MenuTipoStat", fw::kNoIndex, 390, 396, 179, 20);
    append(menu, {{"TabIndex", int32_t(0)}, {"TabStop", true}, {"Enabled", false},
                  {"InitialValue", QStringLiteral("Incontri 1° Turno \rIncontri 2° Turno\rTutti gli Incontri")},
                  {"ListIndex", int32_t(0)}, {"Visible", true}, {"HelpTag", QString()}, {"AutoDeactivate", true},
                  {"TextFont", QStringLiteral("System")}, {"Bold", false}, {"Italic", false}, {"Underline", false},
                  {"DataSource", QString()}, {"DataField", QString()}, {"InitialParent", QStringLiteral("TabPanel1")}});
    rows.add("MenuTipoStat", fw::kNoIndex, ControlKind::PopupMenu, 12, nullptr, std::move(menu));
    rows.add("StaticText22", fw::kNoIndex, ControlKind::StaticText, 12, nullptr,
             staticText("StaticText22", fw::kNoIndex, QRect(304, 396, 80, 20), 1,
                        {.text = "Visualizza:", .align = 2, .bold = true}, "TabPanel1"));
    rows.add("TastoEsportaTXT", fw::kNoIndex, ControlKind::BevelButton, 12, nullptr,
             exportButton("TastoEsportaTXT", 390, 2, "Testo ..."));
    PropertySet wheel = placed("FrecceRotanti", fw::kNoIndex, 572, 397, 16, 16);
    append(wheel, {{"TabIndex", int32_t(3)}, {"TabStop", true}, {"Visible", false}, {"HelpTag", QString()},
                   {"AutoDeactivate", true}, {"Enabled", true}, {"InitialParent", QStringLiteral("TabPanel1")}});
    rows.add("FrecceRotanti", fw::kNoIndex, ControlKind::ProgressWheel, 0, nullptr, std::move(wheel));
    rows.add("StaticText23", fw::kNoIndex, ControlKind::StaticText, 12, nullptr,
             staticText("StaticText23", fw::kNoIndex, QRect(304, 428, 80, 20), 4,
                        {.text = "Esporta dati:", .align = 2, .bold = true}, "TabPanel1"));
    rows.add("TastoEsportaHTML", fw::kNoIndex, ControlKind::BevelButton, 12, nullptr,
             exportButton("TastoEsportaHTML", 486, 5, "HTML ..."));

    addTable(rows, 0, 163); // its header bar comes after the groups page's placings row
    rows.at(453);           // after the bracket page's title and cup
    addTable(rows, 1, 0);

    // The legend's last line stands on the page itself, among the window's last controls.
    rows.at(623);
    rows.add("Legenda", 6, ControlKind::StaticText, 10, nullptr,
             staticText("Legenda", 6, QRect(213, 426, 90, 14), 158, {.text = "RS = reti subite"}, "TabPanel1"));
    return rows.take();
}
} // namespace

const std::vector<ControlDef> &StatisticsControls()
{
    static const std::vector<ControlDef> controls = statisticsRows();
    return controls;
}
