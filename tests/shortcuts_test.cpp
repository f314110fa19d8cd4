// Menu shortcuts typed with the cursor in a text field run their menu command, and the
// field keeps what it holds: Ctrl+U erases a line edit's text on Linux unless the
// menu takes the key first.
#include "app/app.h"
#include "calendar/finestraimpostafuso.h"
#include "mainwindow/finestraregistra.h"
#include "mainwindow/window1.h"
#include "tests/testutil.h"
#include "update/finestraaggiornadb.h"
#include "update/finestraproxy.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

struct Field {
    const char *what;
    int page;
    const char *name;
    int index;
};

const Field kFields[] = {
    {"a group score", 0, "Risultato", 0},
    {"a round-of-16 score", 1, "RisultatoOttavi", 0},
};

// The offscreen platform edits with the Windows key scheme; a Linux desktop's line
// edits also take Ctrl+U (erase the line) and Ctrl+D (delete a character) before any
// shortcut. Every line edit of the main window gets those two, as under X11.
class LinuxLineBindings : public QObject {
public:
    static void install()
    {
        static LinuxLineBindings bindings;
        for (QLineEdit *edit : Window1()->findChildren<QLineEdit *>())
            edit->installEventFilter(&bindings);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const bool erase = key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_U);
        if (!erase && key->keyCombination() != QKeyCombination(Qt::ControlModifier, Qt::Key_D))
            return false;
        key->accept();
        if (event->type() == QEvent::KeyPress) {
            auto *edit = static_cast<QLineEdit *>(watched);
            if (erase)
                edit->selectAll();
            edit->del();
        }
        return true;
    }
};

// Gives the field the focus as a user does and types a score into it.
QLineEdit *typeScore(const Field &f, const QString &score)
{
    clickTab(f.page);
    auto *edit = static_cast<QLineEdit *>(Window1()->control(QString::fromLatin1(f.name), f.index)->widget());
    typeInto(edit, score);
    return edit;
}

} // namespace

class Shortcuts : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        startProgram();
        LinuxLineBindings::install();
        Window1()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window1()));
    }
};

TEST_F(Shortcuts, CtrlUInAScoreFieldOpensTheUpdateAndKeepsTheScore)
{
    for (const Field &f : kFields) {
        SCOPED_TRACE(f.what);
        QLineEdit *edit = typeScore(f, QStringLiteral("2"));
        QTest::keyClick(edit, Qt::Key_U, Qt::ControlModifier);
        ASSERT_NE(FinestraAggiornaDB(false), nullptr);
        EXPECT_TRUE(FinestraAggiornaDB(false)->isVisible());
        EXPECT_EQ(edit->text(), QStringLiteral("2"));
        FinestraAggiornaDB(false)->Close();
        ASSERT_TRUE(QTest::qWaitFor([] { return FinestraAggiornaDB(false) == nullptr; }));
        Window1()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window1()));
    }
}

TEST_F(Shortcuts, EveryMenuShortcutRunsItsCommandFromAScoreField)
{
    const struct {
        const char *keys;
        int key;
        Qt::KeyboardModifiers modifiers;
        std::function<bool(const Recorded &)> ran;
    } cases[] = {
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier,
         [](const Recorded &) { return !App->DatiModificati; }},
        {"Ctrl+T", Qt::Key_T, Qt::ControlModifier,
         [](const Recorded &) { return FinestraImpostaFuso(false) && FinestraImpostaFuso(false)->isVisible(); }},
        {"Ctrl+P", Qt::Key_P, Qt::ControlModifier,
         [](const Recorded &) { return FinestraProxy(false) && FinestraProxy(false)->isVisible(); }},
        {"Ctrl+G", Qt::Key_G, Qt::ControlModifier, [](const Recorded &r) { return r.urls.size() == 1; }},
        {"Ctrl+D", Qt::Key_D, Qt::ControlModifier, [](const Recorded &r) { return r.urls.size() == 1; }},
        {"Ctrl+Shift+C", Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier,
         [](const Recorded &r) { return r.clipboard.size() == 1; }},
        {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier,
         [](const Recorded &) { return FinestraRegistra(false) != nullptr; }},
    };
    for (const auto &c : cases) {
        for (const Field &f : kFields) {
            SCOPED_TRACE(std::string(c.keys) + " in " + f.what);
            startProgram();
            LinuxLineBindings::install();
            rec = {};
            Window1()->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(Window1()));
            QLineEdit *edit = typeScore(f, QStringLiteral("3"));
            bool ran = false;
            // A command may show a modal question; look before it is answered.
            QTimer::singleShot(0, [&] {
                ran = c.ran(rec);
                if (FinestraRegistraClass *q = FinestraRegistra(false))
                    q->ctl<fw::PushButton>(QStringLiteral("BottoneAnnulla"))->push();
            });
            QTest::keyClick(edit, Qt::Key(c.key), c.modifiers);
            QTest::qWait(0);
            EXPECT_TRUE(ran || c.ran(rec));
            EXPECT_EQ(edit->text(), QStringLiteral("3"));
            for (QWidget *w : {static_cast<QWidget *>(FinestraImpostaFuso(false)), static_cast<QWidget *>(FinestraProxy(false))})
                if (w)
                    w->close();
        }
    }
}

TEST_F(Shortcuts, KeysOfDisabledItemsStillEditTheField)
{
    // Edit > Copy and Paste have no command of the program: in a field they copy and paste.
    QLineEdit *edit = typeScore(kFields[0], QStringLiteral("4"));
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QLineEdit *other = typeScore(kFields[0], QString());
    ASSERT_EQ(other->text(), QString());
    QTest::keyClick(other, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(other->text(), QStringLiteral("4"));
}
