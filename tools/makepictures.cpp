// Draws the pictures the program shows (group buttons, icons, splash) and renders the
// flags from their SVG artwork into a resource folder, under the file names the program
// looks for. The files hold PNG data whatever their extension: the program decodes
// pictures by content.
#include "pictures/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <iterator>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

QFont font(int px, bool bold = true)
{
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

QImage blank(int w, int h, QColor fill = Qt::white)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(fill);
    return img;
}

// The flags come from SVG artwork (pictures/flags/): picture name, SVG file, and
// the team's English name for the contact sheet.
struct FlagSource { const char *picture; const char *svg; const char *team; };
const FlagSource kFlags[] = {
    {"Argentina", "ar", "Argentina"},
    {"Belgium", "be", "Belgium"},
    {"Brazil", "br", "Brazil"},
    {"Cameroon", "cm", "Cameroon"},
    {"China", "cn", "China"},
    {"CostaRica", "cr", "Costa Rica"},
    {"Croatia", "hr", "Croatia"},
    {"Denmark", "dk", "Denmark"},
    {"Ecuador", "ec", "Ecuador"},
    {"England", "gb-eng", "England"},
    {"France", "fr", "France"},
    {"Germany", "de", "Germany"},
    {"Ireland", "ie", "Rep. of Ireland"},
    {"Italy", "it", "Italy"},
    {"Japan", "jp", "Japan"},
    {"SouthKorea", "kr", "Korea Republic"},
    {"Mexico", "mx", "Mexico"},
    {"Nigeria", "ng", "Nigeria"},
    {"Paraguay", "py", "Paraguay"},
    {"Poland", "pl", "Poland"},
    {"Portugal", "pt", "Portugal"},
    {"Russia", "ru", "Russia"},
    {"SaudiArabia", "sa", "Saudi Arabia"},
    {"Senegal", "sn", "Senegal"},
    {"Slovenia", "si", "Slovenia"},
    {"SouthAfrica", "za", "South Africa"},
    {"Spain", "es", "Spain"},
    {"Sweden", "se", "Sweden"},
    {"Tunisia", "tn", "Tunisia"},
    {"Turkey", "tr", "Turkey"},
    {"Uruguay", "uy", "Uruguay"},
    {"UnitedStates", "us", "USA"},
    {"Trinidad_tobago", "tt", "Trinidad Tobago"},
    {"CotedIvoire", "ci", "C\u00f4te d'Ivoire"},
    {"Netherlands", "nl", "Netherlands"},
    {"SerbiaMontenegro", "serbia-montenegro", "Serbia Montenegro"},
    {"Iran", "ir", "Iran"},
    {"Angola", "ao", "Angola"},
    {"Ghana", "gh", "Ghana"},
    {"CzechRepublic", "cz", "Czech Republic"},
    {"Australia", "au", "Australia"},
    {"Switzerland", "ch", "Switzerland"},
    {"Togo", "tg", "Togo"},
    {"Ukraine", "ua", "Ukraine"},
    {"Greece", "gr", "Greece"},
    {"Slovakia", "sk", "Slovakia"},
    {"Serbia", "rs", "Serbia"},
    {"NorthKorea", "kp", "Korea DPR"},
    {"NewZeland", "nz", "New Zealand"},
    {"Honduras", "hn", "Honduras"},
    {"Chile", "cl", "Chile"},
    {"Algeria", "dz", "Algeria"},
};

const FlagSource *flagSource(const std::string &picture)
{
    for (const FlagSource &f : kFlags)
        if (picture == f.picture)
            return &f;
    return nullptr;
}

// A flag at the size every flag place has, stretched to it whole, with a faint edge
// so that a mostly white flag still stands out from a white page.
QImage drawFlag(const QString &svgFolder, const FlagSource &f)
{
    const int w = 25, h = 16;
    QSvgRenderer renderer(QDir(svgFolder).filePath(QString::fromLatin1(f.svg) + QStringLiteral(".svg")));
    if (!renderer.isValid())
        return QImage();
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&p, QRectF(0, 0, w, h));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0, 0, 0, 60));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w - 1, h - 1);
    return img;
}

// Every flag at its real size and enlarged, with its team, to check them by eye.
QImage contactSheet(const QString &svgFolder)
{
    const int columns = 4, cellW = 250, cellH = 56, scale = 3;
    const int n = int(std::size(kFlags));
    QImage sheet = blank(columns * cellW, (n + columns - 1) / columns * cellH);
    QPainter p(&sheet);
    p.setFont(font(12, false));
    for (int i = 0; i < n; ++i) {
        const QImage flag = drawFlag(svgFolder, kFlags[i]);
        const int x = i % columns * cellW + 8, y = i / columns * cellH + 4;
        p.drawImage(x, y + 12, flag);
        p.drawImage(QRect(x + 33, y, 25 * scale, 16 * scale), flag);
        p.setPen(Qt::black);
        p.drawText(QRect(x + 33 + 25 * scale + 8, y, cellW, 16 * scale), Qt::AlignVCenter | Qt::AlignLeft,
                   QString::fromUtf8(kFlags[i].team));
    }
    return sheet;
}

