// The benchmark's measures of a running program, each beside its baseline.
#pragma once
#include "bench/harness.h"

class PlainWindow;

void AddProgramMeasures(std::vector<Row> &rows, int rounds, PlainWindow *plain);
