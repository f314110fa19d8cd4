/*
 * Tests the framework layer: string helpers that parse and print numbers and split fields, the
 * line-based text file reader and writer with their limits and replacement rules, and window
 * building with controls, fonts, focus and keyboard buttons. The small windows declared here
 * override CreateControls and Layout, are built once with build() and then shown, and their hooks
 * record the order of Open events and count change events. File tests work inside a QTemporaryDir
 * and check both the return value and what is left on disk. Tests that depend on permissions
 * switch to an ordinary user first, since root may write any file.
 */
#include "framework/controls.h"
#include "framework/strings.h"
#include "framework/textfile.h"
#include "framework/window.h"
#include "tests/testutil.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QApplication>
#include <QTest>
#include <map>
#include <cmath>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(Strings, ValReadsTheLeadingNumber)
{
    // Val reads as far as a number goes and ignores the rest. "4x" gives 4, "2,5" stops at the
    // comma giving 2, "1e" drops the bare exponent giving 1, and text with no number gives 0.
    const struct { const char *text; double value; } cases[] = {
        {"", 0}, {"x", 0}, {"3", 3}, {"07", 7}, {"-3", -3}, {"4x", 4}, {" 5", 5}, {"-1.5<->", -1.5},
        {"2<->0<->", 2}, {"2,5", 2}, {".5", 0.5}, {"1e3", 1000}, {"1e", 1}, {"-", 0}, {"+2", 2},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(fw::Val(QString::fromLatin1(c.text)), c.value) << c.text;
    // An exponent beyond the range of double still yields a finite value.
    EXPECT_TRUE(std::isfinite(fw::Val(QStringLiteral("1e999"))));
}

TEST(Strings, StrWritesWholeNumbersPlainAndOthersShortest)
{
    // 7200/3600 is exactly 2 and prints with no decimal point, and -0.0 prints as 0 without a
    // sign.
    const struct { double value; const char *text; } cases[] = {
        {0, "0"}, {-0.0, "0"}, {2, "2"}, {-1, "-1"}, {-1.5, "-1.5"}, {5.5, "5.5"}, {0.1, "0.1"},
        {1e20, "100000000000000000000"}, {7200.0 / 3600.0, "2"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fw::Str(c.value), QString::fromLatin1(c.text)) << c.value;
    // For values with no short exact form, printing and then reading back must return the same
    // double.
    for (double v : {1.0 / 3.0, -2.75, 123456.789, 1e-7})
        EXPECT_DOUBLE_EQ(fw::Val(fw::Str(v)), v) << v;
}

// Fields count from 1. In "3<->2<->proxy<-><->pw", field 4 is the empty text between two adjacent
// separators and field 6 lies past the end. A text with no separator has only field 1.
TEST(Strings, NthFieldSplitsAtASeparatorOfAnyLength)
{
    const QString sep = QStringLiteral("<->");
    const QString line = QStringLiteral("3<->2<->proxy<-><->pw");
    EXPECT_EQ(fw::NthField(line, sep, 1), QStringLiteral("3"));
    EXPECT_EQ(fw::NthField(line, sep, 3), QStringLiteral("proxy"));
    EXPECT_EQ(fw::NthField(line, sep, 4), QString());
    EXPECT_EQ(fw::NthField(line, sep, 5), QStringLiteral("pw"));
    EXPECT_EQ(fw::NthField(line, sep, 6), QString());
    EXPECT_EQ(fw::NthField(QStringLiteral("4"), sep, 2), QString());
}

TEST(Strings, Base64DecodingAcceptsMissingPaddingAndGivesLatin1)
{
    EXPECT_EQ(fw::DecodeBase64(QStringLiteral("YWJj")), QStringLiteral("abc"));
    // Three characters hold two bytes and two hold one, so missing padding is accepted.
    EXPECT_EQ(fw::DecodeBase64(QStringLiteral("YWI")), QStringLiteral("ab"));
    EXPECT_EQ(fw::DecodeBase64(QStringLiteral("YQ")), QStringLiteral("a"));
    EXPECT_EQ(fw::DecodeBase64(QString()), QString());
    // Decoded bytes are read as Latin-1, so one byte above 127 becomes one character with the same
    // code rather than part of a UTF-8 sequence.
    EXPECT_EQ(fw::DecodeBase64(QStringLiteral("6Q")), QString(QChar(0xE9)));
    // A character outside the base64 alphabet gives an empty result rather than a partial
    // decoding.
    EXPECT_EQ(fw::DecodeBase64(QStringLiteral("not base64!")), QString());
}

TEST(TextFiles, ReadAcceptsEveryLineEnd)
{
    QTemporaryDir dir;
    // LF, CRLF and lone CR each end a line, mixed too, and a last line without an end still
    // counts. "\n\n" gives two empty lines, and an empty file gives none.
    const struct { const char *bytes; int lines; } cases[] = {
        {"a\nb\nc\n", 3}, {"a\r\nb\r\nc\r\n", 3}, {"a\rb\rc\r", 3}, {"a\nb\r\nc", 3}, {"", 0}, {"\n\n", 2},
    };
    for (const auto &c : cases) {
        const QString path = dir.filePath(QStringLiteral("f.txt"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        const auto lines = fw::ReadTextLines(path);
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(lines->size(), c.lines) << c.bytes;
        if (c.lines == 3) {
            EXPECT_EQ(*lines, (QStringList{"a", "b", "c"}));
        }
    }
    // A missing file yields no value at all, which differs from the empty list of an empty file.
    EXPECT_FALSE(fw::ReadTextLines(dir.filePath(QStringLiteral("missing"))).has_value());
}

namespace {
class TestWindow : public fw::Window {
public:
    fw::TextField *field = nullptr;
    fw::PopupMenu *popup = nullptr;
    // Counters for change events, and the order in which Open events arrive.
    int fieldChanges = 0, popupChanges = 0, opens = 0;
    std::vector<QString> order;

protected:
    void CreateControls() override
    {
        // Index kNoIndex marks a control outside any array. The property set gives the field its
        // text "x" without raising TextChange.
        field = createControl<fw::TextField>("Campo", fw::kNoIndex, 12,
                                             {{"Left", 10}, {"Top", 10}, {"Width", 80}, {"Height", 22}, {"Text", QStringLiteral("x")}});
        field->events.TextChange = [this] { ++fieldChanges; };
        field->events.Open = [this] { order.push_back(QStringLiteral("Campo")); };
        // The popup is element 3 of the control array named Menu, and its rows are given as one
        // CR-separated text.
        popup = createControl<fw::PopupMenu>("Menu", 3, 12,
                                             {{"Left", 10}, {"Top", 40}, {"Width", 80}, {"Height", 22},
                                              {"InitialValue", QStringLiteral("uno\rdue\rtre")}, {"ListIndex", 0}});
        popup->events.Change = [this] { ++popupChanges; };
        popup->events.Open = [this] { order.push_back(QStringLiteral("Menu")); };
    }
    void Event_Open() override { order.push_back(QStringLiteral("window")); }
};
} // namespace

TEST(Controls, ChangeEventsFromCodeAndFromTheUser)
{
    TestWindow w;
    w.build();
    // Each control's Open runs in creation order, and the window's Event_Open runs last.
    EXPECT_EQ(w.order, (std::vector<QString>{"Campo", "Menu", "window"}));
    EXPECT_EQ(w.fieldChanges, 0) << "applying a property set raises nothing";
    EXPECT_EQ(w.popupChanges, 0);
    EXPECT_EQ(w.field->Text(), QStringLiteral("x"));
    EXPECT_EQ(w.popup->Index(), 3);
    EXPECT_EQ(w.field->Index(), fw::kNoIndex);
    EXPECT_EQ(w.ctl<fw::PopupMenu>(QStringLiteral("Menu"), 3), w.popup);

    // setText raises TextChange even when the new text equals the current one.
    w.field->setText(QStringLiteral("x"));
    EXPECT_EQ(w.fieldChanges, 1) << "an unchanged text still raises once";
    w.field->setText(QStringLiteral("y"));
    EXPECT_EQ(w.fieldChanges, 2);
    w.Show();
    w.field->widget()->setFocus();
    QTest::keyClick(w.field->widget(), Qt::Key_Z);
    EXPECT_EQ(w.fieldChanges, 3) << "a typed key raises once";

    // Selecting the same row twice raises Change each time.
    w.popup->setListIndex(1);
    w.popup->setListIndex(1);
    EXPECT_EQ(w.popupChanges, 2);
    // DeleteAllRows and AddRow raise no Change, and the first added row becomes the shown text.
    w.popup->DeleteAllRows();
    w.popup->AddRow(QStringLiteral("a"));
    w.popup->AddRow(QStringLiteral("b"));
    EXPECT_EQ(w.popupChanges, 2) << "filling raises nothing";
    EXPECT_EQ(w.popup->Text(), QStringLiteral("a"));
    w.Close();
}

namespace {
// Counts the font and parent changes of every widget while a window is built.
class ChangeCounter : public QObject {
public:
    // Counts per receiving object. operator[] starts a missing key at 0.
    std::map<QObject *, int> fonts, parents;
    bool shown = false;

protected:
    // Only observes: returning false lets every event reach its target.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Showing polishes every widget, which may touch fonts again: count the building only.
        if (e->type() == QEvent::Show)
            shown = true;
        if (e->type() == QEvent::FontChange && !shown)
            ++fonts[o];
        else if (e->type() == QEvent::ParentChange)
            ++parents[o];
        return false;
    }
};

class PagedWindow : public fw::Window {
public:
    fw::TabPanel *panel = nullptr;
    fw::GroupBox *box = nullptr;
    fw::StaticText *label = nullptr;
    bool visibleAtOpen = true;

protected:
    // With Visible true among the window properties, the window is expected to be visible once
    // build() returns.
    void Layout() override { applyWindowProperties({{"Width", 300}, {"Height", 200}, {"Visible", true}}); }
    void CreateControls() override
    {
        panel = createControl<fw::TabPanel>("TabPanel1", fw::kNoIndex, 12,
                                            {{"Left", 0}, {"Top", 0}, {"Width", 300}, {"Height", 200},
                                             {"TabDefinition", QStringLiteral("uno\rdue")}, {"Bold", true}});
        box = createControl<fw::GroupBox>("Riquadro", fw::kNoIndex, 12,
                                          {{"Left", 20}, {"Top", 30}, {"Width", 200}, {"Height", 100},
                                           {"TabPanelIndex", 2}, {"InitialParent", QStringLiteral("TabPanel1")}});
        label = createControl<fw::StaticText>("Etichetta", fw::kNoIndex, 11,
                                              {{"Left", 30}, {"Top", 50}, {"Width", 100}, {"Height", 16},
                                               {"TabPanelIndex", 2}, {"Bold", true}, {"Italic", true},
                                               {"Underline", true}, {"InitialParent", QStringLiteral("Riquadro")}});
        // Records whether the window was visible when the label's Open ran; the test expects
        // false.
        label->events.Open = [this] { visibleAtOpen = isVisible(); };
    }
};
} // namespace

TEST(Windows, AWindowIsShownOnceWholeWithEachControlMadeInPlaceAndItsFontSetOnce)
{
    ChangeCounter counter;
    // A filter on qApp sees the events of every object, so widgets made inside build() are counted
    // from their creation.
    qApp->installEventFilter(&counter);
    PagedWindow w;
    w.build();
    // Removed before the checks and Close, so closing adds nothing to the counts.
    qApp->removeEventFilter(&counter);

    EXPECT_FALSE(w.visibleAtOpen) << "the window is hidden while its controls open";
    EXPECT_TRUE(w.isVisible()) << "and shown once built";
    EXPECT_EQ(w.label->widget()->parentWidget(), w.box->widget());
    EXPECT_EQ(w.box->widget()->parentWidget(), w.panel->page(1));
    // The one parent change each is its making: never moved afterwards.
    EXPECT_EQ(counter.parents[w.label->widget()], 1) << "made in its container, never moved there";
    EXPECT_EQ(counter.parents[w.box->widget()], 1);
    // One change comes with its making (it takes its container's font), one is ours.
    EXPECT_LE(counter.fonts[w.label->widget()], 2) << "size, bold, italic and underline set as one font";
    const QFont f = w.label->widget()->font();
    EXPECT_TRUE(f.bold() && f.italic() && f.underline());
    // The 11 passed when the label was made comes back as its pixel size.
    EXPECT_EQ(f.pixelSize(), 11);
    EXPECT_FALSE(w.label->widget()->isHidden());
    w.Close();
}

TEST(TextFiles, ReadStopsAfterTheLinesAskedForAndRefusesOverlongLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.txt"));
    // An ASSERT inside the lambda returns only from the lambda. A failed open leaves the previous
    // file for the next read.
    auto write = [&](const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    const QByteArray chunkLong(64 * 1024 - 1, 'x'); // its CR ends one read, its LF starts the next
    // maxLines 0 reads no line at all. A CRLF split across two reads must end only one line and
    // leave no empty line.
    const struct { QByteArray bytes; int maxLines; QStringList lines; } cases[] = {
        {"a\nb\nc\nd\n", 2, {"a", "b"}},
        {"a\r\nb\rc", 3, {"a", "b", "c"}},
        {"a\n", 5, {"a"}},
        {"a\nb", 0, {}},
        {chunkLong + "\r\ny\n", 5, {QString::fromLatin1(chunkLong), "y"}},
    };
    for (const auto &c : cases) {
        write(c.bytes);
        const auto lines = fw::ReadTextLines(path, nullptr, c.maxLines);
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(*lines, c.lines) << c.bytes.left(20).toStdString();
    }

    // A line that would not come back as it is (cut at the limit, or with U+FFFD for a
    // byte that is not UTF-8) is never read: the file is refused, naming the first such
    // line, unless the line comes after the lines asked for.
    const QByteArray atLimit(fw::kMaxLineBytes, 'z');
    // A character split between two reads of the file is still one character.
    const QByteArray straddling = "a\n" + QByteArray(64 * 1024 - 3, 'x') + "\xC3\xB4\n";
    // A line of exactly kMaxLineBytes passes and one byte more is refused with its line number.
    // With maxLines 1, the faulty second line is never reached, so the file is accepted.
    const struct { QByteArray bytes; int maxLines; const char *refused; } limits[] = {
        {atLimit + "\nnext\n", 2, nullptr},
        {atLimit + "z\nnext\n", 2, "Line 1 is longer than 65536 bytes"},
        {"first\n" + atLimit + "zz", -1, "Line 2 is longer than 65536 bytes"},
        {"first\n" + atLimit + "zz", 1, nullptr},
        {"Mexico\nUrugu\xE1y\nFrance\n", -1, "Line 2 is not UTF-8 text"},
        {"Mexico\nUrugu\xE1y\nFrance\n", 1, nullptr},
        {"C\xC3\xB4te d'Ivoire\n\xC3", -1, "Line 2 is not UTF-8 text"},
        {"\xED\xA0\x80\n", -1, "Line 1 is not UTF-8 text"}, // a surrogate's code
        {"\xC0\xAF\n", -1, "Line 1 is not UTF-8 text"},      // "/" the long way
        {straddling, -1, nullptr},
    };
    for (const auto &c : limits) {
        write(c.bytes);
        QString error;
        const auto lines = fw::ReadTextLines(path, &error, c.maxLines);
        // has_value must be the opposite of refused: a named fault means no lines are returned.
        EXPECT_EQ(lines.has_value(), !c.refused) << c.bytes.left(20).toStdString() << ", " << c.maxLines << " lines";
        if (c.refused) {
            EXPECT_EQ(error, QString::fromLatin1(c.refused));
        }
    }
    write(atLimit + "\nnext\n");
    // A line at the limit comes back whole: 65,536 one-byte characters.
    EXPECT_EQ(fw::ReadTextLines(path)->at(0).size(), fw::kMaxLineBytes);
    write(straddling);
    // The two-byte character starts at offset 2 + 65,533 = 65,535, the last byte of a 65,536-byte
    // read, and must still come back as the single character U+00F4.
    EXPECT_EQ(fw::ReadTextLines(path)->at(1), QString(64 * 1024 - 3, u'x') + QStringLiteral("\u00F4"));
}

TEST(TextFiles, LinesToBeWrittenAreCheckedByTheReadersRule)
{
    // An empty fault text means the lines may be written. Bytes are counted as UTF-8, so
    // kMaxLineBytes / 2 + 1 two-byte letters make 65,538 bytes, two too many. CR or LF inside a
    // line is a fault numbered from 1.
    const struct { QStringList lines; const char *fault; } cases[] = {
        {{"Mexico", "C\u00F4te d'Ivoire", ""}, ""},
        {{"a", QString(fw::kMaxLineBytes, u'x')}, ""},
        {{"a", QString(fw::kMaxLineBytes + 1, u'x')}, "Line 2 is longer than 65536 bytes"},
        // Counted in bytes as written: 32,769 two-byte letters.
        {{QString(fw::kMaxLineBytes / 2 + 1, QChar(0xF4))}, "Line 1 is longer than 65536 bytes"},
        {{"a", "b", "two\nlines"}, "Line 3 holds a line break"},
        {{"a\rb"}, "Line 1 holds a line break"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fw::LinesFault(c.lines), QString::fromLatin1(c.fault)) << c.lines.join(u'|').left(30).toStdString();
}

TEST(TextFiles, AReplacedFileKeepsItsPermissionsAndItsLink)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.txt"));
    auto modeOf = [](const QString &p) {
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(p).constData(), &st), 0);
        return st.st_mode & 07777;
    };
    // umask 022 turns a new file into 0644, and the old mask is restored after these writes.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(fw::WriteTextLines(path, {QStringLiteral("new")}));
    EXPECT_EQ(modeOf(path), 0644u) << "a new file: the usual permissions";
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(fw::WriteTextLines(path, {QStringLiteral("again")}));
    EXPECT_EQ(modeOf(path), 0640u) << "a replaced file keeps its own";
    // An explicit permission argument overrides both the umask and the old file's mode: owner read
    // and write gives 0600.
    ASSERT_TRUE(fw::WriteTextLines(path, {QStringLiteral("mine")}, nullptr, int(QFileDevice::ReadOwner | QFileDevice::WriteOwner)));
    EXPECT_EQ(modeOf(path), 0600u) << "asked for";
    ::umask(mask);

    // Through a link, the file it names is replaced and the link stays.
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(path, link));
    ASSERT_TRUE(fw::WriteTextLines(link, {QStringLiteral("linked")}));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(fw::ReadTextLines(path), QStringList{QStringLiteral("linked")});
    // Two entries, the file and the link. A temporary copy left behind would make three.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), 2) << "no copy left";

    // A link that leads nowhere (a drive not mounted) stays a link, and nothing is
    // written where it leads.
    const QString nowhere = dir.filePath(QStringLiteral("unmounted/f.txt"));
    const QString dangling = dir.filePath(QStringLiteral("dangling.txt"));
    ASSERT_TRUE(QFile::link(nowhere, dangling));
    QString error;
    // Writing through a dangling link fails with the system's text for a missing file, instead of
    // creating the target.
    EXPECT_FALSE(fw::WriteTextLines(dangling, {QStringLiteral("lost?")}, &error));
    EXPECT_EQ(error, QStringLiteral("No such file or directory"));
    EXPECT_EQ(QFileInfo(dangling).symLinkTarget(), nowhere);
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), 3) << "no copy left";
}

