#include "bench/measures.h"
#include "app/app.h"
#include "bench/baseline.h"
#include "mainwindow/window1.h"

#include <QByteArray>
#include <QFile>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
// A plain atomic save: write a temporary file, flush it to disk, rename it over.
void plainSave(const QString &path, const QByteArray &bytes)
{
    const QByteArray tmp = (path + QStringLiteral(".plain")).toLocal8Bit();
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    ssize_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += n;
    }
    ::fsync(fd);
    ::close(fd);
    ::rename(tmp.constData(), path.toLocal8Bit().constData());
}
} // namespace

void AddProgramMeasures(std::vector<Row> &rows, int rounds, PlainWindow *plain)
{
    Window1Class *w = Window1();

    QFile f(App->DatabasePath());
    QByteArray bytes;
    if (f.open(QIODevice::ReadOnly))
        bytes = f.readAll();
    const QString plainPath = App->DatabasePath() + QStringLiteral(".baseline");
    rows.push_back(compare(QStringLiteral("save (370 lines)"), rounds, nullptr, [] { App->ComandoSalva(); },
                           [&] { plainSave(plainPath, bytes); }));

    int g = 0;
    rows.push_back(compare(QStringLiteral("group switch: handler and repaint"), rounds, [&] { g = g % 8 + 1; },
                           [&] {
                               w->TastoGruppo_MouseDown(g - 1, 1, 1);
                               w->repaint();
                           },
                           [&] {
                               if (plain)
                                   plain->showGroup(g);
                           }));
}
