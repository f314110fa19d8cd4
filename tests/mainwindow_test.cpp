/*
 * Checks the finished main window against a fixture of its creation list, then its settings,
 * captions, menus, web commands, about window, save question and statistics recounts. Most tests
 * call startProgram and reach the window through Window1() and the menus through Menu(). Each menu
 * read is preceded by Menu().Update(), so captions and enabling reflect the latest change.
 * answerQuestion queues a zero-delay timer before a blocking Close, so that it acts on the save
 * question while the question is open; FinestraRegistra(false) only finds a question already
 * shown.
 */
#include "app/app.h"
#include "framework/hooks.h"
#include "framework/listbox.h"
#include "mainwindow/aboutwindow.h"
#include "mainwindow/finestraregistra.h"
#include "mainwindow/layout.h"
#include "mainwindow/menu.h"
#include "mainwindow/window1.h"
#include "pictures/pictures.h"
#include "tests/stats_helpers.h"
#include "tests/testutil.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QImage>
#include <functional>
#include <map>
#include <vector>

namespace {
// One row of the finished window's creation list.
struct Row {
    // Sequence number and part as the fixture lists them, compared with the layout row's own.
    int seq, part;
    QString name;
    int index;
    QString kind;
    // 0 for a control that shows no text; only values above 0 are compared with the control
    // itself.
    double textSize;
    // handlers is a comma-separated list of event names in any order; picture is empty when the
    // control shows none.
    QString handlers, picture;
};

// The finished main window, every control in creation order.
std::vector<Row> finishedWindow()
{
    std::vector<Row> out;
    // The first line is a header row; each later line holds tab-separated columns in Row's field
    // order.
    QFile f(QStringLiteral(QUARZOLA_FIXTURES "/creation_order.tsv"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Starts at 1 to skip the header. value(7) gives an empty picture when a line has no eighth
    // column, while columns 0 to 6 must be present.
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList c = lines[i].split(u'\t');
        out.push_back({c[0].toInt(), c[1].toInt(), c[2], c[3].toInt(), c[4], c[5].toDouble(), c[6], c.value(7)});
    }
    // A shorter or longer fixture fails here, before the per-control checks report misleading
    // rows.
    EXPECT_EQ(out.size(), 662u);
    return out;
}

// The pictures the layout installs, by name.
fw::Picture layoutPicture(const QString &name)
{
    // Picture names as the fixture writes them. An unknown name gives nullptr, which the caller
    // reports with the name.
    static const std::map<QString, fw::Picture (*)()> pictures = {
        {"CoppadelMondo", CoppadelMondo}, {"GironiABCD", GironiABCD}, {"GironiEFGH", GironiEFGH},
        {"GrigliaStatistiche", GrigliaStatistiche}, {"LineeOttaviQuarti", LineeOttaviQuarti},
        {"LineeQuartiSemiFinali", LineeQuartiSemiFinali}, {"LineeSemiFinaleFinale", LineeSemiFinaleFinale},
        {"TimeZoneWIN", TimeZoneWIN}, {"etichettegironiottavi", etichettegironiottavi},
        {"iphone_version", iphone_version}, {"paypal_donate", paypal_donate},
    };
    const auto it = pictures.find(name);
    return it == pictures.end() ? nullptr : it->second();
}

// Only canvases (their backdrop) and bevel buttons (their icon) show a picture; every other kind
// gives nullptr.
fw::Picture shownPicture(const fw::Control *c)
{
    if (auto *canvas = dynamic_cast<const fw::Canvas *>(c))
        return canvas->Backdrop();
    if (auto *button = dynamic_cast<const fw::BevelButton *>(c))
        return button->Icon();
    return nullptr;
}

// The lower-case kind names the fixture uses. Any kind not listed gives "?", which matches no row.
QString kindName(fw::ControlKind k)
{
    switch (k) {
    case fw::ControlKind::TabPanel: return QStringLiteral("tabpanel");
    case fw::ControlKind::GroupBox: return QStringLiteral("groupbox");
    case fw::ControlKind::PopupMenu: return QStringLiteral("popupmenu");
    case fw::ControlKind::StaticText: return QStringLiteral("statictext");
    case fw::ControlKind::BevelButton: return QStringLiteral("bevelbutton");
    case fw::ControlKind::ProgressWheel: return QStringLiteral("progresswheel");
    case fw::ControlKind::Separator: return QStringLiteral("separator");
    case fw::ControlKind::Canvas: return QStringLiteral("canvas");
    case fw::ControlKind::Rectangle: return QStringLiteral("rectangle");
    case fw::ControlKind::Line: return QStringLiteral("line");
    case fw::ControlKind::TextField: return QStringLiteral("textfield");
    case fw::ControlKind::ListBox: return QStringLiteral("listbox");
    default: return QStringLiteral("?");
    }
}

// Lists the events that have a handler, plus the four list-box-only handlers for a ListBox.
QString handlersOf(const fw::Control *c)
{
    // In the order of the window's handler table for each kind of event.
    QStringList h;
    const fw::ControlEvents &e = c->events;
    if (e.Open) h << QStringLiteral("Open");
    if (e.Change) h << QStringLiteral("Change");
    if (e.Action) h << QStringLiteral("Action");
    if (e.GotFocus) h << QStringLiteral("GotFocus");
    if (e.MouseDown) h << QStringLiteral("MouseDown");
    if (e.MouseUp) h << QStringLiteral("MouseUp");
    if (e.KeyDown) h << QStringLiteral("KeyDown");
    if (e.Paint) h << QStringLiteral("Paint");
    if (e.TextChange) h << QStringLiteral("TextChange");
    if (const auto *list = dynamic_cast<const fw::ListBox *>(c)) {
        if (list->CompareRows) h << QStringLiteral("CompareRows");
        if (list->CellTextPaint) h << QStringLiteral("CellTextPaint");
        if (list->CellClick) h << QStringLiteral("CellClick");
        if (list->CellBackgroundPaint) h << QStringLiteral("CellBackgroundPaint");
    }
    // Sorted before joining, and the fixture's list goes through sorted(), so the comparison
    // ignores order.
    h.sort();
    return h.join(u',');
}

QString sorted(const QString &list)
{
    // Empty parts are skipped, so an empty fixture cell gives an empty string, as for a control
    // with no handlers.
    QStringList l = list.split(u',', Qt::SkipEmptyParts);
    l.sort();
    return l.join(u',');
}

// Captions of a menu's items in order, separators included as "-". The menu named by title must
// exist.
QStringList captions(const QString &title)
{
    QStringList out;
    for (const auto &item : Menu().Item(title)->children())
        out << item->Text();
    return out;
}

// Answers the save-changes question with a button, or by closing it, once it shows.
void answerQuestion(const char *button)
{
    // The timer fires from the event loop once the question is open. A failing ASSERT here only
    // leaves the lambda.
    QTimer::singleShot(0, [button] {
        FinestraRegistraClass *q = FinestraRegistra(false);
        ASSERT_NE(q, nullptr);
        if (button)
            q->ctl<fw::PushButton>(QString::fromLatin1(button))->push();
        else
            q->Close();
    });
}

} // namespace

using MainWindow = ProgramTest;

TEST_F(MainWindow, ControlsStandInCreationOrderWithTheirHandlers)
{
    // Every picture file in place, so that the installed pictures can be told apart.
    int count = 0;
    const PictureFile *files = AllPictureFiles(&count);
    QImage dot(2, 2, QImage::Format_RGB32);
    dot.fill(Qt::red);
    // A 2×2 red PNG is saved under every picture file name in the resources folder before the
    // program starts and loads them.
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(dot.save(resources() + QLatin1Char('/') + QString::fromLatin1(files[i].file), "PNG"));
    startProgram();

    const std::vector<Row> expected = finishedWindow();
    Window1Class *w = Window1();
    const std::vector<fw::Control *> &created = w->controlsInCreationOrder();
    const std::vector<ControlDef> &rows = Window1Controls();
    // A count mismatch stops the test, since the loop below indexes all three lists by the same
    // position.
    ASSERT_EQ(created.size(), expected.size()) << "a control is missing or made twice";
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Row &e = expected[i];
        const fw::Control *c = created[i];
        SCOPED_TRACE(QStringLiteral("seq %1 %2(%3)").arg(e.seq).arg(e.name).arg(e.index).toStdString());
        EXPECT_EQ(c->Name, e.name);
        EXPECT_EQ(c->Index(), e.index);
        EXPECT_EQ(kindName(c->kind()), e.kind);
        // The layout row's text size must match the fixture too, 0 included.
        EXPECT_EQ(rows[i].textSize, e.textSize) << "no text size for a control that shows no text";
        if (e.textSize > 0) {
            EXPECT_EQ(c->textSize(), e.textSize);
        }
        EXPECT_EQ(handlersOf(c), sorted(e.handlers));
        EXPECT_EQ(rows[i].seq, e.seq);
        EXPECT_EQ(rows[i].part, e.part);
        EXPECT_EQ(QString::fromLatin1(rows[i].name), e.name);
        if (!e.picture.isEmpty()) {
            ASSERT_NE(layoutPicture(e.picture), nullptr) << e.picture.toStdString();
            EXPECT_EQ(shownPicture(c), layoutPicture(e.picture)) << e.picture.toStdString();
        } else {
            // With no picture in the fixture, the layout row must install none either.
            EXPECT_EQ(rows[i].picture, nullptr);
        }
        // On screen where the layout puts it, whatever its parent.
        if (QWidget *widget = c->widget(); widget && c->kind() != fw::ControlKind::TabPanel
                                           && c->kind() != fw::ControlKind::Line) {
            // The widget's top-left is mapped into the content widget, so a control inside a group
            // box is still checked in window coordinates. Tab panels and lines are not checked
            // this way.
            EXPECT_EQ(QRect(widget->mapTo(w->content(), QPoint(0, 0)), widget->size()), c->windowRect());
        }
    }
    // Controls that are not part of an array report kNoIndex; array members report their own
    // index.
    EXPECT_EQ(w->TabPanel1()->Index(), fw::kNoIndex);
    EXPECT_EQ(w->Risultato(11)->Index(), 11);
    // The bracket's date texts are remembered as laid out: the kick-off conversion
    // starts from them, whatever the labels show after it.
    int dates = 0;
    // Scans the layout rows rather than the controls: each Text property of a TestoDatatabellone
    // row must be non-empty and equal the string kept at that row's index in
    // TestoDatatabelloneMemoria. Sixteen are expected.
    for (const ControlDef &row : rows)
        if (QString::fromLatin1(row.name) == QLatin1String("TestoDatatabellone"))
            for (const fw::Prop &p : row.props)
                if (fw::keyIs(p.key, "Text")) {
                    ++dates;
                    EXPECT_FALSE(fw::asString(p.value).isEmpty());
                    EXPECT_EQ(w->TestoDatatabelloneMemoria.at(size_t(row.index)), fw::asString(p.value)) << row.index;
                }
    EXPECT_EQ(dates, 16);
}

