/*
 * Wraps Qt widgets as the controls of a window that is built from property sets. Each control kind
 * creates its widget under the window's creation parent; applyProperties drops the keys nobody
 * reads and passes the rest to the kind's applyProperty, which falls back to
 * Control::applyProperty for geometry, visibility, font, focus and parent. While a control is
 * being set up, placing and font changes are only marked pending, and endSetup carries them out in
 * order. User actions reach the program through the events callbacks: applying a property raises
 * none, while some program setters raise Change or TextChange themselves. A TabPanel owns one page
 * widget per tab, and Window::containerFor uses them as containers for controls placed on a tab.
 */
#include "framework/controls.h"
#include "framework/propertykeys.h"
#include "framework/window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QValidator>
#include <QWheelEvent>
#include <QToolButton>
#include <algorithm>
#include <optional>

namespace fw {

namespace {

// The layout assumes 72 dpi: one point is one pixel, in one fixed family whose
// widths are close to those the layout was drawn with.
QFont fixedFont(double points, bool bold, bool italic, bool underline)
{
    // Pixel size is the rounded point size, at least 1: 10.4 points gives 10 pixels, 0.3 gives 1.
    // The families are tried in the listed order.
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(qMax(1, qRound(points)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

// Static texts: 0 left, 1 centred, 2 right.
Qt::Alignment textAlign(int code)
{
    // Any code other than 1 or 2, including negative ones, falls back to left.
    switch (code) {
    case 1: return Qt::AlignHCenter;
    case 2: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

// Text fields: 0 default (left), 1 left, 2 centred, 3 right.
Qt::Alignment fieldAlign(int code)
{
    // Codes 0, 1 and anything out of range give left alignment.
    switch (code) {
    case 2: return Qt::AlignHCenter;
    case 3: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

// The text a key press stands for, as the key handlers compare it.
QString keyText(QKeyEvent *e)
{
    // Each key maps to one character, so a handler compares a one-character string rather than a
    // Qt key code. Tab and Backtab give the same character, and so do Return and Enter.
    switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QString(QChar(9));
    case Qt::Key_Return:
    case Qt::Key_Enter: return QString(QChar(13));
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Delete: return QString(QChar(127));
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    case Qt::Key_Home: return QString(QChar(1));
    case Qt::Key_End: return QString(QChar(4));
    case Qt::Key_PageUp: return QString(QChar(11));
    case Qt::Key_PageDown: return QString(QChar(12));
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock: return QString(); // a modifier alone is no key
    default:
        // Function and other keys without a text come as the function-key code.
        return e->text().isEmpty() ? QString(QChar(16)) : e->text();
    }
}

// Most controls of a kind inherit one palette and get one colour: the palette made for
// the last of them serves the next, in place of copying and changing the inherited one
// again for each (and a widget given a palette shared with its neighbours compares and
// resolves it at once). A palette is shared, never changed in place, so a copy of the
// same one holds the same colours.
class PaletteCache {
public:
    // A new palette is built only when nothing is cached yet, when the inherited palette no longer
    // shares data with the one last seen, or when the colour differs. Otherwise the cached result
    // is returned. Because each setter keeps a function-local static cache, all controls of one
    // class that use that setter share it.
    template <class Change>
    QPalette made(const QPalette &inherited, const QColor &colour, Change change)
    {
        // isCopyOf tests shared data, not equal colours. A palette with the same colours but built
        // separately still causes a rebuild.
        if (!m_made || !inherited.isCopyOf(m_inherited) || colour != m_colour) {
            QPalette pal = inherited;
            change(pal, colour);
            // The inherited palette is stored so the next call can compare against it with
            // isCopyOf.
            m_inherited = inherited;
            m_made = pal;
            m_colour = colour;
        }
        return *m_made;
    }

private:
    // The palette last passed in as inherited. It is kept only for the isCopyOf test.
    QPalette m_inherited;
    // The palette handed back on a cache hit.
    std::optional<QPalette> m_made; // none until the first is made
    // The colour m_made was built with. A different colour forces a rebuild even when the
    // inherited palette matches.
    QColor m_colour;
};

// The typing limit of a text field: what the user types may not make the text longer;
// text the program sets is never cut.
class LengthLimit : public QValidator {
public:
    LengthLimit(int limit, QObject *parent) : QValidator(parent), m_limit(limit) {}
    // Any edit whose result is longer than m_limit is rejected: with a limit of 5, typing "f"
    // after "abcde" gives 6 characters, which is Invalid, so the keystroke is dropped.
    State validate(QString &input, int &) const override
    {
        return input.size() <= m_limit ? Acceptable : Invalid;
    }

private:
    // The largest accepted length, in QString code units.
    int m_limit;
};
} // namespace

// ---------------------------------------------------------------- Control

Control::Control(Window *window, ControlKind kind, int32_t index)
    : m_window(window), m_kind(kind), m_index(index)
{
}

Control::~Control() = default;

// First reports the whole set to the window, then applies each key in order. A later key in the
// set therefore overrides an earlier one of the same name.
void Control::applyProperties(const PropertySet &set)
{
    // Keys the program never reads (locks, help tags, data binding, focus-ring and
    // buffering flags) are most of a set: pass them by before the per-kind look-up.
    // A short list compared by first letter costs less than hashing every key.
    static constexpr const char *unread[] = {
        "Name", "Index", "LockLeft", "LockTop", "LockRight", "LockBottom", "HelpTag", "AutoDeactivate",
        "TextFont", "DataSource", "DataField", "UseFocusRing", "DoubleBuffer", "EraseBackground"};
    // The report gets the full set, including the keys the loop below skips.
    reportPropertySet(*m_window, Name, m_kind, set);
    // keyIs is compared against each entry of unread. A key matching none of them goes to the
    // virtual applyProperty, so the kind's own keys are tried before the shared ones.
    for (const Prop &p : set)
        if (std::none_of(std::begin(unread), std::end(unread), [&p](const char *k) { return keyIs(p.key, k); }))
            applyProperty(p.key, p.value);
}

void Control::applyProperty(const char *key, const PropValue &v)
{
    // Name is matched here so it does not fall through to a subclass default or another branch.
    if (keyIs(key, "Name")) {
        // The name is given when the control is added to its window.
    } else if (keyIs(key, "Left")) {
        // Each geometry key replaces one component and keeps the other three. Left 20 on a rect of
        // (0,0,100,30) gives (20,0,100,30). Each also goes through place, which defers while
        // setting up.
        setWindowRect(QRect(asInt(v), m_rect.top(), m_rect.width(), m_rect.height()));
    } else if (keyIs(key, "Top")) {
        setWindowRect(QRect(m_rect.left(), asInt(v), m_rect.width(), m_rect.height()));
    } else if (keyIs(key, "Width")) {
        setWindowRect(QRect(m_rect.left(), m_rect.top(), asInt(v), m_rect.height()));
    } else if (keyIs(key, "Height")) {
        setWindowRect(QRect(m_rect.left(), m_rect.top(), m_rect.width(), asInt(v)));
    } else if (keyIs(key, "Visible")) {
        setVisible(asBool(v));
    } else if (keyIs(key, "Enabled")) {
        setEnabled(asBool(v));
    } else if (keyIs(key, "Bold")) {
        m_bold = asBool(v);
        applyFont();
    } else if (keyIs(key, "Italic")) {
        m_italic = asBool(v);
        applyFont();
    } else if (keyIs(key, "Underline")) {
        m_underline = asBool(v);
        applyFont();
    } else if (keyIs(key, "TabPanelIndex")) {
        // The tab page index picks the container in place(), so the widget moves to the new page
        // at once or at endSetup.
        m_tabPanelIndex = asInt(v);
        place();
    } else if (keyIs(key, "TabIndex")) {
        m_tabIndex = asInt(v);
    } else if (keyIs(key, "TabStop")) {
        // Only clearing is acted on: the Tab bit is removed from the focus policy, so a click can
        // still focus the widget if its policy allowed that.
        m_tabStop = asBool(v);
        if (widget() && !m_tabStop)
            widget()->setFocusPolicy(Qt::FocusPolicy(widget()->focusPolicy() & ~Qt::TabFocus));
    } else if (keyIs(key, "AcceptFocus")) {
        // StrongFocus takes focus by both Tab and click, and NoFocus takes neither. This replaces
        // whatever policy TabStop left.
        if (widget())
            widget()->setFocusPolicy(asBool(v) ? Qt::StrongFocus : Qt::NoFocus);
    } else if (keyIs(key, "InitialParent")) {
        // The name is kept, and the window resolves it to the parent control. place() then uses
        // that control as host and coordinate origin.
        m_initialParent = asString(v);
        m_parent = m_window->initialParent(m_initialParent);
        place();
    }
    // Keys the program never reads (locks, help tags, data binding, focus-ring and
    // buffering flags) have no effect here.
}

// Every geometry change passes through place(), so the widget's geometry always follows m_rect, or
// is marked pending during setup.
void Control::setWindowRect(const QRect &r)
{
    m_rect = r;
    place();
}

void Control::place()
{
    QWidget *w = widget();
    if (!w)
        return;
    // While m_settingUp is set, several geometry keys in one set cause a single reparent and
    // geometry change at endSetup instead of one per key.
    if (m_settingUp) {
        // Placed once, when the whole property set is known.
        m_placePending = true;
        return;
    }
    // A line may stand just outside the control it belongs to (an edge drawn on the
    // first column beside a canvas); it is drawn beside that control, not clipped away.
    const Control *host = m_parent;
    // A line outside its host's rect is placed in the host's own parent instead. One level is
    // climbed only once.
    if (host && m_kind == ControlKind::Line && !host->windowRect().contains(m_rect))
        host = host->parentControl();
    QWidget *container = m_window->containerFor(host, m_tabPanelIndex);
    // setParent hides the widget, so its visibility is set again afterwards. raise() puts the
    // newly placed widget above its siblings.
    if (w->parentWidget() != container) {
        w->setParent(container);
        w->setVisible(m_visible);
        w->raise(); // creation order is stacking order
    } else if (w->isVisible() != m_visible && (container->isVisible() || !m_visible)) {
        w->setVisible(m_visible);
    }
    // Widget coordinates are relative to the host's top-left corner. A control at (120,50) in a
    // host at (100,40) gets geometry at (20,10). With no host the origin stays at (0,0).
    QPoint origin(0, 0);
    if (host)
        origin = host->windowRect().topLeft();
    w->setGeometry(m_rect.translated(-origin));
}

void Control::setVisible(bool v)
{
    // m_visible is recorded even when there is no widget or setup is in progress, so endSetup and
    // place() use it later.
    m_visible = v;
    // While it is set up, a widget is shown with its container when that appears:
    // showing it now would polish it before it has its font and place.
    if (m_settingUp)
        return;
    if (QWidget *w = widget())
        w->setVisible(v);
}

void Control::setEnabled(bool e)
{
    // The state is kept even for a control with no widget, and Enabled() reads it, as the canvas
    // mouse handler does.
    m_enabled = e;
    if (QWidget *w = widget())
        w->setEnabled(e);
}

void Control::setBold(bool b)
{
    m_bold = b;
    applyFont();
}

void Control::setTextSize(double points)
{
    m_textSize = points;
    applyFont();
}

// Order matters here: placing first reparents the widget, the font is set next, and visibility
// last, so a widget is shown only once it has its container, geometry and font.
void Control::endSetup()
{
    m_settingUp = false;
    if (m_placePending) {
        m_placePending = false;
        place();
    }
    if (m_fontPending)
        applyFont();
    // A visible control is shown only if its parent is already on screen. Otherwise it appears
    // together with that parent.
    if (QWidget *w = widget()) {
        if (!m_visible)
            w->hide();
        else if (w->parentWidget() && w->parentWidget()->isVisible())
            w->show();
    }
}

// Both while the control is set up and while the window creates a control, the font is only marked
// pending. That covers the applyFont calls in constructors, which run before endSetup.
void Control::applyFont()
{
    if (m_settingUp || m_window->isCreatingControl()) {
        m_fontPending = true;
        return;
    }
    m_fontPending = false;
    if (QWidget *w = widget())
        w->setFont(fixedFont(m_textSize, m_bold, m_italic, m_underline));
    // fontChanged is the hook for kinds with a second widget; TabPanel copies the font to its tab
    // bar there.
    fontChanged();
}

// update() only schedules a repaint; nothing is drawn synchronously.
void Control::Refresh()
{
    if (QWidget *w = widget())
        w->update();
}

// ---------------------------------------------------------------- Canvas

CanvasWidget::CanvasWidget(Control *control, QWidget *parent) : QWidget(parent), m_control(control) {}

void CanvasWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The backdrop is drawn at the origin unscaled, and the Paint handler draws over it.
    if (backdrop)
        p.drawPixmap(0, 0, *backdrop);
    if (m_control->events.Paint)
        m_control->events.Paint(p);
}

void CanvasWidget::mousePressEvent(QMouseEvent *e)
{
    // A disabled control never gets MouseDown. When the handler returns false, the press goes on
    // to QWidget's default handling.
    if (m_control->events.MouseDown && m_control->Enabled()) {
        const QPoint pos = e->position().toPoint();
        if (m_control->events.MouseDown(pos.x(), pos.y())) {
            e->accept();
            return;
        }
    }
    QWidget::mousePressEvent(e);
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent *e)
{
    // MouseUp is raised whether or not the control is enabled, and the release always reaches the
    // base class.
    if (m_control->events.MouseUp) {
        const QPoint pos = e->position().toPoint();
        m_control->events.MouseUp(pos.x(), pos.y());
    }
    QWidget::mouseReleaseEvent(e);
}

Canvas::Canvas(Window *w, int32_t index) : Control(w, ControlKind::Canvas, index)
{
    // The widget is created under the window's creation parent, and place() later moves it into
    // its real container.
    m_widget = new CanvasWidget(this, w->creationParent());
}

QWidget *Canvas::widget() const { return m_widget; }
void Canvas::setBackdrop(Picture p)
{
    // Passing an empty Picture clears the backdrop, since paintEvent tests it before drawing.
    m_widget->backdrop = std::move(p);
    m_widget->update();
}
Picture Canvas::Backdrop() const { return m_widget->backdrop; }

// ---------------------------------------------------------------- StaticText

StaticText::StaticText(Window *w, int32_t index) : Control(w, ControlKind::StaticText, index)
{
    m_label = new QLabel(w->creationParent());
    m_label->setTextFormat(Qt::PlainText); // texts from the database are never markup
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Clicks on a label pass through to whatever lies beneath it.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // During construction this only marks the font pending, because the window is creating the
    // control.
    applyFont();
}

QWidget *StaticText::widget() const { return m_label; }

void StaticText::applyProperty(const char *key, const PropValue &v)
{
    if (keyIs(key, "Text"))
        setText(asString(v));
    else if (keyIs(key, "TextAlign"))
        setTextAlign(asInt(v));
    else if (keyIs(key, "TextColor"))
        setTextColor(asColor(v));
    else if (keyIs(key, "Multiline"))
        m_label->setWordWrap(asBool(v));
    else
        Control::applyProperty(key, v);
}

QString StaticText::Text() const { return m_text; }
void StaticText::setText(const QString &t)
{
    // m_text keeps the text exactly as given. Only the label gets the converted copy, so Text()
    // returns the original line endings.
    m_text = t;
    // A label draws a CR as a blank; in these texts it ends a line.
    QString shown = t;
    // CRLF is replaced before lone CR, so "a\r\nb" becomes "a\nb" rather than "a\n\nb".
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_label->setText(shown);
}

void StaticText::setTextColor(const QColor &c)
{
    static PaletteCache cache;
    // Both the active and the disabled text colour are set, so a disabled label keeps its colour.
    m_label->setPalette(cache.made(m_label->palette(), c, [](QPalette &pal, const QColor &colour) {
        pal.setColor(QPalette::WindowText, colour);
        pal.setColor(QPalette::Disabled, QPalette::WindowText, colour);
    }));
}

void StaticText::setTextAlign(int align)
{
    // Top alignment is always added, so multi-line text starts at the top of the label.
    m_label->setAlignment(textAlign(align) | Qt::AlignTop);
}

// Gives the text of a StaticText or TextField, and an empty string for any other kind or for null.
QString TextOf(const Control *c)
{
    if (auto *t = dynamic_cast<const StaticText *>(c))
        return t->Text();
    if (auto *f = dynamic_cast<const TextField *>(c))
        return f->Text();
    return QString();
}

// ---------------------------------------------------------------- TextField

TextFieldWidget::TextFieldWidget(TextField *field, QWidget *parent) : QLineEdit(parent), m_field(field) {}

void TextFieldWidget::keyPressEvent(QKeyEvent *e)
{
    if (m_field->events.KeyDown) {
        const QString key = keyText(e);
        // A modifier pressed alone yields an empty key and goes straight to QLineEdit. A handler
        // returning true consumes the key, so the field never sees it.
        if (!key.isEmpty() && m_field->events.KeyDown(key)) {
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void TextFieldWidget::focusInEvent(QFocusEvent *e)
{
    // The base handler runs first, so the handler sees the field already focused.
    QLineEdit::focusInEvent(e);
    if (m_field->events.GotFocus)
        m_field->events.GotFocus();
}

void TextFieldWidget::focusOutEvent(QFocusEvent *e)
{
    // The base handler runs first, so the field has finished losing focus when LostFocus runs.
    QLineEdit::focusOutEvent(e);
    if (m_field->events.LostFocus)
        m_field->events.LostFocus();
}

void TextFieldWidget::mousePressEvent(QMouseEvent *e)
{
    // Unlike the canvas, the field raises MouseDown whether or not it is enabled.
    if (m_field->events.MouseDown) {
        const QPoint pos = e->position().toPoint();
        if (m_field->events.MouseDown(pos.x(), pos.y())) {
            e->accept();
            return;
        }
    }
    QLineEdit::mousePressEvent(e);
}

void TextFieldWidget::mouseReleaseEvent(QMouseEvent *e)
{
    // The release goes to QLineEdit first, so a selection made by dragging is complete when
    // MouseUp runs.
    QLineEdit::mouseReleaseEvent(e);
    if (m_field->events.MouseUp) {
        const QPoint pos = e->position().toPoint();
        m_field->events.MouseUp(pos.x(), pos.y());
    }
}

TextField::TextField(Window *w, int32_t index) : Control(w, ControlKind::TextField, index)
{
    m_edit = new TextFieldWidget(this, w->creationParent());
    // A user edit (typing, paste, drag and drop, undo) raises TextChange once.
    QObject::connect(m_edit, &QLineEdit::textEdited, m_edit, [this](const QString &) {
        if (events.UserEdit)
            events.UserEdit();
        if (events.TextChange)
            events.TextChange();
    });
    applyFont();
}

QWidget *TextField::widget() const { return m_edit; }

void TextField::applyProperty(const char *key, const PropValue &v)
{
    if (keyIs(key, "Text")) {
        // QLineEdit::setText does not emit textEdited, so neither UserEdit nor TextChange fires.
        m_edit->setText(asString(v)); // applying raises nothing
    } else if (keyIs(key, "LimitText")) {
        const int n = asInt(v);
        // Zero or a negative limit removes the validator. A new validator is parented to the
        // field, so it is deleted with it.
        m_edit->setValidator(n > 0 ? new LengthLimit(n, m_edit) : nullptr);
    } else if (keyIs(key, "Alignment")) {
        // Vertical centring is always added to the chosen horizontal alignment.
        m_edit->setAlignment(fieldAlign(asInt(v)) | Qt::AlignVCenter);
    } else if (keyIs(key, "TextColor")) {
        setTextColor(asColor(v));
    } else if (keyIs(key, "BackColor")) {
        setBackColor(asColor(v));
    } else if (keyIs(key, "ReadOnly")) {
        m_edit->setReadOnly(asBool(v));
    } else if (keyIs(key, "Password")) {
        // Password mode shows masking characters; Text() still returns the real text.
        m_edit->setEchoMode(asBool(v) ? QLineEdit::Password : QLineEdit::Normal);
    } else if (keyIs(key, "Border")) {
        m_edit->setFrame(asBool(v));
    } else if (keyIs(key, "CueText")) {
        m_edit->setPlaceholderText(asString(v));
    } else {
        Control::applyProperty(key, v);
    }
}

QString TextField::Text() const { return m_edit->text(); }

// A program call raises TextChange but not UserEdit, which only the textEdited path raises.
void TextField::setText(const QString &t)
{
    m_edit->setText(t);
    if (events.TextChange)
        events.TextChange();
}

void TextField::setTextColor(const QColor &c)
{
    static PaletteCache cache;
    // Only the Text role changes. The background colour is left to setBackColor.
    m_edit->setPalette(
        cache.made(m_edit->palette(), c, [](QPalette &pal, const QColor &colour) { pal.setColor(QPalette::Text, colour); }));
}

void TextField::setBackColor(const QColor &c)
{
    static PaletteCache cache;
    // Base is the background colour of the field's editing area.
    m_edit->setPalette(
        cache.made(m_edit->palette(), c, [](QPalette &pal, const QColor &colour) { pal.setColor(QPalette::Base, colour); }));
}

// ---------------------------------------------------------------- PopupMenu

namespace {
// Turning the wheel over a menu the user is not working in scrolls nothing and
// chooses nothing: only a menu with the keyboard focus takes the wheel.
class PopupMenuWidget : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    // An ignored wheel event goes on to the parent, so a scrolling container beneath still
    // scrolls.
    void wheelEvent(QWheelEvent *e) override
    {
        if (!hasFocus()) {
            e->ignore();
            return;
        }
        QComboBox::wheelEvent(e);
    }
};
} // namespace

PopupMenu::PopupMenu(Window *w, int32_t index) : Control(w, ControlKind::PopupMenu, index)
{
    // PopupMenuWidget is used so the wheel override above applies to every popup menu.
    m_combo = new PopupMenuWidget(w->creationParent());
    // Without the wheel in its focus policy, the wheel does not give it the focus either.
    m_combo->setFocusPolicy(Qt::StrongFocus);
    // Only a choice by the user raises Change here; filling the rows raises nothing.
    QObject::connect(m_combo, &QComboBox::activated, m_combo, [this](int) {
        if (events.Change)
            events.Change();
    });
    applyFont();
}

QWidget *PopupMenu::widget() const { return m_combo; }

void PopupMenu::applyProperty(const char *key, const PropValue &v)
{
    if (keyIs(key, "InitialValue")) {
        // An empty string is skipped because splitting it would add one empty row. Rows are
        // appended after any existing ones: "A\rB" adds two rows.
        const QString rows = asString(v);
        if (!rows.isEmpty())
            for (const QString &row : rows.split(QChar(13)))
                m_combo->addItem(row);
    } else if (keyIs(key, "ListIndex")) {
        // setCurrentIndex emits only currentIndexChanged, which is not connected, so Change is not
        // raised.
        m_combo->setCurrentIndex(asInt(v)); // applying raises nothing
    } else {
        Control::applyProperty(key, v);
    }
}

void PopupMenu::AddRow(const QString &text) { m_combo->addItem(text); }
// Inserting at count() puts the separator after the last row.
void PopupMenu::AddSeparator() { m_combo->insertSeparator(m_combo->count()); }
// Tags live in the UserRole data of the row, so they are cleared together with the rows by
// DeleteAllRows.
void PopupMenu::setRowTag(int row, const QString &tag) { m_combo->setItemData(row, tag, Qt::UserRole); }
QString PopupMenu::RowTag(int row) const { return m_combo->itemData(row, Qt::UserRole).toString(); }
void PopupMenu::DeleteAllRows() { m_combo->clear(); }
int PopupMenu::ListCount() const { return m_combo->count(); }
QString PopupMenu::List(int row) const { return m_combo->itemText(row); }
int PopupMenu::ListIndex() const { return m_combo->currentIndex(); }

// A program selection raises Change explicitly, which differs from the ListIndex property.
void PopupMenu::setListIndex(int row)
{
    m_combo->setCurrentIndex(row);
    if (events.Change)
        events.Change();
}

QString PopupMenu::Text() const { return m_combo->currentText(); }

// ---------------------------------------------------------------- GroupBox

GroupBox::GroupBox(Window *w, int32_t index) : Control(w, ControlKind::GroupBox, index)
{
    // The title lives in the QGroupBox; m_caption keeps a copy that Caption() returns.
    m_widget = new QGroupBox(w->creationParent());
    applyFont();
}

QWidget *GroupBox::widget() const { return m_widget; }

void GroupBox::applyProperty(const char *key, const PropValue &v)
{
    if (keyIs(key, "Caption"))
        setCaption(asString(v));
    else
        Control::applyProperty(key, v);
}

QString GroupBox::Caption() const { return m_caption; }
void GroupBox::setCaption(const QString &c)
{
    m_caption = c;
    static_cast<QGroupBox *>(m_widget)->setTitle(c);
}

// ---------------------------------------------------------------- Rectangle

namespace {
class PaintedWidget : public QWidget {
public:
    // A widget that ignores the mouse hides it from its children too, so a shape
    // that holds other controls (a rectangle) keeps it and passes clicks on itself up.
    PaintedWidget(QWidget *parent, std::function<void(QPainter &, const QRect &)> paint, bool holdsControls = false)
        : QWidget(parent), m_paint(std::move(paint))
    {
        // Shapes that hold no controls let clicks through to what lies beneath.
        if (!holdsControls)
            setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // The paint function gets the widget's own rect, with its origin at (0,0).
        m_paint(p, rect());
    }

private:
    std::function<void(QPainter &, const QRect &)> m_paint;
};
} // namespace

Rectangle::Rectangle(Window *w, int32_t index) : Control(w, ControlKind::Rectangle, index)
{
    // The fill goes first, then the border strips. The right and bottom strips are drawn last, so
    // the top-right and bottom-left corners take BottomRightColor. A FillColor that is not valid
    // leaves the inside unpainted.
    m_widget = new PaintedWidget(w->creationParent(), [this](QPainter &p, const QRect &r) {
        if (FillColor.isValid())
            p.fillRect(r, FillColor);
        if (BorderWidth > 0) {
            const int b = BorderWidth;
            p.fillRect(QRect(0, 0, r.width(), b), TopLeftColor);
            p.fillRect(QRect(0, 0, b, r.height()), TopLeftColor);
            p.fillRect(QRect(0, r.height() - b, r.width(), b), BottomRightColor);
            p.fillRect(QRect(r.width() - b, 0, b, r.height()), BottomRightColor);
        }
    }, true);
    // Defaults are a white fill with black edges. BorderWidth keeps its in-class value until set.
    FillColor = Qt::white;
    TopLeftColor = BottomRightColor = Qt::black;
}

QWidget *Rectangle::widget() const { return m_widget; }

void Rectangle::applyProperty(const char *key, const PropValue &v)
{
    if (keyIs(key, "FillColor"))
        FillColor = asColor(v);
    else if (keyIs(key, "TopLeftColor"))
        TopLeftColor = asColor(v);
    else if (keyIs(key, "BottomRightColor"))
        BottomRightColor = asColor(v);
    else if (keyIs(key, "BorderWidth"))
        BorderWidth = asInt(v);
    else
        Control::applyProperty(key, v);
    // Every key, handled or not, schedules a repaint, so colour and width changes show at once.
    m_widget->update();
}

// ---------------------------------------------------------------- Line

Line::Line(Window *w, int32_t index) : Control(w, ControlKind::Line, index)
{
    // The end points are in window content coordinates. Subtracting the widget's own position in
    // the content draws them in widget coordinates, whichever container holds the widget.
    m_widget = new PaintedWidget(w->creationParent(), [this](QPainter &p, const QRect &) {
        QPen pen(LineColor);
        // A width of 0 or less is drawn 1 pixel wide.
        pen.setWidth(qMax(1, BorderWidth));
        p.setPen(pen);
        const QPoint origin = m_widget->mapTo(m_window->content(), QPoint(0, 0));
        p.drawLine(QPoint(X1, Y1) - origin, QPoint(X2, Y2) - origin);
    });
}

QWidget *Line::widget() const { return m_widget; }

void Line::applyProperty(const char *key, const PropValue &v)
{
    if (keyIs(key, "X1"))
        X1 = asInt(v);
    else if (keyIs(key, "X2"))
        X2 = asInt(v);
    else if (keyIs(key, "Y1"))
        Y1 = asInt(v);
    else if (keyIs(key, "Y2"))
        Y2 = asInt(v);
    else if (keyIs(key, "BorderWidth"))
        BorderWidth = asInt(v);
    else if (keyIs(key, "LineColor"))
        LineColor = asColor(v);
    else
        Control::applyProperty(key, v);
    // The box spans both end points plus the pen width. X1=10, X2=40 and Y1=Y2=5 with width 3 give
    // the corners (10,5) and (42,7), a rect 33 by 3.
    if (keyIs(key, "X1") || keyIs(key, "X2") || keyIs(key, "Y1") || keyIs(key, "Y2") || keyIs(key, "BorderWidth")) {
        // The widget covers the line's end points, whatever its layout box says.
        const int b = qMax(1, BorderWidth);
        setWindowRect(QRect(QPoint(qMin(X1, X2), qMin(Y1, Y2)), QPoint(qMax(X1, X2) + b - 1, qMax(Y1, Y2) + b - 1)));
    }
    m_widget->update();
}

// ---------------------------------------------------------------- Separator

Separator::Separator(Window *w, int32_t index) : Control(w, ControlKind::Separator, index)
{
    // The frame draws a sunken horizontal rule across its width.
    auto *f = new QFrame(w->creationParent());
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    m_widget = f;
}

QWidget *Separator::widget() const { return m_widget; }

// ---------------------------------------------------------------- BevelButton

BevelButton::BevelButton(Window *w, int32_t index) : Control(w, ControlKind::BevelButton, index)
{
    auto *b = new QToolButton(w->creationParent());
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(false);
    // clicked fires for both mouse and keyboard activation, and Action runs for each.
    QObject::connect(b, &QToolButton::clicked, b, [this] {
        if (events.Action)
            events.Action();
    });
    m_widget = b;
    applyFont();
}

QWidget *BevelButton::widget() const { return m_widget; }

void BevelButton::applyProperty(const char *key, const PropValue &v)
{
    if (keyIs(key, "Caption"))
        setCaption(asString(v));
    else if (keyIs(key, "TextColor")) {
        // Unlike the other text colours, this one copies and changes the widget's own palette on
        // every call, without a cache.
        QPalette pal = m_widget->palette();
        pal.setColor(QPalette::ButtonText, asColor(v));
        m_widget->setPalette(pal);
    } else
        Control::applyProperty(key, v);
}

QString BevelButton::Caption() const { return static_cast<QToolButton *>(m_widget)->text(); }

void BevelButton::setCaption(const QString &c)
{
    auto *b = static_cast<QToolButton *>(m_widget);
    b->setText(c);
    // An empty caption switches to icon only, so no empty text space sits beside the icon.
    b->setToolButtonStyle(c.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}

void BevelButton::setIcon(Picture p)
{
    m_icon = p;
    auto *b = static_cast<QToolButton *>(m_widget);
    if (p) {
        // The icon is shown at the picture's own size. An empty Picture clears the icon.
        b->setIcon(QIcon(*p));
        b->setIconSize(p->size());
    } else {
        b->setIcon(QIcon());
    }
}

// ---------------------------------------------------------------- PushButton

PushButton::PushButton(Window *w, int32_t index) : Control(w, ControlKind::PushButton, index)
{
    auto *b = new QPushButton(w->creationParent());
    QObject::connect(b, &QPushButton::clicked, b, [this] {
        if (events.Action)
            events.Action();
    });
    m_widget = b;
    applyFont();
}

QWidget *PushButton::widget() const { return m_widget; }

void PushButton::applyProperty(const char *key, const PropValue &v)
{
    if (keyIs(key, "Caption"))
        setCaption(asString(v));
    else if (keyIs(key, "Default"))
        static_cast<QPushButton *>(m_widget)->setDefault(m_default = asBool(v));
    else if (keyIs(key, "Cancel"))
        m_cancel = asBool(v);
    else
        Control::applyProperty(key, v);
}

QString PushButton::Caption() const { return static_cast<QPushButton *>(m_widget)->text(); }
void PushButton::setCaption(const QString &c) { static_cast<QPushButton *>(m_widget)->setText(c); }
// click() emits clicked, so a program push raises Action just as a user click does.
void PushButton::push() { static_cast<QPushButton *>(m_widget)->click(); }

// ---------------------------------------------------------------- ProgressWheel

namespace {
// Steps a widget's animation while the widget is on screen, and only then.
class TurnWhileShown : public QObject {
public:
    // The filter object is parented to the widget and the timer to the filter, so both are deleted
    // with the widget. Step runs every 80 ms.
    TurnWhileShown(QWidget *widget, std::function<void()> step) : QObject(widget), m_timer(new QTimer(this))
    {
        m_timer->setInterval(80);
        QObject::connect(m_timer, &QTimer::timeout, this, std::move(step));
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // The timer starts on Show and stops on Hide, so a hidden wheel costs no timer events.
        if (e->type() == QEvent::Show)
            m_timer->start();
        else if (e->type() == QEvent::Hide)
            m_timer->stop();
        // Returning false lets the widget receive the Show and Hide events too.
        return false;
    }

private:
    QTimer *m_timer;
};
} // namespace

ProgressWheel::ProgressWheel(Window *w, int32_t index) : Control(w, ControlKind::ProgressWheel, index)
{
    m_widget = new PaintedWidget(w->creationParent(), [this](QPainter &p, const QRect &r) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::darkGray, 2));
        // Qt arcs take sixteenths of a degree. A 270-degree arc starts at minus the angle, so as
        // the angle grows the gap moves clockwise.
        p.drawArc(r.adjusted(2, 2, -2, -2), -m_angle * 16, 270 * 16);
    });
    new TurnWhileShown(m_widget, [this] {
        // 30 degrees per 80 ms step gives 12 steps, 960 ms per full turn, and the angle stays in
        // the range 0 to 330.
        m_angle = (m_angle + 30) % 360;
        m_widget->update();
    });
}

QWidget *ProgressWheel::widget() const { return m_widget; }

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Window *w, int32_t index) : Control(w, ControlKind::CheckBox, index)
{
    auto *b = new QCheckBox(w->creationParent());
    // toggled is emitted only when the state actually changes. A user click or setValue with a new
    // state raises Action once, and setting the same state raises nothing.
    QObject::connect(b, &QCheckBox::toggled, b, [this](bool) {
        if (events.Action)
            events.Action();
    });
    m_widget = b;
    applyFont();
}

QWidget *CheckBox::widget() const { return m_widget; }

void CheckBox::applyProperty(const char *key, const PropValue &v)
{
    auto *b = static_cast<QCheckBox *>(m_widget);
    if (keyIs(key, "Caption")) {
        setCaption(asString(v));
    } else if (keyIs(key, "Value")) {
        // QSignalBlocker silences toggled until the end of this branch, so the Value property does
        // not raise Action.
        const QSignalBlocker quiet(b); // applying raises nothing
        b->setChecked(asBool(v));
    } else {
        Control::applyProperty(key, v);
    }
}

QString CheckBox::Caption() const { return static_cast<QCheckBox *>(m_widget)->text(); }
void CheckBox::setCaption(const QString &c) { static_cast<QCheckBox *>(m_widget)->setText(c); }
bool CheckBox::Value() const { return static_cast<QCheckBox *>(m_widget)->isChecked(); }
void CheckBox::setValue(bool ticked) { static_cast<QCheckBox *>(m_widget)->setChecked(ticked); }

// ---------------------------------------------------------------- Timer

Timer::Timer(Window *w, int32_t index) : Control(w, ControlKind::Timer, index)
{
    // The timer is parented to the window, and the destructor also deletes it.
    m_timer = new QTimer(w);
    QObject::connect(m_timer, &QTimer::timeout, m_timer, [this] {
        // In mode 1 the timer is stopped and the mode reset to 0 before Action runs, so the
        // handler sees mode 0 and can start it again.
        if (m_mode == 1) {
            m_timer->stop();
            m_mode = 0;
        }
        if (events.Action)
            events.Action();
    });
}

Timer::~Timer() { delete m_timer; }

void Timer::applyProperty(const char *key, const PropValue &v)
{
    if (keyIs(key, "Period"))
        setPeriod(asInt(v));
    else if (keyIs(key, "Mode"))
        setMode(asInt(v));
    else
        Control::applyProperty(key, v);
}

int Timer::Period() const { return m_timer->interval(); }

void Timer::setPeriod(int ms)
{
    // start() on a running timer restarts it, so the new period counts from this call rather than
    // from the last tick.
    m_timer->setInterval(ms);
    if (m_timer->isActive())
        m_timer->start();
}

void Timer::setMode(int mode)
{
    m_mode = mode;
    // Mode 0 stops the timer, mode 1 fires once, and any other mode repeats every period.
    if (mode == 0) {
        m_timer->stop();
    } else {
        m_timer->setSingleShot(mode == 1);
        m_timer->start();
    }
}

// ---------------------------------------------------------------- TabPanel

TabPanel::TabPanel(Window *w, int32_t index) : Control(w, ControlKind::TabPanel, index)
{
    // The panel is a framed box. The tab bar is a separate widget that placeTabs sets on top of
    // the frame's top edge.
    auto *frame = new QFrame(w->creationParent());
    frame->setFrameShape(QFrame::StyledPanel);
    m_widget = frame;
    m_tabBar = new QTabBar(w->creationParent());
    m_tabBar->setDrawBase(false);
    m_tabBar->setFocusPolicy(Qt::NoFocus);
    m_tabBar->setExpanding(false);
    QObject::connect(m_tabBar, &QTabBar::currentChanged, m_tabBar, [this](int page) {
        // Changes made by the program while m_applying is set, a reselection of the current page,
        // and the -1 of an empty bar are all ignored. Only a user click changes the value and
        // raises Change.
        if (m_applying || page == m_value || page < 0)
            return;
        setValue(page);
    });
    applyFont();
}

QWidget *TabPanel::widget() const { return m_widget; }

void TabPanel::applyProperty(const char *key, const PropValue &v)
{
    if (keyIs(key, "TabDefinition")) {
        // One page per CR-separated caption: "A\rB\rC" gives three pages. An empty string still
        // gives one page.
        const QStringList captions = asString(v).split(QChar(13));
        setPageCount(captions.size());
        m_applying = true;
        for (int i = 0; i < captions.size(); ++i)
            m_tabBar->setTabText(i, captions.at(i));
        m_applying = false;
    } else if (keyIs(key, "Value")) {
        // m_value is set before showPage, so the tab bar's currentChanged is ignored as a
        // reselection even when it arrives.
        m_value = asInt(v);
        showPage(m_value); // applying raises nothing
    } else if (keyIs(key, "SmallTabs")) {
        // One tab size serves here.
    } else {
        Control::applyProperty(key, v);
    }
    // Tabs are repositioned after every key, because geometry, visibility or captions may have
    // changed.
    placeTabs();
}

void TabPanel::fontChanged()
{
    // The captions are drawn by the tab bar.
    m_tabBar->setFont(m_widget->font());
    placeTabs();
}

// The tabs sit centred on the panel's top edge, above the pages.
void TabPanel::placeTabs()
{
    // The size hint follows the captions and font, so it is refreshed before the width is taken.
    m_tabBar->adjustSize();
    const QRect r = windowRect();
    const int tw = qMin(m_tabBar->sizeHint().width(), qMax(0, r.width()));
    // With a 300-pixel panel and a 180-pixel bar, the bar starts 60 pixels right of the panel's
    // left edge. A bar wider than the panel is cut to the panel's width and starts at its left
    // edge.
    m_tabBar->setGeometry(r.left() + (r.width() - tw) / 2, r.top(), tw, m_tabBar->sizeHint().height());
    // The tab bar is not the control's widget, so visibility is copied here from the control's
    // state.
    m_tabBar->setVisible(Visible());
    m_tabBar->raise();
}

void TabPanel::setPageCount(int n)
{
    m_applying = true;
    // Adding or removing tabs can emit currentChanged; m_applying makes the handler ignore it.
    while (m_tabBar->count() < n)
        m_tabBar->addTab(QString());
    while (m_tabBar->count() > n)
        m_tabBar->removeTab(m_tabBar->count() - 1);
    // Pages are only appended here. Each new page is shown only if its index equals the current
    // value.
    while (m_pages.size() < n) {
        // A page covers the whole content area: page and window coordinates agree.
        auto *page = new QWidget(m_window->content());
        // The page gets the content area's size at this moment.
        page->setGeometry(0, 0, m_window->content()->width(), m_window->content()->height());
        page->setVisible(m_pages.size() == m_value);
        m_pages.append(page);
    }
    m_applying = false;
    m_tabBar->raise();
}

int TabPanel::PageCount() const { return m_pages.size(); }
QString TabPanel::Caption(int page) const { return m_tabBar->tabText(page); }

void TabPanel::setCaption(int page, const QString &caption)
{
    m_tabBar->setTabText(page, caption);
    placeTabs();
}

QWidget *TabPanel::page(int index) const
{
    // An index outside the page list gives null instead of failing.
    return index >= 0 && index < m_pages.size() ? m_pages.at(index) : nullptr;
}

void TabPanel::showPage(int page)
{
    // The guard stops currentChanged from calling setValue again during this call.
    m_applying = true;
    m_tabBar->setCurrentIndex(page);
    m_applying = false;
    // Exactly the chosen page is shown. An index with no page hides all of them.
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages.at(i)->setVisible(i == page);
    m_tabBar->raise();
}

// Called for a user tab click through currentChanged, and by the program. Both raise Change after
// the page is shown.
void TabPanel::setValue(int page)
{
    m_value = page;
    showPage(page);
    if (events.Change)
        events.Change();
}

} // namespace fw
