// A window built the way the program expects: window settings, every control in
// creation order (creation order is stacking order), then the controls' Open events
// in creation order, then the window's own Open event.
#pragma once
#include "framework/controls.h"
#include "framework/propertyset.h"

#include <QEventLoop>
#include <QMainWindow>
#include <QString>
#include <unordered_map>
#include <utility>
#include <memory>
#include <vector>

namespace fw {

class Window : public QMainWindow {
    Q_OBJECT
public:
    explicit Window(QWidget *parent = nullptr);
    ~Window() override;

    // Runs the construction: Layout, CreateControls, the controls' Open, the window's Open.
    void build();

    // A picture drawn as the window's background.
    void setBackdrop(Picture p);
    Picture Backdrop() const { return m_backdrop; }

    // The area the controls live in, of the window's content size.
    QWidget *content() const { return m_content; }

    // Controls by name, and array elements by name and index.
    Control *control(const QString &name, int32_t index = kNoIndex) const;
    template <class T> T *ctl(const QString &name, int32_t index = kNoIndex) const
    {
        return dynamic_cast<T *>(control(name, index));
    }
    const std::vector<Control *> &controlsInCreationOrder() const { return m_order; }
    // The control a layout's InitialParent names ("Name" or "Name$index"); none for an
    // empty name, and none for a tab panel, whose controls sit on the page their
    // TabPanelIndex chooses.
    Control *initialParent(const QString &name) const;
    // Names in the order in which each name's first control was created.

    // Creates a control of class T: adds it under its name, sets its picture (when
    // given) and text size, applies its property set. Handlers are installed by the caller.
    // The widget is made inside the container the property set places it in, and its
    // font is set once, after the whole set.
    template <class T>
    T *createControl(const char *name, int32_t index, double textSize, const PropertySet &props,
                     Picture picture = nullptr)
    {
        m_creationParent = containerFromProperties(props);
        auto *c = new T(this, index);
        m_creationParent = nullptr;
        c->beginSetup();
        addControl(c, QString::fromUtf8(name));
        if (picture)
            setControlPicture(c, picture);
        if (textSize > 0)
            c->setTextSize(textSize);
        c->applyProperties(props);
        c->endSetup();
        return c;
    }

    // Where a control's widget is made: the container of the control being created,
    // else the content area.
    QWidget *creationParent() const { return m_creationParent ? m_creationParent : m_content; }
    bool isCreatingControl() const { return m_creationParent != nullptr; }

    // The container for a control's children: a tab panel page, or the parent control.
    QWidget *containerFor(const Control *parent, int tabPanelIndex) const;

    // Window settings from a property set (Width, Height, Title, ...).
    void applyWindowProperties(const PropertySet &set);
    // Placement on screen of the content area's top-left corner.
    int Left() const;
    int Top() const;
    void setLeft(int left);
    void setTop(int top);
    QString Title() const { return m_title; }
    void setTitle(const QString &title);
    int Placement() const { return m_placement; }
    int Frame() const { return m_frame; }

    // Shows the window and returns at once; shows an open window again.
    void Show();
    // Shows the window modally: returns when it has closed.
    void ShowModal();
    // Asks the window to close, as its close box does; false when it stayed open.
    bool Close();
    bool isClosed() const { return m_closed; }

protected:
    // Construction events.
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void AddMenuHandlers() {}
    // Window events.
    virtual void Event_Open() {}
    virtual bool Event_CancelClose(bool appQuitting) { (void)appQuitting; return false; }
    virtual void Event_Close() {}
    virtual bool Event_MouseDown(int x, int y) { (void)x; (void)y; return false; }

    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // Return and Enter press the default button, Escape the cancel button, when the
    // control with the focus did not take the key.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void addControl(Control *c, const QString &name);
    QWidget *containerFromProperties(const PropertySet &props) const;
    void applyTabOrder();
    void setControlPicture(Control *c, Picture p);
    void placeCentred();
    PushButton *buttonWithRole(bool isDefault) const;

    QWidget *m_content;
    QWidget *m_creationParent = nullptr;
    bool m_showWhenBuilt = false;
    std::vector<Control *> m_order;
    // By name and index: pages look controls up by both on every change, and building
    // the window looks up every control's parent; hashed, a look-up compares one name.
    // Names are short: a plain multiply-and-xor over their characters hashes them in a
    // few cycles, where the library's string hash costs far more, and mixing the index
    // in keeps the elements of an array apart.
    struct NameHash {
        static std::size_t of(const QString &name, std::size_t h)
        {
            for (const QChar c : name)
                h = (h ^ c.unicode()) * 0x100000001b3ull;
            return h;
        }
        std::size_t operator()(const std::pair<QString, int32_t> &k) const
        {
            return of(k.first, 0xcbf29ce484222325ull ^ (std::size_t(uint32_t(k.second)) * 0x9e3779b97f4a7c15ull));
        }
    };
    std::unordered_map<std::pair<QString, int32_t>, Control *, NameHash> m_byName;
    bool m_built = false;
    bool m_closed = false;
    bool m_closing = false;
    int m_placement = 0;
    int m_frame = 0;
    bool m_placed = false;
    QEventLoop *m_modalLoop = nullptr;
    Picture m_backdrop;
    QString m_title;
};

} // namespace fw
