#include "bench/baseline.h"
#include "mainwindow/layout.h"

#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <cstring>

namespace {
const fw::PropValue *findProp(const fw::PropertySet &set, const char *key)
{
    for (const fw::Prop &p : set)
        if (!std::strcmp(p.key, key))
            return &p.value;
    return nullptr;
}
int intOf(const fw::PropertySet &set, const char *key)
{
    const fw::PropValue *v = findProp(set, key);
    return v ? fw::asInt(*v) : 0;
}
QString textOf(const fw::PropertySet &set, const char *key)
{
    const fw::PropValue *v = findProp(set, key);
    return v ? fw::asString(*v) : QString();
}
bool boolOf(const fw::PropertySet &set, const char *key)
{
    const fw::PropValue *v = findProp(set, key);
    return v && fw::asBool(*v);
}

class PictureWidget : public QWidget {
public:
    PictureWidget(fw::Picture p, QWidget *parent) : QWidget(parent), m_picture(std::move(p)) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_picture) {
            QPainter g(this);
            g.drawPixmap(0, 0, *m_picture);
        }
    }

private:
    fw::Picture m_picture;
};
} // namespace

void PlainWindow::build(const QString &databasePath)
{
    QFile f(databasePath);
    if (f.open(QIODevice::ReadOnly))
        lines = QString::fromUtf8(f.readAll()).split(u'\n');
    setFixedSize(593, 462);
    setWindowTitle(QStringLiteral("Quarzola - World Cup"));
    auto *content = new QWidget(this);
    setCentralWidget(content);
    std::map<std::pair<QString, int>, QRect> rects;
    std::vector<QWidget *> pages;
    for (const ControlDef &d : Window1Controls()) {
        const fw::PropertySet &p = d.props;
        const QRect rect(intOf(p, "Left"), intOf(p, "Top"), intOf(p, "Width"), intOf(p, "Height"));
        const QString name = QString::fromLatin1(d.name);
        rects[{name, d.index}] = rect;
        // The parent: the window, a page, or another control (a name, or name$index).
        QWidget *parent = content;
        QPoint origin;
        const QString initial = textOf(p, "InitialParent");
        const int page = intOf(p, "TabPanelIndex");
        if (!initial.isEmpty() && initial != QLatin1String("TabPanel1")) {
            const int dollar = initial.indexOf(u'$');
            const std::pair<QString, int> key = dollar < 0 ? std::pair<QString, int>(initial, fw::kNoIndex)
                                                           : std::pair<QString, int>(initial.left(dollar), initial.mid(dollar + 1).toInt());
            if (auto it = m_widgets.find(key); it != m_widgets.end()) {
                parent = it->second;
                origin = rects[key].topLeft();
            }
        } else if (page > 0 && page <= int(pages.size())) {
            parent = pages[page - 1];
        }
        QFont font;
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        font.setPixelSize(qMax(1, qRound(d.textSize > 0 ? d.textSize : 12)));
        font.setBold(boolOf(p, "Bold"));
        font.setItalic(boolOf(p, "Italic"));
        font.setUnderline(boolOf(p, "Underline"));
        QWidget *w = nullptr;
        switch (d.kind) {
        case fw::ControlKind::TabPanel: {
            m_tabs = new QTabWidget(parent);
            // The captions the English program shows.
            for (const char *caption : {"1° Stage - Groups", "2° Stage - Table", "Statistics", "Schedule"}) {
                auto *pageWidget = new QWidget;
                m_tabs->addTab(pageWidget, QString::fromUtf8(caption));
                pages.push_back(pageWidget);
            }
            w = m_tabs;
            break;
        }
        case fw::ControlKind::StaticText: {
            auto *l = new QLabel(textOf(p, "Text"), parent);
            l->setTextFormat(Qt::PlainText);
            const int align = intOf(p, "TextAlign");
            l->setAlignment((align == 1 ? Qt::AlignHCenter : align == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
            if (const fw::PropValue *c = findProp(p, "TextColor")) {
                QPalette pal = l->palette();
                pal.setColor(QPalette::WindowText, fw::asColor(*c));
                l->setPalette(pal);
            }
            if (name == QLatin1String("Testo"))
                m_texts.push_back(l);
            w = l;
            break;
        }
        case fw::ControlKind::TextField: {
            auto *e = new QLineEdit(textOf(p, "Text"), parent);
            if (intOf(p, "Alignment") == 2)
                e->setAlignment(Qt::AlignHCenter);
            if (const fw::PropValue *c = findProp(p, "TextColor")) {
                QPalette pal = e->palette();
                pal.setColor(QPalette::Text, fw::asColor(*c));
                if (const fw::PropValue *b = findProp(p, "BackColor"))
                    pal.setColor(QPalette::Base, fw::asColor(*b));
                e->setPalette(pal);
            }
            if (const int limit = intOf(p, "LimitText"))
                e->setMaxLength(limit);
            if (name == QLatin1String("Risultato"))
                m_scores.push_back(e);
            w = e;
            break;
        }
        case fw::ControlKind::PopupMenu: {
            auto *c = new QComboBox(parent);
            if (name == QLatin1String("MenuClassifica"))
                m_placings.push_back(c);
            w = c;
            break;
        }
        case fw::ControlKind::GroupBox: w = new QGroupBox(textOf(p, "Caption"), parent); break;
        case fw::ControlKind::BevelButton: {
            auto *b = new QToolButton(parent);
            b->setText(textOf(p, "Caption"));
            if (d.picture)
                if (fw::Picture pic = d.picture())
                    b->setIcon(QIcon(*pic));
            w = b;
            break;
        }
        case fw::ControlKind::Canvas: w = new PictureWidget(d.picture ? d.picture() : nullptr, parent); break;
        case fw::ControlKind::ListBox: w = new QTreeWidget(parent); break;
        case fw::ControlKind::ProgressWheel: w = new QProgressBar(parent); break;
        default: {
            auto *frame = new QFrame(parent);
            frame->setFrameShape(d.kind == fw::ControlKind::Line ? QFrame::HLine : QFrame::Box);
            w = frame;
            break;
        }
        }
        w->setFont(font);
        w->setGeometry(rect.translated(-origin));
        if (findProp(p, "Visible") && !boolOf(p, "Visible"))
            w->hide();
        m_widgets[{name, d.index}] = w;
    }
}

void PlainWindow::showGroup(int g)
{
    // What the program does on a switch: store the shown group's scores and placings
    // into the lines, then show the chosen group's six matches and placing menus.
    if (m_shown > 0) {
        int k = 31 * m_shown - 27;
        for (int m = 0; m < 6 && 2 * m + 1 < int(m_scores.size()); ++m) {
            lines[k + 4 - 1] = m_scores[2 * m]->text();
            lines[k + 5 - 1] = m_scores[2 * m + 1]->text();
            k += 5;
        }
        for (std::size_t p = 0; p < m_placings.size(); ++p)
            lines[5 * m_shown + 249 + int(p) - 1] = m_placings[p]->currentText();
    }
    m_shown = g;
    int k = 31 * g - 27;
    for (int m = 0; m < 6 && m * 3 + 2 < int(m_texts.size()); ++m) {
        m_texts[3 * m]->setText(lines.value(k + 1 - 1));
        m_texts[3 * m + 1]->setText(lines.value(k + 2 - 1));
        m_texts[3 * m + 2]->setText(lines.value(k + 3 - 1));
        if (2 * m + 1 < int(m_scores.size())) {
            m_scores[2 * m]->setText(lines.value(k + 4 - 1));
            m_scores[2 * m + 1]->setText(lines.value(k + 5 - 1));
        }
        k += 5;
    }
    for (std::size_t p = 0; p < m_placings.size(); ++p) {
        QComboBox *c = m_placings[p];
        c->clear();
        c->addItem(QStringLiteral("(not fixed)"));
        for (int t : {31 * g - 25, 31 * g - 24, 31 * g - 20, 31 * g - 19})
            c->addItem(lines.value(t - 1));
        const int row = c->findText(lines.value(5 * g + 249 + int(p) - 1));
        c->setCurrentIndex(row < 0 ? 0 : row);
    }
    repaint();
}
