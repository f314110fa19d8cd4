// Draws the pictures the program shows (group buttons, flags, icons, splash) into a
// resource folder, under the file names the program looks for. The files hold PNG
// data whatever their extension: the program decodes pictures by content.
#include "pictures/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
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

// Flags: stripes across (h) or down (v), with an optional disc or cross.
struct Flag {
    char dir;
    std::vector<QRgb> stripes;
    QRgb mark = 0;   // colour of the mark
    char markKind = 0; // 'd' disc, 'c' Nordic cross, 'x' St George cross, 's' star, 't' triangle at hoist
};

const std::map<std::string, Flag> &flags()
{
    static const std::map<std::string, Flag> f = {
        {"Argentina", {'h', {0x74acdf, 0xffffff, 0x74acdf}, 0xf6b40e, 'd'}},
        {"Belgium", {'v', {0x000000, 0xfdda24, 0xef3340}}},
        {"Brazil", {'h', {0x009c3b}, 0xffdf00, 'd'}},
        {"Cameroon", {'v', {0x007a5e, 0xce1126, 0xfcd116}, 0xfcd116, 's'}},
        {"China", {'h', {0xde2910}, 0xffde00, 's'}},
        {"CostaRica", {'h', {0x002b7f, 0xffffff, 0xce1126, 0xce1126, 0xffffff, 0x002b7f}}},
        {"Croatia", {'h', {0xff0000, 0xffffff, 0x171796}}},
        {"Denmark", {'h', {0xc60c30}, 0xffffff, 'c'}},
        {"Ecuador", {'h', {0xffdd00, 0xffdd00, 0x034ea2, 0xed1c24}}},
        {"England", {'h', {0xffffff}, 0xce1124, 'x'}},
        {"France", {'v', {0x0055a4, 0xffffff, 0xef4135}}},
        {"Germany", {'h', {0x000000, 0xdd0000, 0xffce00}}},
        {"Ireland", {'v', {0x169b62, 0xffffff, 0xff883e}}},
        {"Italy", {'v', {0x009246, 0xffffff, 0xce2b37}}},
        {"Japan", {'h', {0xffffff}, 0xbc002d, 'd'}},
        {"SouthKorea", {'h', {0xffffff}, 0xcd2e3a, 'd'}},
        {"Mexico", {'v', {0x006847, 0xffffff, 0xce1126}, 0x8c5a2b, 'd'}},
        {"Nigeria", {'v', {0x008751, 0xffffff, 0x008751}}},
        {"Paraguay", {'h', {0xd52b1e, 0xffffff, 0x0038a8}}},
        {"Poland", {'h', {0xffffff, 0xdc143c}}},
        {"Portugal", {'v', {0x006600, 0xff0000, 0xff0000}, 0xffcc00, 'd'}},
        {"Russia", {'h', {0xffffff, 0x0039a6, 0xd52b1e}}},
        {"SaudiArabia", {'h', {0x006c35}}},
        {"Senegal", {'v', {0x00853f, 0xfdef42, 0xe31b23}, 0x00853f, 's'}},
        {"Slovenia", {'h', {0xffffff, 0x0000ff, 0xff0000}}},
        {"SouthAfrica", {'h', {0xde3831, 0x007a4d, 0x002395}, 0x000000, 't'}},
        {"Spain", {'h', {0xaa151b, 0xf1bf00, 0xf1bf00, 0xaa151b}}},
        {"Sweden", {'h', {0x006aa7}, 0xfecc00, 'c'}},
        {"Tunisia", {'h', {0xe70013}, 0xffffff, 'd'}},
        {"Turkey", {'h', {0xe30a17}, 0xffffff, 's'}},
        {"Uruguay", {'h', {0xffffff, 0x0038a8, 0xffffff, 0x0038a8, 0xffffff}, 0xfcd116, 'd'}},
        {"UnitedStates", {'h', {0xb22234, 0xffffff, 0xb22234, 0xffffff, 0xb22234, 0xffffff, 0xb22234}, 0x3c3b6e, 't'}},
        {"Trinidad_tobago", {'h', {0xce1126}, 0x000000, 'x'}},
        {"CotedIvoire", {'v', {0xf77f00, 0xffffff, 0x009e60}}},
        {"Netherlands", {'h', {0xae1c28, 0xffffff, 0x21468b}}},
        {"SerbiaMontenegro", {'h', {0x0c4077, 0xffffff, 0xc6363c}}},
        {"Iran", {'h', {0x239f40, 0xffffff, 0xda0000}}},
        {"Angola", {'h', {0xcc092f, 0x000000}, 0xffcb00, 's'}},
        {"Ghana", {'h', {0xce1126, 0xfcd116, 0x006b3f}, 0x000000, 's'}},
        {"CzechRepublic", {'h', {0xffffff, 0xd7141a}, 0x11457e, 't'}},
        {"Australia", {'h', {0x012169}, 0xffffff, 's'}},
        {"Switzerland", {'h', {0xda291c}, 0xffffff, 'x'}},
        {"Togo", {'h', {0x006a4e, 0xffce00, 0x006a4e, 0xffce00, 0x006a4e}, 0xd21034, 't'}},
        {"Ukraine", {'h', {0x0057b7, 0xffd700}}},
        {"Greece", {'h', {0x0d5eaf, 0xffffff, 0x0d5eaf, 0xffffff, 0x0d5eaf}, 0x0d5eaf, 't'}},
        {"Slovakia", {'h', {0xffffff, 0x0b4ea2, 0xee1c25}}},
        {"Serbia", {'h', {0xc6363c, 0x0c4077, 0xffffff}}},
        {"NorthKorea", {'h', {0x024fa2, 0xed1c27, 0xed1c27, 0x024fa2}, 0xffffff, 'd'}},
        {"NewZeland", {'h', {0x00247d}, 0xcc142b, 's'}},
        {"Honduras", {'h', {0x0073cf, 0xffffff, 0x0073cf}}},
        {"Chile", {'h', {0xffffff, 0xd52b1e}, 0x0039a6, 't'}},
        {"Algeria", {'v', {0x006233, 0xffffff}, 0xd21034, 'd'}},
    };
    return f;
}

