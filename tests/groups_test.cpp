/*
 * Drives the groups page as a user would: typing into score fields, clicking group buttons,
 * choosing placings with the keyboard or wheel and tabbing through the controls. Each test then
 * checks App->Riga, the modified flags, the saved file or the window. Typed scores reach Riga only
 * when the group changes or AggiornaDatiGruppo is called, while a chosen placing is stored at
 * once. startWith writes a changed default database before the program starts, so a test can begin
 * from stored values the page cannot produce itself.
 */
#include "app/app.h"
#include "mainwindow/menu.h"
#include "mainwindow/window1.h"
#include "pictures/pictures.h"
#include "tests/testutil.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <map>

namespace {
Window1Class *W() { return Window1(); }

// Selecting all first makes the typed text replace the field's content. keyClicks sends real key
// events, so the field's own filtering and two-character limit apply; "456" ends as "45".
void typeInto(int field, const QString &text)
{
    QWidget *edit = W()->Risultato(field)->widget();
    edit->setFocus();
    static_cast<QLineEdit *>(edit)->selectAll();
    QTest::keyClicks(edit, text);
}

void clickGroup(int group)
{
    // Groups are counted from 1 and buttons from 0, so clickGroup(3) clicks TastoGruppo(2), group
    // C. The click lands at (24, 16) inside the button.
    QTest::mouseClick(W()->TastoGruppo(group - 1)->widget(), Qt::LeftButton, {}, QPoint(24, 16));
}

// Chooses a row of a placing menu with the keyboard, as a user can.
void choosePlacing(int menu, int row)
{
    // Each Up or Down press moves the selection one row, so row 3 from row 0 takes three Down
    // presses. The change goes through the menu's own handlers, as a user's choice would.
    fw::PopupMenu *m = W()->MenuClassifica(menu);
    m->widget()->setFocus();
    while (m->ListIndex() < row)
        QTest::keyClick(m->widget(), Qt::Key_Down);
    while (m->ListIndex() > row)
        QTest::keyClick(m->widget(), Qt::Key_Up);
}

// Starts the program on the default database with some lines changed.
void startWith(ProgramTest &t, std::initializer_list<std::pair<int, const char *>> lines)
{
    // LeggiDatabase fills Riga with the defaults. The listed lines are overwritten and the file
    // written before startProgram, so the window loads the changed data.
    t.makeApp();
    App->LeggiDatabase();
    for (const auto &[line, text] : lines)
        App->Riga[line] = QString::fromLatin1(text);
    ASSERT_TRUE(App->ScriviDatabase());
    t.startProgram();
}

QStringList rows(int menu)
{
    QStringList out;
    // Index 0 is the undecided entry and rows 1 to 4 are the group's teams.
    for (int r = 0; r < W()->MenuClassifica(menu)->ListCount(); ++r)
        out << W()->MenuClassifica(menu)->List(r);
    return out;
}
} // namespace

using GroupsPage = ProgramTest;

TEST_F(GroupsPage, GroupAFillsTheMatchesAndTheMenus)
{
    startProgram();
    EXPECT_EQ(W()->Testo(0)->Text(), QStringLiteral("Friday, 11 June 2010 - 16:00 - Johannesburg"));
    EXPECT_EQ(W()->Testo(1)->Text(), QStringLiteral("South Africa"));
    EXPECT_EQ(W()->Testo(2)->Text(), QStringLiteral("Mexico"));
    EXPECT_EQ(W()->Testo(16)->Text(), QStringLiteral("France"));
    EXPECT_EQ(W()->Testo(17)->Text(), QStringLiteral("South Africa"));
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(W()->Risultato(i)->Text(), QString());
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(rows(p), (QStringList{"(not fixed)", "South Africa", "Mexico", "Uruguay", "France"}));
        EXPECT_EQ(W()->MenuClassifica(p)->ListIndex(), 0);
    }
    EXPECT_FALSE(App->DatiModificati) << "loading marks nothing";
}

