// The controls a window is built from. Each wraps one Qt widget and carries the
// events the program handles, as plain callables installed after construction.
//
// Change events raised from code: assigning a text field's Text raises TextChange
// once, even when the text is unchanged; assigning a popup's ListIndex raises Change
// once. A user edit raises the event once too. Filling a popup never raises it.
#pragma once
#include "framework/picture.h"
#include "framework/propertyset.h"

#include <QColor>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QPainter;
class QLabel;
class QComboBox;
class QTabBar;
class QTimer;

namespace fw {

class Window;
class TextFieldWidget;

// The events a control can raise. Unset callables are simply not raised.
struct ControlEvents {
    std::function<void()> Open;
    std::function<void()> Change;
    std::function<void()> Action;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void()> TextChange;
    // A text field's text changed by the user (typing, paste, drag and drop, undo);
    // never raised by an assignment from code.
    std::function<void()> UserEdit;
    std::function<void(QPainter &)> Paint;
    std::function<bool(int x, int y)> MouseDown;
    std::function<void(int x, int y)> MouseUp;
    std::function<bool(const QString &key)> KeyDown;
};

enum class ControlKind {
    TabPanel, GroupBox, PopupMenu, StaticText, BevelButton, ProgressWheel, Separator,
    Canvas, Rectangle, Line, TextField, ListBox, PushButton, CheckBox, Timer, HTTPSocket, ProgressBar
};

class Control {
public:
    Control(Window *window, ControlKind kind, int32_t index);
    virtual ~Control();
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    ControlKind kind() const { return m_kind; }
    QString Name;
    int32_t Index() const { return m_index; }
    Window *window() const { return m_window; }

    // The widget that shows the control; null for controls without one (timers).
    virtual QWidget *widget() const = 0;

    // Applies one property-set entry. Applying raises no event.
    virtual void applyProperty(const char *key, const PropValue &value);
    void applyProperties(const PropertySet &set);

    void setTextSize(double points);
    double textSize() const { return m_textSize; }

    // Window coordinates, also for a control inside another control.
    QRect windowRect() const { return m_rect; }
    int Left() const { return m_rect.left(); }
    int Top() const { return m_rect.top(); }
    int Width() const { return m_rect.width(); }
    int Height() const { return m_rect.height(); }
    void setWindowRect(const QRect &r);

    bool Visible() const { return m_visible; }
    void setVisible(bool v);
    bool Enabled() const { return m_enabled; }
    virtual void setEnabled(bool e);
    bool Bold() const { return m_bold; }
    void setBold(bool b);

    int TabPanelIndex() const { return m_tabPanelIndex; }
    int TabIndex() const { return m_tabIndex; }
    bool TabStop() const { return m_tabStop; }
    QString InitialParent() const { return m_initialParent; }
    Control *parentControl() const { return m_parent; }

    void Refresh();

    // Called once the window has closed: a control that works in the background stops.
    virtual void windowClosed() {}

    // While a control is being set up, font changes are gathered and set once at the end.
    void beginSetup() { m_settingUp = true; }
    void endSetup();

    ControlEvents events;

protected:
    virtual void fontChanged() {}
    void applyFont();
    Window *m_window;

private:
    void place();
    ControlKind m_kind;
    int32_t m_index;
    QRect m_rect;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    bool m_settingUp = false;
    bool m_fontPending = false;
    bool m_placePending = false;
    double m_textSize = 12;
    int m_tabPanelIndex = 0;
    int m_tabIndex = 0;
    bool m_tabStop = true;
    QString m_initialParent;
    Control *m_parent = nullptr;
};

// A widget that forwards mouse and paint events to its control's handlers.
class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    CanvasWidget(Control *control, QWidget *parent);
    Picture backdrop;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    Control *m_control;
};

class TextField;

