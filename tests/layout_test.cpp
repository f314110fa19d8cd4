// Every layout row of every window uses only keys its kind of control has, with values
// of their types: applying a set passes a misspelt key by and reads a value of the
// wrong type as 0, so neither would show otherwise.
#include "app/dialog1.h"
#include "calendar/finestraimpostafuso.h"
#include "framework/propertykeys.h"
#include "framework/window.h"
#include "mainwindow/aboutwindow.h"
#include "mainwindow/finestraregistra.h"
#include "mainwindow/layout.h"
#include "mainwindow/window1.h"
#include "tests/testutil.h"
#include "update/finestraaggiornadb.h"
#include "update/finestraproxy.h"

#include <map>
#include <optional>

using fw::ControlKind;

// propertySetProblems gives one message for each key the kind lacks and each value of another
// type, in the set's order. A missing kind means a window's own keys. A tab panel's Value takes
// Int32 and a bevel button's Boolean; a timer has no Left.
TEST(LayoutRowCheck, NamesUnknownKeysAndValuesOfTheWrongType)
{
    const struct {
        const char *what;
        std::optional<ControlKind> kind;
        fw::PropertySet set;
        QStringList problems;
    } cases[] = {
        {"a right row", ControlKind::StaticText,
         {{"Name", QStringLiteral("Testo")}, {"Left", 3}, {"TextColor", QColor(1, 2, 3)}, {"Bold", true}},
         {}},
        {"a misspelt key", ControlKind::StaticText,
         {{"Text", QString()}, {"TextColour", QColor()}},
         {QStringLiteral("static text: no key \"TextColour\"")}},
        {"another kind's key", ControlKind::StaticText,
         {{"FillColor", QColor()}},
         {QStringLiteral("static text: no key \"FillColor\"")}},
        {"a number given as text", ControlKind::Canvas,
         {{"Left", QStringLiteral("10")}, {"Visible", 1}},
         {QStringLiteral("canvas: \"Left\" is Int32, given String"), QStringLiteral("canvas: \"Visible\" is Boolean, given Int32")}},
        {"a tab panel's value is its first page", ControlKind::TabPanel,
         {{"Value", true}},
         {QStringLiteral("tab panel: \"Value\" is Int32, given Boolean")}},
        {"a bevel button's value is its state", ControlKind::BevelButton, {{"Value", false}}, {}},
        {"a timer has no place", ControlKind::Timer,
         {{"Period", 200}, {"Mode", 1}, {"Left", 0}},
         {QStringLiteral("timer: no key \"Left\"")}},
        {"a window's own set", std::nullopt,
         {{"Width", 300}, {"Title", 3}, {"Text", QString()}},
         {QStringLiteral("window: \"Title\" is String, given Int32"), QStringLiteral("window: no key \"Text\"")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fw::propertySetProblems(c.kind, c.set), c.problems) << c.what;
}

namespace {
// Property sets heard for one window class: the window's own sets, and those of its controls.
struct Heard {
    int windowSets = 0;
    int controlSets = 0;
};
} // namespace

using LayoutRows = ProgramTest;

TEST_F(LayoutRows, EveryRowOfEveryWindowHasItsKindsKeysAndTypes)
{
    std::map<QString, Heard> heard; // by the window's class
    QStringList problems;
    // Called with each set as it is applied while windows are built; a set with no kind is the
    // window's own.
    fw::setPropertySetListener([&](const fw::Window &w, const QString &control, std::optional<ControlKind> kind,
                                   const fw::PropertySet &set) {
        const QString window = QString::fromLatin1(w.metaObject()->className());
        // A set with a kind counts as a control's, one without as the window's.
        ++(kind ? heard[window].controlSets : heard[window].windowSets);
        for (const QString &p : fw::propertySetProblems(kind, set))
            problems << window + QLatin1Char(' ') + (control.isEmpty() ? QStringLiteral("(window)") : control) +
                            QStringLiteral(": ") + p;
    });
    startProgram(); // the splash window, then the main window
    // Each accessor is called without false, so it makes the window here, and the window's sets
    // reach the listener.
    const std::vector<fw::Window *> small = {AboutWindow(), FinestraRegistra(), FinestraProxy(), FinestraAggiornaDB(),
                                             FinestraImpostaFuso()};
    // Removed before any assertion, so that an ASSERT below that returns early cannot leave it
    // installed for later tests.
    fw::setPropertySetListener(nullptr);

    EXPECT_EQ(problems, QStringList());
    // Every row was heard: each window's own set and one set for each of its controls.
    EXPECT_EQ(heard[QStringLiteral("Window1Class")].windowSets, 1);
    EXPECT_EQ(heard[QStringLiteral("Window1Class")].controlSets, int(Window1Controls().size()));
    EXPECT_EQ(heard[QStringLiteral("Dialog1Class")].windowSets, 1);
    // Dialog1 is only required to have some control sets.
    EXPECT_GT(heard[QStringLiteral("Dialog1Class")].controlSets, 0);
    for (fw::Window *w : small) {
        ASSERT_NE(w, nullptr);
        const Heard &h = heard[QString::fromLatin1(w->metaObject()->className())];
        EXPECT_EQ(h.windowSets, 1) << w->metaObject()->className();
        // One control set for each control the window made.
        EXPECT_EQ(h.controlSets, int(w->controlsInCreationOrder().size())) << w->metaObject()->className();
        // Each small window is closed once it has been counted.
        w->Close();
    }
}