TEST_F(GroupsPage, TypedScoresAreStoredWhenTheGroupChanges)
{
    startProgram();
    const auto before = App->Riga;
    typeInto(0, QStringLiteral("2"));
    typeInto(1, QStringLiteral("1"));
    typeInto(2, QStringLiteral("07"));
    typeInto(3, QStringLiteral("-3"));
    typeInto(4, QStringLiteral("x"));
    EXPECT_EQ(App->Riga[8], QString()) << "nothing stored before the switch";
    clickGroup(3);

    const struct { int line; const char *text; } stored[] = {{8, "2"}, {9, "1"}, {13, "7"}, {14, "3"}, {18, "0"}, {19, ""}};
    for (const auto &s : stored)
        EXPECT_EQ(App->Riga[s.line], QString::fromLatin1(s.text)) << s.line;
    EXPECT_EQ(App->Riga[3], QStringLiteral("3<->0<-><-><->"));
    for (int i = 1; i <= dbline::kCount; ++i)
        if (i != 3 && i != 8 && i != 9 && i != 13 && i != 14 && i != 18) {
            EXPECT_EQ(App->Riga[i], before[i]) << "line " << i;
        }

    // The page now shows group C, the data counts as modified.
    EXPECT_EQ(App->GruppoAttivo, 3);
    EXPECT_TRUE(App->DatiModificati);
    EXPECT_EQ(W()->Testo(1)->Text(), QStringLiteral("England"));
    EXPECT_EQ(W()->Risultato(0)->Text(), QString());
    EXPECT_EQ(rows(0).at(1), QStringLiteral("England"));

    // Back to A: the stored scores come back in their stored form.
    clickGroup(1);
    // Coming back shows the stored, normalised texts, not what was typed.
    EXPECT_EQ(W()->Risultato(2)->Text(), QStringLiteral("7"));
    EXPECT_EQ(W()->Risultato(3)->Text(), QStringLiteral("3"));
    EXPECT_EQ(W()->Risultato(4)->Text(), QStringLiteral("0"));
}

TEST_F(GroupsPage, OnlyTabLeavesTheDataUnmodified)
{
    startProgram();
    QWidget *field = W()->Risultato(0)->widget();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), W()->Risultato(1)->widget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), field);
    // Tab and Shift+Tab only move the focus, so neither flag is set.
    EXPECT_FALSE(App->DatiModificati || App->DatiGruppoModificati);

    const Qt::Key keys[] = {Qt::Key_5, Qt::Key_A, Qt::Key_Left, Qt::Key_Backspace, Qt::Key_Minus, Qt::Key_Home, Qt::Key_F5};
    for (Qt::Key key : keys) {
        // All three flags are cleared before each key, so each key is judged on its own.
        // Navigation keys such as Left and Home and F5 count as edits too.
        App->DatiModificati = App->DatiGruppoModificati = App->StatisticheDaAggiornare = false;
        QTest::keyClick(field, key);
        EXPECT_TRUE(App->DatiModificati && App->DatiGruppoModificati && App->StatisticheDaAggiornare) << key;
    }
    App->DatiModificati = false;
    QTest::keyClick(field, Qt::Key_Shift);
    EXPECT_FALSE(App->DatiModificati) << "a modifier alone is no key";
    // A full field refuses a third character but the key still counts.
    static_cast<QLineEdit *>(field)->setText(QStringLiteral("12"));
    static_cast<QLineEdit *>(field)->end(false);
    App->DatiModificati = false;
    QTest::keyClick(field, Qt::Key_3);
    EXPECT_EQ(W()->Risultato(0)->Text(), QStringLiteral("12"));
    EXPECT_TRUE(App->DatiModificati);
}

TEST_F(GroupsPage, LongStoredScoresAreShownWholeAndStoredNormalised)
{
    startWith(*this, {{8, "007"}, {9, "123"}});
    EXPECT_EQ(W()->Risultato(0)->Text(), QStringLiteral("007"));
    EXPECT_EQ(W()->Risultato(1)->Text(), QStringLiteral("123"));
    // Storing drops leading zeros but does not cut the text: "007" becomes "7" and "123" stays
    // whole.
    App->AggiornaDatiGruppo(1);
    EXPECT_EQ(App->Riga[8], QStringLiteral("7"));
    EXPECT_EQ(App->Riga[9], QStringLiteral("123"));
    // The user still cannot type a third character.
    typeInto(2, QStringLiteral("456"));
    EXPECT_EQ(W()->Risultato(2)->Text(), QStringLiteral("45"));
}

TEST_F(GroupsPage, APastedScoreIsAnEditToo)
{
    startProgram();
    QApplication::clipboard()->setText(QStringLiteral("4"));
    auto *edit = static_cast<QLineEdit *>(W()->Risultato(5)->widget());
    // paste() changes the text without any key event, yet it sets the same three flags.
    edit->paste(); // as the context menu's Paste does
    EXPECT_EQ(edit->text(), QStringLiteral("4"));
    EXPECT_TRUE(App->DatiModificati && App->DatiGruppoModificati && App->StatisticheDaAggiornare);
}

