#pragma once

#include "degas/channels/oper_records.h"

struct SDegasValues;

/// How a degas unit is to degas a port by these conditions: their internal values; temperatures are rounded to whole
/// degrees, the other integers truncated.
SDegasPortProgram MakePortProgram(const SDegasValues& conditions);
