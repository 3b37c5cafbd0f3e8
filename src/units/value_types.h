#pragma once

// Every named value type. A header that needs only a few includes their own file instead.
#include "units/value_types/adsorption_values.h"
#include "units/value_types/degas_values.h"
#include "units/value_types/instrument_values.h"
#include "units/value_types/result_values.h"
#include "units/value_types/sample_values.h"