TEST(TextFiles, AFileItsUserMayNotWriteIsNotReplaced)
{
    QTemporaryDir dir;
    // The superuser may write any file: the test runs as an ordinary user.
    OrdinaryUser user(dir.path());
    ASSERT_TRUE(user.active() || geteuid() != 0);
    const QString path = dir.filePath(QStringLiteral("f.txt"));
    ASSERT_TRUE(fw::WriteTextLines(path, {QStringLiteral("mine")}));
    // With mode 0444 and an ordinary user the replacement must fail, and both the old contents and
    // the mode must survive.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    QString error;
    EXPECT_FALSE(fw::WriteTextLines(path, {QStringLiteral("theirs")}, &error));
    EXPECT_EQ(error, QStringLiteral("Permission denied"));
    EXPECT_EQ(fw::ReadTextLines(path), QStringList{QStringLiteral("mine")});
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u) << "its mode is untouched";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), 1) << "no copy left";
}

TEST(TextFiles, OnlyRegularFilesAreOpened)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    // A named pipe, a folder and a device are each refused before reading, all with the same error
    // text.
    for (const QString &path : {pipe, dir.filePath(QStringLiteral("folder")), QStringLiteral("/dev/zero")}) {
        QString error;
        // A named pipe would block here for good if it were opened.
        EXPECT_FALSE(fw::ReadTextLines(path, &error).has_value()) << path.toStdString();
        EXPECT_EQ(error, QStringLiteral("Not a regular file")) << path.toStdString();
    }
}

