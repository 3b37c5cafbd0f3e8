#include "python_reports/interpreter/py_object.h"

#include <memory>

#include "python_reports/interpreter/python_library.h"

namespace NPython {
namespace {

CPyObject Owned(PyObject* object) { return {object, false}; }

CPyObject OnlyIf(const CPyObject& object, bool (*hasType)(PyObject*)) {
  return object.IsValid() && hasType(object.Get()) ? object : CPyObject();
}

bool IsListOrTuple(const CPyObject& object) {
  return object.IsValid() && (PyList_Check(object.Get()) || PyTuple_Check(object.Get()));
}

CPyObject AsList(const CPyObject& object) {
  if (!IsListOrTuple(object)) return {};
  return PyList_Check(object.Get()) ? object : Owned(PySequence_List(object.Get()));
}

CPyObject AsTuple(const CPyObject& object) {
  if (!IsListOrTuple(object)) return {};
  return PyTuple_Check(object.Get()) ? object : Owned(PyList_AsTuple(object.Get()));
}

CStr Unescaped(std::wstring_view text) {
  using namespace std::string_view_literals;
  constexpr auto kLetters = L"0abfnrtv"sv;
  constexpr auto kMeanings = L"\0\a\b\f\n\r\t\v"sv;

  std::wstring result;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != L'\\') {
      result += text[i];
    } else if (++i < text.size()) {
      const size_t letter = kLetters.find(text[i]);
      result += letter == kLetters.npos ? text[i] : kMeanings[letter];
    }
  }
  return result;
}

CPyObject MakeModule(const char* name, const char* source) {
  CPyDict(CPyObject(PyImport_GetModuleDict(), true)).DelItem(CPyString(name));
  const CPyObject code = Owned(Py_CompileString(source, name, Py_file_input));
  return code.IsValid() ? Owned(PyImport_ExecCodeModule(name, code.Get())) : CPyObject();
}

}  // namespace

CPyObject::CPyObject(PyObject* object, bool borrowed) : object_(object) {
  if (borrowed) Py_XINCREF(object_);
}

CPyObject::~CPyObject() { Py_XDECREF(object_); }

CPyInt::CPyInt(int32_t value) : CPyObject(PyLong_FromLong(value), false) {}

CPyInt::CPyInt(uint32_t value) : CPyObject(PyLong_FromUnsignedLong(value), false) {}

CPyInt::CPyInt(const CPyObject& object) : CPyObject(OnlyIf(object, [](PyObject* o) { return !!PyLong_Check(o); })) {}

uint32_t CPyInt::AsUnsignedLong() const { return IsValid() ? PyLong_AsUnsignedLongMask(Get()) : 0; }

CPyBool::CPyBool(bool value) : CPyObject(PyBool_FromLong(value), false) {}

CPyBool::CPyBool(const CPyObject& object)
    : CPyObject(OnlyIf(object, [](PyObject* o) { return !!Py_IS_TYPE(o, &BoolType()); })) {}

bool CPyBool::AsBool() const { return Get() == True(); }

CPyFloat::CPyFloat(double value) : CPyObject(PyFloat_FromDouble(value), false) {}

CPyFloat::CPyFloat(const CPyObject& object)
    : CPyObject(OnlyIf(object, [](PyObject* o) { return !!PyObject_TypeCheck(o, &FloatType()); })) {}

double CPyFloat::AsDouble() const { return IsValid() ? PyFloat_AsDouble(Get()) : 0; }

CPyString::CPyString(const CStr& text) : CPyObject(PyUnicode_FromWideChar(text.GetString(), text.GetLength()), false) {}

CPyString::CPyString(const char* utf8) : CPyObject(PyUnicode_FromString(utf8), false) {}

CPyString::CPyString(const CPyObject& object)
    : CPyObject(OnlyIf(object, [](PyObject* o) { return !!PyUnicode_Check(o); })) {}

CStr CPyString::ToCStr() const { return Unescaped(CStr::FromUtf8(ToUtf8())); }

std::string CPyString::ToUtf8() const {
  const CPyObject bytes = Owned(IsValid() ? PyUnicode_AsEncodedString(Get(), "utf-8", "replace") : nullptr);
  return bytes.IsValid() ? std::string(PyBytes_AsString(bytes.Get()), PyBytes_Size(bytes.Get())) : std::string();
}

int CPyListOrTuple::GetSize() const { return IsValid() ? static_cast<int>(PySequence_Fast_GET_SIZE(Get())) : 0; }

CPyObject CPyListOrTuple::GetItem(int index) const {
  return {index >= 0 && index < GetSize() ? PySequence_Fast_GET_ITEM(Get(), index) : nullptr, true};
}

std::vector<CPyObject> CPyListOrTuple::GetItems() const {
  std::vector<CPyObject> items(GetSize());
  for (int i = 0; i < GetSize(); ++i) items[i] = GetItem(i);
  return items;
}

CPyList::CPyList(const std::vector<CPyObject>& items) : CPyListOrTuple(Owned(PyList_New(0))) {
  for (const CPyObject& item : items) Append(item);
}

CPyList::CPyList(const CPyObject& object) : CPyListOrTuple(AsList(object)) {}

void CPyList::Append(const CPyObject& item) const {
  if (IsValid() && item.IsValid()) PyList_Append(Get(), item.Get());
}

CPyTuple::CPyTuple(const std::vector<CPyObject>& items) : CPyListOrTuple(AsTuple(CPyList(items))) {}

CPyTuple::CPyTuple(const CPyObject& object) : CPyListOrTuple(AsTuple(object)) {}

CPyDict::CPyDict(const std::vector<std::pair<CPyObject, CPyObject>>& items) : CPyObject(PyDict_New(), false) {
  for (const auto& [key, value] : items) SetItem(key, value);
}

CPyDict::CPyDict(const CPyObject& object) : CPyObject(OnlyIf(object, [](PyObject* o) { return !!PyDict_Check(o); })) {}

void CPyDict::SetItem(const CPyObject& key, const CPyObject& value) const {
  if (IsValid() && key.IsValid() && value.IsValid()) PyDict_SetItem(Get(), key.Get(), value.Get());
}

CPyObject CPyDict::GetItem(const CPyObject& key) const {
  return {IsValid() && key.IsValid() ? PyDict_GetItem(Get(), key.Get()) : nullptr, true};
}

void CPyDict::DelItem(const CPyObject& key) const {
  if (Contains(key)) PyDict_DelItem(Get(), key.Get());
}

CPyModule::CPyModule(const char* name, const char* source) : CPyObject(MakeModule(name, source)) {}

CPyAttribute::CPyAttribute(const CPyObject& owner, const CStr& name)
    : CPyObject(owner.IsValid() ? PyObject_GetAttrString(owner.Get(), name.ToUtf8().c_str()) : nullptr, false),
      owner_(owner) {}

CPyObject CPyAttribute::Call(const std::vector<CPyObject>& arguments) const { return Call(arguments, CPyDict()); }

CPyObject CPyAttribute::Call(const std::vector<CPyObject>& arguments, const CPyDict& keywords) const {
  const CPyTuple tuple(arguments);
  if (!IsValid() || !tuple.IsValid() || !PyCallable_Check(Get())) return {};
  return Owned(PyObject_Call(Get(), tuple.Get(), keywords.Get()));
}

}  // namespace NPython