// The line edit behind a text field: forwards keys, focus and mouse to the handlers.
class TextFieldWidget : public QLineEdit {
    Q_OBJECT
public:
    TextFieldWidget(TextField *field, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *) override;
    void focusInEvent(QFocusEvent *) override;
    void focusOutEvent(QFocusEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    TextField *m_field;
};

class Canvas : public Control {
public:
    Canvas(Window *w, int32_t index = kNoIndex);
    QWidget *widget() const override;
    void setBackdrop(Picture p);
    Picture Backdrop() const;

private:
    CanvasWidget *m_widget;
};

class StaticText : public Control {
public:
    StaticText(Window *w, int32_t index = kNoIndex);
    QWidget *widget() const override;
    void applyProperty(const char *key, const PropValue &value) override;
    QString Text() const;
    void setText(const QString &t);
    void setTextColor(const QColor &c);
    void setTextAlign(int align);
    QLabel *label() const { return m_label; }

private:
    QLabel *m_label;
    QString m_text; // as set: a CR stays a CR here, and shows as a line break
};

class TextField : public Control {
public:
    TextField(Window *w, int32_t index = kNoIndex);
    QWidget *widget() const override;
    void applyProperty(const char *key, const PropValue &value) override;
    QString Text() const;
    // Raises TextChange once, even when the text is unchanged.
    void setText(const QString &t);
    void setTextColor(const QColor &c);
    void setBackColor(const QColor &c);
    TextFieldWidget *lineEdit() const { return m_edit; }

private:
    friend class TextFieldWidget;
    TextFieldWidget *m_edit;
};

class PopupMenu : public Control {
public:
    PopupMenu(Window *w, int32_t index = kNoIndex);
    QWidget *widget() const override;
    void applyProperty(const char *key, const PropValue &value) override;
    void AddRow(const QString &text);
    // A separator line; it counts as a row but cannot be chosen.
    void AddSeparator();
    // The tag a row carries beside its text.
    void setRowTag(int row, const QString &tag);
    QString RowTag(int row) const;
    void DeleteAllRows();
    int ListCount() const;
    QString List(int row) const;
    int ListIndex() const;
    // Raises Change once, even when the row is unchanged.
    void setListIndex(int row);
    QString Text() const;
    QComboBox *comboBox() const { return m_combo; }

private:
    QComboBox *m_combo;
};

class GroupBox : public Control {
public:
    GroupBox(Window *w, int32_t index = kNoIndex);
    QWidget *widget() const override;
    void applyProperty(const char *key, const PropValue &value) override;
    QString Caption() const;
    void setCaption(const QString &c);

private:
    QWidget *m_widget;
    QString m_caption;
};

// A filled rectangle with a border drawn in two colours.
class Rectangle : public Control {
public:
    Rectangle(Window *w, int32_t index = kNoIndex);
    QWidget *widget() const override;
    void applyProperty(const char *key, const PropValue &value) override;
    QColor FillColor, TopLeftColor, BottomRightColor;
    int BorderWidth = 1;

private:
    QWidget *m_widget;
};

// A straight line between two points given in window coordinates.
class Line : public Control {
public:
    Line(Window *w, int32_t index = kNoIndex);
    QWidget *widget() const override;
    void applyProperty(const char *key, const PropValue &value) override;
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, BorderWidth = 1;
    QColor LineColor = Qt::black;

private:
    QWidget *m_widget;
};

class Separator : public Control {
public:
    Separator(Window *w, int32_t index = kNoIndex);
    QWidget *widget() const override;

private:
    QWidget *m_widget;
};

// A button with an optional icon and caption; raises Action when clicked.
class BevelButton : public Control {
public:
    BevelButton(Window *w, int32_t index = kNoIndex);
    QWidget *widget() const override;
    void applyProperty(const char *key, const PropValue &value) override;
    QString Caption() const;
    void setCaption(const QString &c);
    void setIcon(Picture p);
    Picture Icon() const { return m_icon; }

private:
    QWidget *m_widget;
    Picture m_icon;
};

class PushButton : public Control {
public:
    PushButton(Window *w, int32_t index = kNoIndex);
    QWidget *widget() const override;
    void applyProperty(const char *key, const PropValue &value) override;
    QString Caption() const;
    void setCaption(const QString &c);
    void push(); // as a click: raises Action
    // The button Return presses, and the one Escape presses, wherever the focus is.
    bool Default() const { return m_default; }
    bool Cancel() const { return m_cancel; }

private:
    QWidget *m_widget;
    bool m_default = false;
    bool m_cancel = false;
};

class ProgressWheel : public Control {
public:
    ProgressWheel(Window *w, int32_t index = kNoIndex);
    QWidget *widget() const override;

private:
    QWidget *m_widget;
    int m_angle = 0;
};

// A check box; raises Action when its state changes, by a click or from code.
class CheckBox : public Control {
public:
    CheckBox(Window *w, int32_t index = kNoIndex);
    QWidget *widget() const override;
    void applyProperty(const char *key, const PropValue &value) override;
    QString Caption() const;
    void setCaption(const QString &c);
    bool Value() const;
    // Ticking or unticking from code acts as a click: Action is raised when the state changes.
    void setValue(bool ticked);

private:
    QWidget *m_widget;
};

// A timer: Mode 0 off, 1 fires once, 2 fires every Period milliseconds.
class Timer : public Control {
public:
    Timer(Window *w, int32_t index = kNoIndex);
    ~Timer() override;
    QWidget *widget() const override { return nullptr; }
    void applyProperty(const char *key, const PropValue &value) override;
    int Period() const;
    void setPeriod(int ms);
    int Mode() const { return m_mode; }
    void setMode(int mode);
    QTimer *qtimer() const { return m_timer; }

private:
    QTimer *m_timer;
    int m_mode = 0;
};

// The tab panel: a row of tabs over full-size pages, so that page and window
// coordinates agree. Raises Change when the page in front changes.
class TabPanel : public Control {
public:
    TabPanel(Window *w, int32_t index = kNoIndex);
    QWidget *widget() const override;
    void applyProperty(const char *key, const PropValue &value) override;
    int Value() const { return m_value; }
    // Brings a page to the front and raises Change (also when it is already in front).
    void setValue(int page);
    int PageCount() const;
    QString Caption(int page) const;
    void setCaption(int page, const QString &caption);
    QWidget *page(int index) const;
    QTabBar *tabBar() const { return m_tabBar; }

protected:
    void fontChanged() override;

private:
    void placeTabs();
    void setPageCount(int n);
    void showPage(int page);
    QWidget *m_widget;
    QTabBar *m_tabBar;
    QList<QWidget *> m_pages;
    int m_value = 0;
    bool m_applying = false;
};

// The text a static text or a text field shows; empty for any other control or none.
QString TextOf(const Control *c);

} // namespace fw