namespace {
// A small window with a text field and the three kinds of push button.
class ButtonWindow : public fw::Window {
public:
    QStringList pressed;
    fw::TextField *field = nullptr;
    // Set to false before build() to make the window without the text field.
    bool withField = true;

protected:
    void Layout() override { applyWindowProperties({{"Width", 300}, {"Height", 80}, {"Frame", 1}, {"Title", QString()}}); }
    void CreateControls() override
    {
        if (withField)
            field = createControl<fw::TextField>("Campo", fw::kNoIndex, 12,
                                                 {{"Left", 10}, {"Top", 10}, {"Width", 80}, {"Height", 22}});
        // Si is the default button, Annulla the cancel button, and No is neither.
        const struct { const char *name; int left; bool isDefault, isCancel; } buttons[] = {
            {"No", 10, false, false}, {"Annulla", 110, false, true}, {"Si", 210, true, false}};
        for (const auto &b : buttons) {
            auto *button = createControl<fw::PushButton>(
                b.name, fw::kNoIndex, 12,
                {{"Left", b.left}, {"Top", 50}, {"Width", 80}, {"Height", 20}, {"Caption", QString::fromLatin1(b.name)},
                 {"Default", b.isDefault}, {"Cancel", b.isCancel}});
            // The name is copied into the lambda, because the buttons array is gone once
            // CreateControls returns.
            button->events.Action = [this, name = QString::fromLatin1(b.name)] { pressed << name; };
        }
    }
};

// Needs a control with that name, since the result is dereferenced at once.
QWidget *widgetOf(const fw::Window &w, const char *name) { return w.control(QString::fromLatin1(name))->widget(); }
} // namespace

