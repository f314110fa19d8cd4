// The statistics page: the team tables and their computation.
#include "app/app.h"
#include "mainwindow/window1.h"

bool Window1Class::installStatisticsHandlers(fw::Control *)
{
    return false;
}

void Window1Class::AggiornaStatistiche() {}

void AppClass::DisegnaTabellaSquadreStat() {}
