// Edit > Copy ... Data: the data of the page in front, as text on the clipboard.
#include "app/app.h"
#include "framework/hooks.h"
#include "mainwindow/window1.h"

bool Window1Class::_EditCopiaDati_Action()
{
    CopiaDatiNegliAppunti();
    return false;
}

void Window1Class::CopiaDatiNegliAppunti()
{
    if (TabPanel1()->Value() == 3)
        fw::hooks().setClipboardText(TestoCalendarioPerAppunti());
}