TEST(Windows, ReturnPressesTheDefaultButtonAndEscapeTheCancelButtonWhereverTheFocusIs)
{
    ButtonWindow w;
    w.build();
    w.Show();
    // Return and Enter press the default button from any focus, even when another button has it.
    // Escape presses the cancel button, and Space presses only the focused button.
    const struct { const char *focus; Qt::Key key; const char *pressed; } cases[] = {
        {"Campo", Qt::Key_Return, "Si"},  {"Campo", Qt::Key_Enter, "Si"},    {"No", Qt::Key_Return, "Si"},
        {"Annulla", Qt::Key_Return, "Si"}, {"Si", Qt::Key_Return, "Si"},     {"No", Qt::Key_Escape, "Annulla"},
        {"Campo", Qt::Key_Escape, "Annulla"}, {"No", Qt::Key_Space, "No"},
    };
    for (const auto &c : cases) {
        w.pressed.clear();
        QWidget *focus = widgetOf(w, c.focus);
        focus->setFocus();
        QTest::keyClick(focus, c.key);
        EXPECT_EQ(w.pressed, QStringList{QString::fromLatin1(c.pressed)}) << c.focus << " " << c.key;
    }
    // Sent to the window itself.
    w.pressed.clear();
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_EQ(w.pressed, QStringList{QStringLiteral("Si")});

    // A default button that cannot be pressed is not pressed by Return either.
    w.pressed.clear();
    w.control(QStringLiteral("Si"))->setEnabled(false);
    QTest::keyClick(widgetOf(w, "Campo"), Qt::Key_Return);
    EXPECT_TRUE(w.pressed.isEmpty());
    // Layout set an empty title, and it stays empty.
    EXPECT_EQ(w.Title(), QString());
}

