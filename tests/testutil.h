// Shared set-up for the tests: a private application folder and resource folder,
// the desktop hooks answered by the test, and the program started as a user starts it.
#pragma once
#include <QString>
#include <ostream>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Readable QStrings in test failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << '[' << l.join(QStringLiteral("|")).toStdString() << ']'; }
QT_END_NAMESPACE

struct Recorded {
    QStringList messages;
    QStringList urls;
    QStringList clipboard;
    int quits = 0;
};

class QWidget;

// Clicks a tab of the main window's tab panel, as a user does.
void clickTab(int page);
// Gives a text field the focus, selects what it holds and types text over it (an
// empty text deletes it).
void typeInto(QWidget *edit, const QString &text);

// Runs what follows as an ordinary user (nobody), for the superuser reads and writes
// any file: folder becomes that user's. Only the superuser can do that; another user
// is ordinary already, and active() is false. The superuser comes back however the
// block ends.
class OrdinaryUser {
public:
    explicit OrdinaryUser(const QString &folder);
    ~OrdinaryUser();
    bool active() const { return m_active; }

private:
    bool m_active = false;
};

class ProgramTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // Makes a fresh application object in a language and runs its Open event.
    void makeApp(const QString &language = QStringLiteral("EN"));
    // The deferred initialisation: reads the database, restores the settings, shows
    // the main window (built afresh).
    void startProgram(const QString &language = QStringLiteral("EN"));

    QString dbPath() const;
    QStringList fileLines() const;          // the database file as lines (LF split)
    QByteArray fileBytes() const;
    void writeFile(const QString &name, const QByteArray &bytes) const;
    void writeDatabase(const QStringList &lines) const;

    QString folder() const { return m_dir->path() + QLatin1Char('/'); }
    QString resources() const { return m_res->path(); }

    Recorded rec;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_res;
};