QImage groupButton(char letter, bool active)
{
    QImage img = blank(48, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0, active ? QColor(0x4a, 0x7a, 0xe0) : QColor(0xf4, 0xf4, 0xf4));
    g.setColorAt(1, active ? QColor(0x1c, 0x3f, 0x9a) : QColor(0xc8, 0xc8, 0xc8));
    p.setBrush(g);
    p.setPen(active ? QColor(0x12, 0x2a, 0x6b) : QColor(0x90, 0x90, 0x90));
    p.drawRoundedRect(QRectF(1, 1, 46, 30), 6, 6);
    p.setPen(active ? Qt::white : QColor(0x30, 0x30, 0x30));
    p.setFont(font(18));
    p.drawText(QRect(0, 0, 48, 32), Qt::AlignCenter, QString(QChar(letter)));
    return img;
}

QImage ball(int size)
{
    QImage img = blank(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0xfe, 0xfe, 0xfe));
    p.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(size / 2.0, size / 2.0), size / 6.0, size / 6.0);
    return img;
}

QImage icon(int w, int h, QColor colour, const QString &text)
{
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(2, 2, qMin(w, h) - 4, qMin(w, h) - 4));
    p.setPen(Qt::white);
    p.setFont(font(qMin(w, h) / 2));
    p.drawText(QRectF(2, 2, qMin(w, h) - 4, qMin(w, h) - 4), Qt::AlignCenter, text);
    return img;
}

QImage badge(int w, int h, QColor colour, const QString &text)
{
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(colour.darker());
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 8, 8);
    p.setPen(Qt::white);
    p.setFont(font(11));
    p.drawText(QRect(0, 0, w, h), Qt::AlignCenter | Qt::TextWordWrap, text);
    return img;
}

QImage splash()
{
    QImage img = blank(286, 199);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 199);
    g.setColorAt(0, QColor(0x0b, 0x6e, 0x2e));
    g.setColorAt(1, QColor(0x06, 0x3d, 0x19));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(QColor(255, 255, 255, 90), 2));
    p.drawEllipse(QPointF(143, 80), 40, 40);
    p.drawLine(143, 0, 143, 160);
    p.setPen(Qt::white);
    p.setFont(font(30));
    p.drawText(QRect(0, 40, 286, 40), Qt::AlignCenter, QStringLiteral("Quarzola"));
    p.setFont(font(14, false));
    p.drawText(QRect(0, 85, 286, 24), Qt::AlignCenter, QStringLiteral("World Cup 2010"));
    return img;
}

QImage trophy()
{
    QImage img = blank(42, 83);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xd4, 0xaf, 0x37));
    p.setPen(QColor(0x8a, 0x6d, 0x12));
    p.drawEllipse(QRectF(9, 4, 24, 28));
    p.drawRect(QRectF(17, 30, 8, 30));
    p.setBrush(QColor(0x1e, 0x6b, 0x2e));
    p.drawRect(QRectF(8, 60, 26, 18));
    return img;
}

// Connector lines of the bracket, given in page coordinates, as the picture of the
// canvas that stands in `canvas` on the page.
QImage connectorPicture(const QRect &canvas, const std::vector<QLine> &lines)
{
    QImage img = blank(canvas.width(), canvas.height());
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 0));
    p.translate(-canvas.topLeft());
    for (const QLine &l : lines)
        p.drawLine(l);
    return img;
}

// A match box's middle row, where its two teams meet: lines enter a box there.
const int kBoxMiddle = 19;

// The canvas stands in the gap between two columns of boxes: boxes 2k and 2k + 1 of the
// left column (box n's top at `firstTop` + n * `pitch`) meet on a vertical in the middle
// of the gap, which goes on into box k of the right column (its top at `nextTop` + k *
// `nextPitch`).
QImage bracket(const QRect &canvas, int pairs, int firstTop, int pitch, int nextTop, int nextPitch)
{
    std::vector<QLine> lines;
    const int x = canvas.left() + canvas.width() / 2;
    for (int k = 0; k < pairs; ++k) {
        const int upper = firstTop + 2 * k * pitch + kBoxMiddle, lower = upper + pitch;
        const int into = nextTop + k * nextPitch + kBoxMiddle;
        lines.insert(lines.end(), {QLine(canvas.left(), upper, x, upper), QLine(canvas.left(), lower, x, lower),
                                   QLine(x, upper, x, lower), QLine(x, into, canvas.right(), into)});
    }
    return connectorPicture(canvas, lines);
}