QImage drawFlag(const Flag &f)
{
    const int w = 25, h = 16;
    QImage img = blank(w, h);
    QPainter p(&img);
    const int n = int(f.stripes.size());
    for (int i = 0; i < n; ++i) {
        const QColor c = QColor::fromRgb(f.stripes[i]);
        if (f.dir == 'h')
            p.fillRect(QRectF(0, h * i / double(n), w, h / double(n) + 1), c);
        else
            p.fillRect(QRectF(w * i / double(n), 0, w / double(n) + 1, h), c);
    }
    const QColor mark = QColor::fromRgb(f.mark);
    p.setRenderHint(QPainter::Antialiasing);
    switch (f.markKind) {
    case 'd': p.setBrush(mark); p.setPen(Qt::NoPen); p.drawEllipse(QPointF(w / 2.0, h / 2.0), 3.5, 3.5); break;
    case 'c': p.fillRect(7, 0, 3, h, mark); p.fillRect(0, 6, w, 3, mark); break;
    case 'x': p.fillRect(11, 0, 3, h, mark); p.fillRect(0, 6, w, 3, mark); break;
    case 's': p.setBrush(mark); p.setPen(Qt::NoPen); p.drawEllipse(QPointF(6, 5), 2.5, 2.5); break;
    case 't': {
        QPainterPath t;
        t.moveTo(0, 0);
        t.lineTo(10, h / 2.0);
        t.lineTo(0, h);
        t.closeSubpath();
        p.fillPath(t, mark);
        break;
    }
    default: break;
    }
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawRect(0, 0, w - 1, h - 1);
    return img;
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

// Connector lines of the bracket: a bracket shape repeated down the picture.
QImage connectors(int w, int h, int pairs)
{
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 1));
    const double step = h / double(pairs);
    for (int i = 0; i < pairs; ++i) {
        const double top = step * i + step / 4, bottom = step * i + 3 * step / 4;
        p.drawLine(QPointF(0, top), QPointF(w / 2.0, top));
        p.drawLine(QPointF(0, bottom), QPointF(w / 2.0, bottom));
        p.drawLine(QPointF(w / 2.0, top), QPointF(w / 2.0, bottom));
        p.drawLine(QPointF(w / 2.0, (top + bottom) / 2), QPointF(w, (top + bottom) / 2));
    }
    return img;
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
    if (flags().count(name))
        return drawFlag(flags().at(name));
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
    if (name == "LineeOttaviQuarti") return connectors(19, 416, 8);
    if (name == "LineeQuartiSemiFinali") return connectors(19, 364, 4);
    if (name == "LineeSemiFinaleFinale") return connectors(15, 157, 1);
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
    if (argc < 2) {
        std::fprintf(stderr, "usage: makepictures FOLDER\n");
        return 2;
    }
    QDir dir;
    if (!dir.mkpath(QString::fromLocal8Bit(argv[1])))
        return 1;
    int count = 0;
    const PictureFile *files = AllPictureFiles(&count);
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(QString::fromLocal8Bit(argv[1])).filePath(QString::fromLatin1(files[i].file));
        if (!draw(files[i].name).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