TEST_F(MainWindow, WindowSettingsAndControlRectangles)
{
    startProgram();
    Window1Class *w = Window1();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Quarzola - World Cup"));
    EXPECT_EQ(w->content()->size(), QSize(593, 462));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "fixed size";
    EXPECT_EQ(w->Left(), 3);
    EXPECT_EQ(w->Top(), 47);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w->menuBar()->isVisible());

    // Rectangles in window coordinates. TabPanel1 starts 4 pixels left of the content, at -4.
    const struct { const char *name; int index; QRect rect; } cases[] = {
        {"TabPanel1", fw::kNoIndex, {-4, 1, 600, 464}},
        {"GroupBox2", fw::kNoIndex, {109, 43, 474, 337}},
        {"GroupBox1", fw::kNoIndex, {18, 43, 73, 337}},
        {"TastoGruppo", 0, {30, 66, 48, 32}},
        {"TastoGruppo", 7, {30, 339, 48, 32}},
        {"Risultato", 0, {506, 92, 23, 22}},
        {"Risultato", 6, {507, 245, 23, 22}},
        {"Risultato", 11, {546, 345, 23, 22}},
        {"Testo", 0, {123, 72, 420, 18}},
        {"Testo", 1, {145, 95, 130, 16}},
        {"Bandiera", 5, {333, 197, 25, 16}},
        {"TestoPrimo", fw::kNoIndex, {110, 395, 94, 17}},
        {"TestoTerzo", fw::kNoIndex, {335, 395, 94, 17}},
        {"MenuClassifica", 0, {208, 394, 150, 20}},
        {"MenuClassifica", 3, {432, 429, 150, 20}},
        {"BevelButton1", fw::kNoIndex, {18, 383, 74, 36}},
        {"BevelButton2", fw::kNoIndex, {18, 422, 74, 36}},
        {"Legenda", 5, {200, 406, 70, 14}},
        {"ColoreLegenda", 6, {178, 427, 20, 12}},
    };
    for (const auto &c : cases) {
        fw::Control *ctl = w->control(QString::fromLatin1(c.name), c.index);
        ASSERT_NE(ctl, nullptr) << c.name;
        EXPECT_EQ(ctl->windowRect(), c.rect) << c.name << " " << c.index;
        // On screen too, whatever the control's parent.
        if (c.index != fw::kNoIndex || QString::fromLatin1(c.name) != QLatin1String("TabPanel1")) {
            EXPECT_EQ(ctl->widget()->mapTo(w->content(), QPoint(0, 0)), c.rect.topLeft()) << c.name << " " << c.index;
        }
    }
    // Window coordinates also for a control inside another one.
    EXPECT_EQ(w->TastoGruppo(2)->widget()->parentWidget(), w->control(QStringLiteral("GroupBox1"))->widget());
}