TEST_F(GroupsPage, TabMovesThroughThePageInItsOrder)
{
    startProgram();
    QWidget *start = W()->MenuClassifica(0)->widget();
    start->setFocus();
    QStringList visited;
    QWidget *w = start;
    // Seventeen steps cover the four menus, the twelve score fields and CampoDiffFuso0. Hidden
    // widgets and widgets without Tab focus are skipped, as the Tab key skips them.
    for (int i = 0; i < 17; ++i) {
        fw::Control *c = nullptr;
        // Each widget is mapped back to its control by scanning every control. A control without
        // an index is named with -1.
        for (fw::Control *x : W()->controlsInCreationOrder())
            if (x->widget() == w)
                c = x;
        ASSERT_NE(c, nullptr);
        visited << c->Name + QString::number(c->Index() == fw::kNoIndex ? -1 : c->Index());
        w = w->nextInFocusChain();
        while (!w->isVisible() || !(w->focusPolicy() & Qt::TabFocus))
            w = w->nextInFocusChain();
    }
    QStringList expected{"MenuClassifica0", "MenuClassifica1", "MenuClassifica2", "MenuClassifica3"};
    for (int i = 0; i < 12; ++i)
        expected << QStringLiteral("Risultato%1").arg(i);
    expected << QStringLiteral("CampoDiffFuso0");
    EXPECT_EQ(visited, expected);
}

TEST_F(GroupsPage, AChosenPlacingIsStoredAtOnce)
{
    startProgram();
    typeInto(0, QStringLiteral("3"));
    App->DatiModificati = App->TabelloneDaAggiornare = App->AlberoTabelloneDaAggiornare = false;
    App->StatisticheDaAggiornare = App->DatiGruppoModificati = false;
    choosePlacing(1, 3);
    EXPECT_EQ(W()->MenuClassifica(1)->Text(), QStringLiteral("Uruguay"));
    EXPECT_EQ(App->Riga[255], QStringLiteral("Uruguay"));
    EXPECT_EQ(App->Riga[254], QStringLiteral("(not fixed)"));
    EXPECT_EQ(App->Riga[8], QStringLiteral("3")) << "the typed score goes with it";
    EXPECT_TRUE(App->DatiModificati && App->TabelloneDaAggiornare && App->AlberoTabelloneDaAggiornare
                && App->StatisticheDaAggiornare);
    // The typed score is stored along with the placing, and DatiGruppoModificati ends false.
    EXPECT_FALSE(App->DatiGruppoModificati);
}

TEST_F(GroupsPage, StoredPlacingsAreSelectedAndUnknownOnesShowUndecided)
{
    // Brazil is not a team of group A.
    startWith(*this, {{254, "Mexico"}, {255, "France"}, {256, "Brazil"}, {257, ""}});
    // Mexico is row 2 and France row 4 of group A's menu. Brazil, which is not in the list, and
    // the empty text both select row 0.
    EXPECT_EQ(W()->MenuClassifica(0)->ListIndex(), 2);
    EXPECT_EQ(W()->MenuClassifica(1)->ListIndex(), 4);
    EXPECT_EQ(W()->MenuClassifica(2)->ListIndex(), 0);
    EXPECT_EQ(W()->MenuClassifica(3)->ListIndex(), 0);
    EXPECT_FALSE(App->DatiModificati) << "filling the menus stores nothing";
    EXPECT_EQ(App->Riga[256], QStringLiteral("Brazil"));
    // The next store writes what the page shows: the undecided text.
    App->AggiornaDatiGruppo(1);
    EXPECT_EQ(App->Riga[256], QStringLiteral("(not fixed)"));
}