// The semi-final boxes stand above and below this canvas (its top row is the first below
// the upper box, its bottom row the last above the lower box's date bar) and the final's
// box (top 162, 45 high) on its right: one vertical from box to box, and from it a line
// into the final's box where its two teams meet.
QImage semiFinalsToFinal()
{
    const QRect canvas(392, 128, 15, 157);
    const int x = canvas.left() + canvas.width() / 2, finalMiddle = 162 + 22;
    return connectorPicture(canvas, {QLine(x, canvas.top(), x, canvas.bottom()),
                                     QLine(x, finalMiddle, canvas.right(), finalMiddle)});
}

QImage grid(int w, int h, int rows, bool names)
{
    QImage img = blank(w, h, names ? QColor(0xf8, 0xf8, 0xff) : QColor(0xff, 0xff, 0xff));
    QPainter p(&img);
    p.setPen(QColor(0xd0, 0xd0, 0xd0));
    for (int r = 1; r < rows; ++r)
        p.drawLine(0, r * h / rows, w, r * h / rows);
    if (!names)
        for (int c = 1; c < 7; ++c)
            p.drawLine(c * w / 7, 0, c * w / 7, h);
    return img;
}

QImage labels()
{
    QImage img = blank(20, 414);
    QPainter p(&img);
    p.setFont(font(9));
    const char *text[16] = {"1A", "2B", "1C", "2D", "1E", "2F", "1G", "2H", "1B", "2A", "1D", "2C", "1F", "2E", "1H", "2G"};
    for (int i = 0; i < 16; ++i)
        p.drawText(QRect(0, i * 414 / 16, 20, 414 / 16), Qt::AlignCenter, QString::fromLatin1(text[i]));
    return img;
}

QImage draw(const std::string &name)
{
    if (name.size() == 2 && name[0] >= 'A' && name[0] <= 'H' && (name[1] == 'N' || name[1] == 'P'))
        return groupButton(name[0], name[1] == 'P');
    if (name == "Pallone") return ball(15);
    if (name == "Splash2010") return splash();
    if (name == "CoppadelMondo") return trophy();
    if (name == "BandieraAlert") return badge(25, 16, QColor(0xe0, 0x9a, 0x00), QStringLiteral("!"));
    if (name == "SystemAlert") return icon(32, 32, QColor(0xe0, 0x9a, 0x00), QStringLiteral("!"));
    if (name == "InternetBig") return icon(32, 32, QColor(0x2a, 0x6f, 0xd6), QStringLiteral("@"));
    if (name == "WorldTimer") return icon(32, 32, QColor(0x3a, 0x8a, 0x3a), QStringLiteral("h"));
    if (name == "TimeZoneWIN") return icon(21, 21, QColor(0x3a, 0x8a, 0x3a), QStringLiteral("h"));
    if (name == "iphone_version") return badge(74, 36, QColor(0x33, 0x33, 0x33), QStringLiteral("mobile\nversion"));
    if (name == "paypal_donate") return badge(74, 36, QColor(0x00, 0x70, 0xba), QStringLiteral("Donate"));
    // Round of 16 (tops 51 + 52n) to quarter-finals (71 + 104k), quarter-finals to
    // semi-finals (89 and 297).
    if (name == "LineeOttaviQuarti") return bracket(QRect(181, 39, 19, 416), 4, 51, 52, 71, 104);
    if (name == "LineeQuartiSemiFinali") return bracket(QRect(356, 59, 19, 364), 2, 71, 104, 89, 208);
    if (name == "LineeSemiFinaleFinale") return semiFinalsToFinal();
    if (name == "GironiABCD" || name == "GironiEFGH") return grid(132, 321, 16, true);
    if (name == "GrigliaStatistiche") return grid(160, 321, 16, false);
    if (name == "etichettegironiottavi") return labels();
    return blank(16, 16);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: makepictures RESOURCE_FOLDER FLAG_SVG_FOLDER [CONTACT_SHEET.png]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString svgFolder = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(out))
        return 1;
    int count = 0;
    const PictureFile *files = AllPictureFiles(&count);
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(out).filePath(QString::fromLatin1(files[i].file));
        const FlagSource *flag = flagSource(files[i].name);
        const QImage image = flag ? drawFlag(svgFolder, *flag) : draw(files[i].name);
        if (image.isNull()) {
            std::fprintf(stderr, "cannot draw %s\n", files[i].name);
            return 1;
        }
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    if (argc > 3 && !contactSheet(svgFolder).save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
