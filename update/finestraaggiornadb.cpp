#include "app/app.h"

bool AppClass::_OpzioniAggiornaOnline_Action()
{
    return false;
}
