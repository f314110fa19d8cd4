// The calendar page and the kick-off times shown on every page.
#include "app/app.h"
#include "mainwindow/window1.h"

bool Window1Class::installCalendarHandlers(fw::Control *)
{
    return false;
}

void Window1Class::ConvertiOrarioIncontri() {}