TEST_F(GroupsPage, EnglishCaptionsAndMoves)
{
    startProgram();
    const struct { const char *name; const char *text; } texts[] = {
        {"TestoPrimo", "1° Place:"}, {"TestoSecondo", "2° Place:"}, {"TestoTerzo", "3° Place:"},
        {"TestoQuarto", "4° Place:"}, {"TestoDifferenzaFuso", "Timezone Difference (hours):"},
    };
    for (const auto &t : texts) {
        // Only TestoDifferenzaFuso carries index 0; the other captions have no index.
        fw::Control *c = W()->control(QString::fromLatin1(t.name), QString::fromLatin1(t.name) == QLatin1String("TestoDifferenzaFuso") ? 0 : fw::kNoIndex);
        EXPECT_EQ(static_cast<fw::StaticText *>(c)->Text(), QString::fromUtf8(t.text));
    }
    EXPECT_EQ(W()->ctl<fw::GroupBox>(QStringLiteral("GroupBox1"))->Caption(), QStringLiteral("Groups:"));
    EXPECT_EQ(W()->ctl<fw::GroupBox>(QStringLiteral("GroupBox2"))->Caption(), QStringLiteral("Matches:"));
    EXPECT_EQ(W()->ctl<fw::GroupBox>(QStringLiteral("GroupBox3"))->Caption(), QStringLiteral("Legend"));
    EXPECT_EQ(W()->ctl<fw::StaticText>(QStringLiteral("Legenda"), 6)->Text(), QStringLiteral("GA =goals against"));
    EXPECT_EQ(W()->ctl<fw::StaticText>(QStringLiteral("Legenda"), 6)->Left(), 200);
    EXPECT_EQ(W()->ctl<fw::StaticText>(QStringLiteral("Legenda"), 1)->Text(), QStringLiteral("M = matches"));
    EXPECT_EQ(W()->ctl<fw::TextField>(QStringLiteral("CampoDiffFuso"), 0)->Text(), QStringLiteral("0"));

    // Restarting with "IT" gives the Italian texts and the positions and widths that go with them.
    startProgram(QStringLiteral("IT"));
    EXPECT_EQ(W()->ctl<fw::StaticText>(QStringLiteral("TestoTerzo"))->Text(), QStringLiteral("3° Classificato:"));
    EXPECT_EQ(W()->ctl<fw::StaticText>(QStringLiteral("TestoTerzo"))->windowRect(), QRect(355, 395, 94, 17));
    EXPECT_EQ(W()->MenuClassifica(2)->windowRect(), QRect(452, 394, 130, 20));
    EXPECT_EQ(W()->ctl<fw::GroupBox>(QStringLiteral("GroupBox2"))->windowRect().width(), 474);
    EXPECT_EQ(W()->ctl<fw::GroupBox>(QStringLiteral("GroupBox2"))->Caption(), QStringLiteral("Incontri:"));
    EXPECT_EQ(rows(0).at(0), QStringLiteral("(da stabilire)"));
}

TEST_F(GroupsPage, FlagsAndGroupButtonsFollowTheActiveGroup)
{
    int count = 0;
    const PictureFile *files = AllPictureFiles(&count);
    for (int i = 0; i < count; ++i) {
        // Each picture file becomes a 4x4 image of one colour, with the hue stepping 37 degrees
        // per file, so pixel (1, 1) tells the pictures apart. The files are written before
        // startProgram, so they are the ones loaded.
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(QColor::fromHsv((i * 37) % 360, 200, 200));
        img.save(resources() + QLatin1Char('/') + QString::fromLatin1(files[i].file), "PNG");
    }
    startProgram();
    W()->Show();
    clickGroup(3);
    // grab() below must see the repainted flags, hence the event processing first.
    QApplication::processEvents(); // the switch asked for the flags to be repainted
    // The twelve flags, two a match, show England, USA, Algeria and Slovenia.
    const fw::Picture usa = UnitedStates();
    // Two flags per match, in match order: England–USA, Algeria–Slovenia, Slovenia–USA, and so on.
    const fw::Picture flags[12] = {England(), usa,       Algeria(), Slovenia(), Slovenia(), usa,
                                   England(), Algeria(), Slovenia(), England(), usa,        Algeria()};
    for (int i = 0; i < 12; ++i) {
        ASSERT_NE(flags[i], nullptr);
        EXPECT_EQ(W()->Bandiera(i)->widget()->grab().toImage().pixel(1, 1), flags[i]->toImage().pixel(1, 1)) << i;
    }
    // Button C draws its active picture.
    const QImage button = W()->TastoGruppo(2)->widget()->grab().toImage();
    // Button C's pixel must match CP()'s image, and button A's must match AN()'s.
    EXPECT_EQ(button.pixel(1, 1), CP()->toImage().pixel(1, 1));
    const QImage other = W()->TastoGruppo(0)->widget()->grab().toImage();
    EXPECT_EQ(other.pixel(1, 1), AN()->toImage().pixel(1, 1));
}

