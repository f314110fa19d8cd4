// The bracket page: seeding, match decisions, the winner cascade and the knockout
// scores in the database.
#include "app/app.h"
#include "mainwindow/window1.h"

bool Window1Class::installBracketHandlers(fw::Control *)
{
    return false;
}

void Window1Class::AggiornaTabellone() {}

void AppClass::LeggiRisultatiTabellone() {}

void AppClass::AggiornaRisultatiTabellone() {}