TEST_F(MainWindow, TabsAndMenuCaptionsInEnglish)
{
    startProgram();
    fw::TabPanel *tabs = Window1()->TabPanel1();
    ASSERT_EQ(tabs->PageCount(), 4);
    EXPECT_EQ(tabs->Caption(0), QStringLiteral("1° Stage - Groups"));
    EXPECT_EQ(tabs->Caption(1), QStringLiteral("2° Stage - Table"));
    EXPECT_EQ(tabs->Caption(2), QStringLiteral("Statistics"));
    EXPECT_EQ(tabs->Caption(3), QStringLiteral("Schedule"));
    // The first page is in front after start.
    EXPECT_EQ(tabs->Value(), 0);
    EXPECT_TRUE(tabs->tabBar()->font().bold());
    EXPECT_EQ(tabs->tabBar()->font().pixelSize(), 12);

    Menu().Update();
    EXPECT_EQ(Menu().Item(QStringLiteral("MenuArchivio"))->Text(), QStringLiteral("File"));
    EXPECT_EQ(Menu().Item(QStringLiteral("MenuEdit"))->Text(), QStringLiteral("Edit"));
    EXPECT_EQ(captions(QStringLiteral("MenuArchivio")),
              (QStringList{"Save Results Database", "-", "Online Update...", "Set Timezone...", "Set Proxy...", "-",
                           "Go to Quarzola web site...", "Make a donation...", "-", "Quit"}));
    EXPECT_EQ(captions(QStringLiteral("MenuEdit")),
              (QStringList{"Undo", "-", "Cut", "Copy", "Copy Group A Data", "Paste", "Clear", "-", "About Quarzola ..."}));

    // The Qt menus show the same, with the shortcuts.
    const QList<QAction *> fileActions = Window1()->menuBar()->actions().at(0)->menu()->actions();
    EXPECT_EQ(Window1()->menuBar()->actions().at(0)->text(), QStringLiteral("File"));
    // Action indices count separators: the File menu's tenth entry, index 9, is Quit.
    EXPECT_EQ(fileActions.at(0)->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(fileActions.at(9)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    const QList<QAction *> editActions = Window1()->menuBar()->actions().at(1)->menu()->actions();
    // Index 4 of the Edit menu is the copy-data command.
    EXPECT_EQ(editActions.at(4)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
}

TEST_F(MainWindow, TabsAndMenuCaptionsInItalian)
{
    startProgram(QStringLiteral("IT"));
    fw::TabPanel *tabs = Window1()->TabPanel1();
    EXPECT_EQ(tabs->Caption(0), QStringLiteral("1° Turno - Gruppi"));
    EXPECT_EQ(tabs->Caption(3), QStringLiteral("Calendario"));
    Menu().Update();
    // The Italian program keeps the captions the menus were built with.
    EXPECT_EQ(captions(QStringLiteral("MenuArchivio")).at(0), QStringLiteral("Registra Database Risultati"));
    EXPECT_EQ(captions(QStringLiteral("MenuArchivio")).at(2), QStringLiteral("Aggiornamento Online ..."));
    EXPECT_EQ(captions(QStringLiteral("MenuEdit")).at(4), QStringLiteral("Copia Dati Gruppo A"));
    EXPECT_EQ(captions(QStringLiteral("MenuEdit")).at(8), QStringLiteral("Info su Quarzola..."));
    EXPECT_EQ(Window1()->ctl<fw::GroupBox>(QStringLiteral("GroupBox1"))->Caption(), QStringLiteral("Gruppi:"));
}

TEST_F(MainWindow, MenuEnablingFollowsTheDataAndThePage)
{
    startProgram();
    MenuBarClass &m = Menu();
    // Update runs before every read, so each check sees the state after the last key or click.
    const auto enabled = [&m](const char *name) {
        m.Update();
        return m.Item(QString::fromLatin1(name))->Enabled();
    };
    // Nothing to save right after start.
    EXPECT_FALSE(enabled("SaveDatabase"));
    for (const char *name : {"OpzioniAggiornaOnline", "SetTimezone", "SetProxy", "GotoSite", "MakeDonation", "FileQuit",
                             "EditCopiaDati", "Appleinfosu"})
        EXPECT_TRUE(enabled(name)) << name;
    for (const char *name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"})
        EXPECT_FALSE(enabled(name)) << name;

    // Ctrl+S does nothing before the first edit, saves right after it.
    Window1()->activateWindow();
    // The Ctrl+S shortcut reaches the menu only while the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window1()));
    const QByteArray before = fileBytes();
    QTest::keyClick(Window1(), Qt::Key_S, Qt::ControlModifier);
    // Before any edit the shortcut leaves the file byte for byte as it was.
    EXPECT_EQ(fileBytes(), before);
    // A digit typed into the first score field is an edit, so saving becomes possible.
    QTest::keyClick(Window1()->Risultato(0)->widget(), Qt::Key_4);
    EXPECT_TRUE(enabled("SaveDatabase"));
    QTest::keyClick(Window1(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(fileLines().at(7), QStringLiteral("4"));
    EXPECT_FALSE(App->DatiModificati);
    EXPECT_FALSE(enabled("SaveDatabase"));

    // The copy command names the page in front.
    const char *byPage[] = {"Copy Group A Data", "Copy Table Data", "Copy Statistics Data", "Copy Schedule Data"};
    // Pages 1, 2 and 3, then back to 0, so the test ends on the first page for the group click
    // below.
    for (int page : {1, 2, 3, 0}) {
        clickTab(page);
        ASSERT_EQ(Window1()->TabPanel1()->Value(), page);
        m.Update();
        EXPECT_EQ(m.Item(QStringLiteral("EditCopiaDati"))->Text(), QString::fromLatin1(byPage[page]));
    }
    // Clicking the centre of the third group button (48×32) on the first page switches the command
    // to group C.
    QTest::mouseClick(Window1()->TastoGruppo(2)->widget(), Qt::LeftButton, {}, QPoint(24, 16));
    m.Update();
    EXPECT_EQ(m.Item(QStringLiteral("EditCopiaDati"))->Text(), QStringLiteral("Copy Group C Data"));
}

TEST_F(MainWindow, WebCommandsOpenTheirPages)
{
    startProgram();
    EXPECT_TRUE(Menu().Choose(QStringLiteral("GotoSite")));
    EXPECT_TRUE(Menu().Choose(QStringLiteral("MakeDonation")));
    QTest::mouseClick(Window1()->control(QStringLiteral("BevelButton1"))->widget(), Qt::LeftButton);
    QTest::mouseClick(Window1()->control(QStringLiteral("BevelButton2"))->widget(), Qt::LeftButton);
    // rec.urls records each opened address in order: BevelButton1 opens iPhoneVersionURL and
    // BevelButton2 opens DonationURL.
    ASSERT_EQ(rec.urls.size(), 4);
    EXPECT_EQ(rec.urls[0], App->WebSiteURL);
    EXPECT_TRUE(rec.urls[0].endsWith(QStringLiteral("/quarzola/")));
    EXPECT_EQ(rec.urls[1], App->DonationURL);
    EXPECT_TRUE(rec.urls[1].contains(QStringLiteral("/cgi-bin/webscr?cmd=_s-xclick&hosted_button_id=")));
    EXPECT_EQ(rec.urls[2], App->iPhoneVersionURL);
    EXPECT_TRUE(rec.urls[2].endsWith(QStringLiteral("/quarzola/iphone/")));
    EXPECT_EQ(rec.urls[3], App->DonationURL);
    // Opening pages is no edit.
    EXPECT_FALSE(App->DatiModificati);
}

TEST_F(MainWindow, TheAboutWindowOpensOnceAndClosesOnAClick)
{
    startProgram();
    EXPECT_TRUE(Menu().Choose(QStringLiteral("Appleinfosu")));
    AboutWindowClass *about = AboutWindow(false);
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About ..."));
    EXPECT_EQ(about->ctl<fw::StaticText>(QStringLiteral("StaticText2"))->Text(), QStringLiteral("v 1.1"));
    EXPECT_EQ(about->content()->size(), QSize(286, 199));
    // Choosing the command again keeps the one window.
    Menu().Choose(QStringLiteral("Appleinfosu"));
    EXPECT_EQ(AboutWindow(false), about) << "no second window";
    // A click anywhere in the content closes it; processEvents lets the close finish before the
    // lookup.
    QTest::mouseClick(about->content(), Qt::LeftButton, {}, QPoint(100, 50));
    QApplication::processEvents();
    EXPECT_EQ(AboutWindow(false), nullptr);
}

TEST_F(MainWindow, ClosingWithoutChangesQuitsAtOnce)
{
    startProgram();
    const QByteArray before = fileBytes();
    EXPECT_TRUE(Menu().Choose(QStringLiteral("FileQuit")));
    // Either no main window is left or it reports itself closed.
    EXPECT_TRUE(Window1(false) == nullptr || Window1(false)->isClosed());
    EXPECT_EQ(rec.quits, 1);
    EXPECT_TRUE(App->Uscita);
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(MainWindow, TheSaveQuestionAndEachOfItsAnswers)
{
    // For each answer: whether closing goes on to quit and whether the file is written.
    const struct {
        const char *button; // null: closed without a button
        bool quits, written;
    } cases[] = {
        {"BottoneNo", true, false},
        {"BottoneSi", true, true},
        {"BottoneAnnulla", false, false},
        {nullptr, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button ? c.button : "closed");
        // Each case starts from a removed database file and an empty record, so one case's save
        // cannot affect the next.
        QFile::remove(folder() + QStringLiteral("Quarzola DB (EN).tdb"));
        rec = Recorded();
        startProgram();
        const QByteArray before = fileBytes();
        Window1()->Risultato(0)->widget()->setFocus();
        QTest::keyClick(Window1()->Risultato(0)->widget(), Qt::Key_3);
        ASSERT_TRUE(App->DatiModificati);
        answerQuestion(c.button);
        // Close returns whether the window closed, after the queued answer has dealt with the
        // question.
        const bool closed = Window1()->Close();
        EXPECT_EQ(closed, c.quits);
        EXPECT_EQ(rec.quits, c.quits ? 1 : 0);
        EXPECT_EQ(App->Uscita, c.quits);
        if (c.written) {
            EXPECT_EQ(fileLines().at(7), QStringLiteral("3"));
            EXPECT_EQ(fileLines().at(2), QStringLiteral("1<->0<-><-><->"));
        } else {
            EXPECT_EQ(fileBytes(), before) << "byte-identical";
        }
        // Cancel, or closing the question, keeps the edit pending and the main window shown.
        if (!c.quits) {
            EXPECT_TRUE(App->DatiModificati);
            EXPECT_TRUE(Window1()->isVisible());
        }
    }
}

TEST_F(MainWindow, TheSaveQuestionSpeaksTheLanguage)
{
    startProgram();
    QTest::keyClick(Window1()->Risultato(0)->widget(), Qt::Key_3);
    // Queued before answerQuestion's timer; both fire while Close waits. This one only reads the
    // question, and answerQuestion then presses Cancel.
    QTimer::singleShot(0, [] {
        FinestraRegistraClass *q = FinestraRegistra(false);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->ctl<fw::StaticText>(QStringLiteral("Messaggio"))->Text(),
                  QStringLiteral("Do you want to save the changes into the matches database?"));
        EXPECT_EQ(q->ctl<fw::PushButton>(QStringLiteral("BottoneNo"))->Caption(), QStringLiteral("Don't Save"));
        EXPECT_EQ(q->ctl<fw::PushButton>(QStringLiteral("BottoneAnnulla"))->Caption(), QStringLiteral("Cancel"));
        EXPECT_EQ(q->ctl<fw::PushButton>(QStringLiteral("BottoneSi"))->Caption(), QStringLiteral("Save"));
        EXPECT_EQ(q->content()->size(), QSize(360, 114));
        EXPECT_EQ(q->Title(), QString());
        // Any spaces and zero-width spaces removed, the title has no text at all.
        EXPECT_TRUE(q->windowTitle().trimmed().remove(QChar(0x200B)).isEmpty()) << "no program name in the title";
    });
    answerQuestion("BottoneAnnulla");
    EXPECT_FALSE(Window1()->Close());
}

TEST_F(MainWindow, ReturnAnswersTheSaveQuestionWithSaveWhereverTheFocusIs)
{
    // Return sent to the window, and to each button holding the focus.
    const char *targets[] = {nullptr, "BottoneNo", "BottoneAnnulla", "BottoneSi"};
    for (const char *target : targets) {
        SCOPED_TRACE(target ? target : "window");
        QFile::remove(dbPath());
        rec = Recorded();
        startProgram();
        QTest::keyClicks(Window1()->Risultato(0)->widget(), QStringLiteral("3"));
        QTimer::singleShot(0, [target] {
            FinestraRegistraClass *q = FinestraRegistra(false);
            ASSERT_NE(q, nullptr);
            QWidget *save = q->ctl<fw::PushButton>(QStringLiteral("BottoneSi"))->widget();
            // The question opens with the focus on Save.
            EXPECT_EQ(q->focusWidget(), save) << "the keyboard starts on Save";
            if (!target) {
                QTest::keyClick(q, Qt::Key_Return);
                return;
            }
            QWidget *button = q->ctl<fw::PushButton>(QString::fromLatin1(target))->widget();
            button->setFocus();
            // Return on any button, even Don't Save or Cancel, still answers Save.
            QTest::keyClick(button, Qt::Key_Return);
        });
        EXPECT_TRUE(Window1()->Close());
        // Each way ends with the same result: NumeroBottone 2, the score written, one quit.
        EXPECT_EQ(App->NumeroBottone, 2);
        EXPECT_EQ(fileLines().at(7), QStringLiteral("3"));
        EXPECT_EQ(rec.quits, 1);
    }
}

TEST_F(MainWindow, AFailedSaveOnClosingKeepsTheWindowOpen)
{
    startProgram();
    QTest::keyClick(Window1()->Risultato(0)->widget(), Qt::Key_3);
    // The file's place is taken by a folder: the write cannot succeed.
    QFile::remove(dbPath());
    // A folder named like the database file stands where the file would be written.
    ASSERT_TRUE(QDir(folder()).mkdir(App->NomeDB));
    answerQuestion("BottoneSi");
    EXPECT_FALSE(Window1()->Close());
    EXPECT_EQ(rec.quits, 0);
    EXPECT_TRUE(App->DatiModificati);
    EXPECT_FALSE(App->Uscita);
    // The failed write is reported in exactly one message, and nothing quits.
    EXPECT_EQ(rec.messages.size(), 1);
}

TEST_F(MainWindow, ShowingTheBracketOrTheCalendarIsNoEditButShowingTheStatisticsFirstIs)
{
    // Reseeding the bracket for the statistics reruns its whole cascade, which counts
    // as a change; the bracket's first visit and the calendar put the flag back.
    const struct {
        std::vector<int> pages;
        bool saveEnabled;
    } cases[] = {
        {{1}, false}, {{3}, false}, {{0, 3, 1, 0}, false}, {{2}, true}, {{1, 2}, false}, {{3, 2}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.pages));
        startProgram();
        for (int page : c.pages)
            clickTab(page);
        Menu().Update();
        EXPECT_EQ(Menu().Item(QStringLiteral("SaveDatabase"))->Enabled(), c.saveEnabled);
        // Each case waits for the count to finish so that it does not run on into the next
        // startProgram.
        ASSERT_TRUE(stats::waitForFigures());
    }
}

TEST_F(MainWindow, TheStatisticsCountAgainOnlyAfterAChange)
{
    // Round-of-16 match 1 played 1-0 between group A's winner, not chosen yet, and Nigeria.
    stats::startOn(*this, {{260, "Nigeria"}, {294, "1"}, {295, "0"}});
    clickTab(2);
    ASSERT_TRUE(stats::waitForFigures());
    // Set 2 counts all matches, so the round-of-16 match in the start data is included.
    stats::chooseMatchSet(2); // all matches
    ASSERT_TRUE(stats::waitForFigures());
    const int mexico = 1;
    // Row 1 of the statistics must be Mexico before its figures are read.
    ASSERT_EQ(stats::row(mexico).at(0), QStringLiteral("Mexico"));
    // Presses Down until the placing menu shows the team or reaches its last entry. A team that is
    // missing leaves the last entry chosen.
    const auto choosePlacing = [](int menu, const char *team) {
        fw::PopupMenu *m = Window1()->MenuClassifica(menu);
        m->widget()->setFocus();
        while (m->Text() != QLatin1String(team) && m->ListIndex() < m->ListCount() - 1)
            QTest::keyClick(m->widget(), Qt::Key_Down);
    };
    // Each step makes one change, then shows the statistics. counts says whether a recount starts,
    // and the figures are Mexico's after it.
    const struct {
        const char *change;
        std::function<void()> make;
        bool counts;
        const char *mexicoFigures; // played, won, drawn, lost, goals for, goals against
    } steps[] = {
        {"none", [] { clickTab(0); }, false, "0 0 0 0 0 0"},
        {"a group score typed", [] {
             clickTab(0);
             typeInto(Window1()->Risultato(0)->widget(), QStringLiteral("2"));
             typeInto(Window1()->Risultato(1)->widget(), QStringLiteral("1"));
         }, true, "1 0 0 1 1 2"},
        // The bracket's first visit seeds it and reruns its scores; later visits change nothing.
        {"the bracket shown first", [] { clickTab(1); }, true, "1 0 0 1 1 2"},
        {"the bracket shown again", [] { clickTab(0); clickTab(1); }, false, "1 0 0 1 1 2"},
        // Mexico first of group A takes the round-of-16 slot and its win.
        {"a placing chosen", [&choosePlacing] { clickTab(0); choosePlacing(0, "Mexico"); }, true, "2 1 0 1 2 2"},
        {"a bracket score typed", [] {
             clickTab(1);
             typeInto(Window1()->ctl<fw::TextField>(QStringLiteral("RisultatoOttavi"), 1)->widget(), QStringLiteral("3"));
         }, true, "2 0 0 2 2 5"},
        {"the calendar shown", [] { clickTab(3); }, true, "2 0 0 2 2 5"},
        {"none again", [] { clickTab(0); }, false, "2 0 0 2 2 5"},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.change);
        s.make();
        clickTab(2);
        // The progress wheel shows right after the page appears only when a recount has started.
        EXPECT_EQ(stats::wheel()->Visible(), s.counts) << "a count runs";
        ASSERT_TRUE(stats::waitForFigures());
        // The figures start with an empty cell before the six numbers, hence the leading empty
        // string.
        EXPECT_EQ(stats::figures(mexico), QStringList{""} + stats::split(s.mexicoFigures));
    }
}

TEST_F(MainWindow, TheCalendarShowsTheScoresJustTyped)
{
    startProgram();
    typeInto(Window1()->Risultato(1)->widget(), QStringLiteral("2"));
    clickTab(1);
    typeInto(Window1()->ctl<fw::TextField>(QStringLiteral("RisultatoOttavi"), 0)->widget(), QStringLiteral("4"));
    clickTab(3);
    fw::ListBox *list = Window1()->ListBoxCalendario();
    // Row 0, column 4 shows the score typed into Risultato(1), and App->Riga[9] holds the same
    // value.
    EXPECT_EQ(list->Cell(0, 4), QStringLiteral("2")) << "South Africa - Mexico";
    EXPECT_EQ(App->Riga[9], QStringLiteral("2"));
    int roundOf16 = 0;
    // Finds the round-of-16 match by its kick-off time in column 0; the assert below fails when no
    // row has it.
    while (roundOf16 < list->ListCount() && list->Cell(roundOf16, 0) != QLatin1String("2010-06-26 16:00:00"))
        ++roundOf16;
    ASSERT_LT(roundOf16, list->ListCount());
    EXPECT_EQ(list->Cell(roundOf16, 3), QStringLiteral("4"));
    EXPECT_EQ(App->Riga[294], QStringLiteral("4"));
    Menu().Update();
    // Showing the calendar keeps the typed scores an unsaved edit.
    EXPECT_TRUE(Menu().Item(QStringLiteral("SaveDatabase"))->Enabled()) << "the typing stays an edit";
}
