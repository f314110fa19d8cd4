// A program that does nothing but save: it reads the database in the folder given,
// then writes it again and again, one score changing between "1" and "2", until it is
// killed. The save test kills it at random moments.
#include "app/app.h"
#include "framework/appfolder.h"
#include "framework/hooks.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    fw::SetApplicationFolder(QString::fromLocal8Bit(argv[1]));
    fw::hooks().message = [](QWidget *, fw::MessageKind, const QString &, const QString &) {};
    NewAppInstance(QStringLiteral("EN"));
    App->Event_Open();
    App->LeggiDatabase();
    std::puts("saving");
    std::fflush(stdout);
    for (int i = 0;; ++i) {
        App->Riga[8] = QString::number(1 + i % 2);
        if (!App->ScriviDatabase())
            return 1;
    }
}
