#pragma once

#include "platform/lazy_library.h"

/// The library that writes the container of a workbook. It opens at the first export of one.
LazyLibrary& GsfLibrary();
