#pragma once

#include <Python.h>

#include "platform/lazy_library.h"

namespace NPython {

/// The interpreter's library. It opens at the first script, with global symbols: the extension modules of NumPy and
/// SciPy take the interpreter's functions from the program, as they would from a library linked at start.
LazyLibrary& Library();

/// The library's own objects, which the macros of its headers would reach through the loader at start.
PyObject* None();
PyObject* True();
PyTypeObject& BoolType();
PyTypeObject& FloatType();
PyObject* KeyboardInterrupt();

}  // namespace NPython