TEST_F(GroupsPage, SavedScoresSurviveARestart)
{
    startProgram();
    clickGroup(3);
    typeInto(0, QStringLiteral("2"));
    QTest::keyClick(W()->Risultato(0)->widget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
    W()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W()));
    QTest::keyClick(W(), Qt::Key_S, Qt::ControlModifier);
    const QStringList file = fileLines();
    EXPECT_EQ(file.at(69), QStringLiteral("2"));
    EXPECT_EQ(file.at(70), QStringLiteral("1"));
    EXPECT_EQ(file.at(2), QStringLiteral("3<->0<-><-><->"));
    // Ctrl+S clears DatiModificati, and the restart shows the saved group C and its scores.
    EXPECT_FALSE(App->DatiModificati);

    startProgram();
    EXPECT_EQ(App->GruppoAttivo, 3);
    EXPECT_EQ(W()->Testo(1)->Text(), QStringLiteral("England"));
    EXPECT_EQ(W()->Risultato(0)->Text(), QStringLiteral("2"));
    EXPECT_EQ(W()->Risultato(1)->Text(), QStringLiteral("1"));
}

TEST_F(GroupsPage, EachGroupStoresIntoItsOwnLines)
{
    // Group g's match m keeps its goals at 31g - 23 + 5m and 31g - 22 + 5m, its
    // placings at 248 + 5g + p.
    const struct { int group; int firstGoals, lastGoals, firstPlacing; QStringList teams; } cases[] = {
        {1, 8, 34, 254, {"South Africa", "Mexico", "Uruguay", "France"}},
        {2, 39, 65, 259, {"Argentina", "Nigeria", "Korea Republic", "Greece"}},
        {8, 225, 251, 289, {"Honduras", "Chile", "Spain", "Switzerland"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.group);
        // Removing the file lets each case start from the default database.
        QFile::remove(dbPath());
        startProgram();
        if (c.group != 1)
            clickGroup(c.group);
        const auto before = App->Riga;
        typeInto(0, QStringLiteral("2"));
        // ".5" is stored as "0" and "-4" as "4".
        typeInto(1, QStringLiteral(".5"));
        typeInto(11, QStringLiteral("-4"));
        for (int p = 0; p < 4; ++p)
            choosePlacing(p, 4 - p); // the last team first
        // Switching to any other group is what stores the edits.
        clickGroup(c.group == 1 ? 2 : 1);

        std::map<int, QString> expected = {{c.firstGoals, "2"}, {c.firstGoals + 1, "0"}, {c.lastGoals, "4"}};
        for (int p = 0; p < 4; ++p)
            expected[c.firstPlacing + p] = c.teams.at(3 - p);
        for (int line = 4; line <= dbline::kCount; ++line) {
            const auto it = expected.find(line);
            EXPECT_EQ(App->Riga[line], it == expected.end() ? before[line] : it->second) << "line " << line;
        }
        // Destroying the window lets the next startProgram build a fresh one.
        DestroyWindow1();
    }
}

TEST_F(GroupsPage, SwitchingGroupsAloneMarksTheDataModified)
{
    startProgram();
    ASSERT_FALSE(App->DatiModificati);
    clickGroup(5);
    // The switch alone, with no edit, sets DatiModificati and the new GruppoAttivo.
    EXPECT_TRUE(App->DatiModificati);
    EXPECT_EQ(App->GruppoAttivo, 5);
}

TEST_F(GroupsPage, TheWheelOverAMenuWithoutTheFocusChoosesNothing)
{
    startProgram();
    clickGroup(2);
    App->DatiModificati = false;
    const auto before = App->Riga;
    fw::PopupMenu *fourth = W()->MenuClassifica(3);
    QWidget *combo = fourth->widget();
    auto turnWheel = [combo] {
        const QPointF at(combo->width() / 2.0, combo->height() / 2.0);
        // A delta of -120 is one notch of the wheel turned down.
        QWheelEvent e(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        // Marking the event spontaneous makes it look as if the window system delivered it.
        QSpontaneKeyEvent::setSpontaneous(&e); // as the window system delivers it
        QApplication::sendEvent(combo, &e);
    };

    W()->Risultato(0)->widget()->setFocus();
    turnWheel();
    // Without the focus the menu ignores the wheel. The selection, the focus, the flag and every
    // Riga line stay as they were.
    EXPECT_EQ(fourth->ListIndex(), 0);
    EXPECT_NE(QApplication::focusWidget(), combo) << "the wheel gives no focus";
    EXPECT_FALSE(App->DatiModificati);
    EXPECT_EQ(App->Riga, before);

    // The menu the user works in still takes the wheel.
    combo->setFocus();
    turnWheel();
    EXPECT_EQ(fourth->Text(), QStringLiteral("Argentina"));
    EXPECT_EQ(App->Riga[262], QStringLiteral("Argentina"));
    EXPECT_TRUE(App->DatiModificati);
}