TEST(Windows, TheKeyboardStartsOnTheDefaultButtonUnlessATextFieldHasIt)
{
    ButtonWindow buttonsOnly;
    buttonsOnly.withField = false;
    buttonsOnly.build();
    buttonsOnly.Show();
    // With no text field, the keyboard focus starts on the default button.
    EXPECT_EQ(buttonsOnly.focusWidget(), widgetOf(buttonsOnly, "Si"));

    ButtonWindow withField;
    withField.build();
    // Focus given to the text field before Show is kept after showing.
    withField.field->widget()->setFocus();
    withField.Show();
    EXPECT_EQ(withField.focusWidget(), withField.field->widget());
}

TEST(Windows, ClosingAWindowWithAFocusedFieldReachesNoFreedControl)
{
    // Under the address sanitizer, a widget reaching its freed control fails here.
    int lostFocus = 0;
    {
        // Made on the heap so that delete runs while the field still has focus and the window is
        // active.
        auto *w = new ButtonWindow;
        w->build();
        w->field->events.LostFocus = [&lostFocus] { ++lostFocus; };
        w->Show();
        w->field->widget()->setFocus();
        QApplication::setActiveWindow(w);
        delete w;
    }
    // At most one LostFocus may arrive while the window is deleted.
    EXPECT_LE(lostFocus, 1);
}
