// Each function of the interpreter that the program calls, forwarded to the library once it is open. A call that is
// missing here fails the link, since the program does not link the library itself.

#include "python_reports/interpreter/python_library.h"

namespace NPython {

LazyLibrary& Library() {
  static LazyLibrary& library = *new LazyLibrary(TARVEX_PYTHON_LIBRARY, LazyLibrary::EScope::Global);
  return library;
}

namespace {

template <typename T>
T& Object(const char* name) {
  return *static_cast<T*>(Library().Symbol(name));
}

}  // namespace

PyObject* None() {
  static PyObject* const none = &Object<PyObject>("_Py_NoneStruct");
  return none;
}

PyObject* True() {
  static PyObject* const yes = &Object<PyObject>("_Py_TrueStruct");
  return yes;
}

PyTypeObject& BoolType() {
  static PyTypeObject& type = Object<PyTypeObject>("PyBool_Type");
  return type;
}

PyTypeObject& FloatType() {
  static PyTypeObject& type = Object<PyTypeObject>("PyFloat_Type");
  return type;
}

PyObject* KeyboardInterrupt() {
  static PyObject* const exception = Object<PyObject*>("PyExc_KeyboardInterrupt");
  return exception;
}

}  // namespace NPython

#define FORWARD(...) TARVEX_FORWARD(NPython::Library(), __VA_ARGS__)

FORWARD(void, _Py_Dealloc, (PyObject * object), (object))
FORWARD(PyObject*, PyBool_FromLong, (long value), (value))
FORWARD(char*, PyBytes_AsString, (PyObject * bytes), (bytes))
FORWARD(Py_ssize_t, PyBytes_Size, (PyObject * bytes), (bytes))
FORWARD(PyObject*, PyCMethod_New, (PyMethodDef * method, PyObject* self, PyObject* module, PyTypeObject* type),
        (method, self, module, type))
FORWARD(int, PyCallable_Check, (PyObject * object), (object))
FORWARD(void, PyConfig_Clear, (PyConfig * config), (config))
FORWARD(void, PyConfig_InitIsolatedConfig, (PyConfig * config), (config))
FORWARD(PyStatus, PyConfig_SetString, (PyConfig * config, wchar_t** member, const wchar_t* value),
        (config, member, value))
FORWARD(int, PyDict_DelItem, (PyObject * dict, PyObject* key), (dict, key))
FORWARD(PyObject*, PyDict_GetItem, (PyObject * dict, PyObject* key), (dict, key))
FORWARD(PyObject*, PyDict_New, (), ())
FORWARD(int, PyDict_SetItem, (PyObject * dict, PyObject* key, PyObject* item), (dict, key, item))
FORWARD(void, PyErr_Clear, (), ())
FORWARD(void, PyErr_Fetch, (PyObject * *type, PyObject** value, PyObject** traceback), (type, value, traceback))
FORWARD(void, PyErr_NormalizeException, (PyObject * *type, PyObject** value, PyObject** traceback),
        (type, value, traceback))
FORWARD(PyObject*, PyErr_Occurred, (), ())
FORWARD(void, PyErr_SetNone, (PyObject * type), (type))
FORWARD(PyObject*, PyEval_EvalCode, (PyObject * code, PyObject* globals, PyObject* locals), (code, globals, locals))
FORWARD(void, PyEval_SetTrace, (Py_tracefunc function, PyObject* argument), (function, argument))
FORWARD(int, PyException_SetTraceback, (PyObject * exception, PyObject* traceback), (exception, traceback))
FORWARD(double, PyFloat_AsDouble, (PyObject * number), (number))
FORWARD(PyObject*, PyFloat_FromDouble, (double value), (value))
FORWARD(PyObject*, PyImport_AddModule, (const char* name), (name))
FORWARD(PyObject*, PyImport_ExecCodeModule, (const char* name, PyObject* code), (name, code))
FORWARD(PyObject*, PyImport_GetModuleDict, (), ())
FORWARD(PyObject*, PyImport_ImportModule, (const char* name), (name))
FORWARD(int, PyList_Append, (PyObject * list, PyObject* item), (list, item))
FORWARD(PyObject*, PyList_AsTuple, (PyObject * list), (list))
FORWARD(PyObject*, PyList_New, (Py_ssize_t size), (size))
FORWARD(unsigned long, PyLong_AsUnsignedLongMask, (PyObject * number), (number))
FORWARD(PyObject*, PyLong_FromLong, (long value), (value))
FORWARD(PyObject*, PyLong_FromUnsignedLong, (unsigned long value), (value))
FORWARD(PyObject*, PyModule_GetDict, (PyObject * module), (module))
FORWARD(PyObject*, PyObject_Call, (PyObject * callable, PyObject* arguments, PyObject* keywords),
        (callable, arguments, keywords))
FORWARD(PyObject*, PyObject_GetAttrString, (PyObject * object, const char* name), (object, name))
FORWARD(PyObject*, PyObject_Repr, (PyObject * object), (object))
FORWARD(void, PyPreConfig_InitIsolatedConfig, (PyPreConfig * config), (config))
FORWARD(PyObject*, PySequence_List, (PyObject * sequence), (sequence))
FORWARD(int, PyStatus_Exception, (PyStatus status), (status))
FORWARD(int, PyType_IsSubtype, (PyTypeObject * type, PyTypeObject* base), (type, base))
FORWARD(PyObject*, PyUnicode_AsEncodedString, (PyObject * text, const char* encoding, const char* errors),
        (text, encoding, errors))
FORWARD(PyObject*, PyUnicode_FromString, (const char* text), (text))
FORWARD(PyObject*, PyUnicode_FromWideChar, (const wchar_t* text, Py_ssize_t size), (text, size))
FORWARD(PyObject*, Py_CompileStringExFlags,
        (const char* source, const char* file, int start, PyCompilerFlags* flags, int optimize),
        (source, file, start, flags, optimize))
FORWARD(PyStatus, Py_InitializeFromConfig, (const PyConfig* config), (config))
FORWARD(PyStatus, Py_PreInitialize, (const PyPreConfig* config), (config))
