#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/str.h"

struct _object;  // NOLINT(bugprone-reserved-identifier): Python's own name for PyObject.

/// Values of the interpreter, with their reference counts looked after; for its thread only. A typed wrapper that is
/// made from an object of another type is empty, and so is the result of whatever fails; an empty one gives zeros.
namespace NPython {

class CPyObject {
 public:
  CPyObject() = default;
  /// Takes over a new reference, or adds one to a borrowed one.
  CPyObject(_object* object, bool borrowed);
  CPyObject(const CPyObject& other) : CPyObject(other.object_, true) {}
  CPyObject& operator=(CPyObject other) {
    std::swap(object_, other.object_);
    return *this;
  }
  ~CPyObject();

  bool IsValid() const { return object_ != nullptr; }
  _object* Get() const { return object_; }

 private:
  _object* object_ = nullptr;
};

class CPyInt : public CPyObject {
 public:
  explicit CPyInt(int32_t value);
  explicit CPyInt(uint32_t value);
  /// A bool is an integer too.
  explicit CPyInt(const CPyObject& object);

  int32_t AsLong() const { return static_cast<int32_t>(AsUnsignedLong()); }
  /// The low 32 bits.
  uint32_t AsUnsignedLong() const;
};

class CPyBool : public CPyObject {
 public:
  explicit CPyBool(bool value);
  explicit CPyBool(const CPyObject& object);

  bool AsBool() const;
};

class CPyFloat : public CPyObject {
 public:
  explicit CPyFloat(double value);
  explicit CPyFloat(const CPyObject& object);

  double AsDouble() const;
};

class CPyString : public CPyObject {
 public:
  explicit CPyString(const CStr& text);
  explicit CPyString(const char* utf8);
  explicit CPyString(const CPyObject& object);

  /// Backslash escapes in the text become the characters that they stand for.
  CStr ToCStr() const;
  std::string ToUtf8() const;
};

class CPyListOrTuple : public CPyObject {
 public:
  int GetSize() const;
  CPyObject GetItem(int index) const;
  std::vector<CPyObject> GetItems() const;

 protected:
  explicit CPyListOrTuple(const CPyObject& sequence) : CPyObject(sequence) {}
};

class CPyList : public CPyListOrTuple {
 public:
  explicit CPyList(const std::vector<CPyObject>& items = {});
  /// Holds a list, and copies a tuple.
  explicit CPyList(const CPyObject& object);

  void Append(const CPyObject& item) const;
};

class CPyTuple : public CPyListOrTuple {
 public:
  explicit CPyTuple(const std::vector<CPyObject>& items = {});
  /// Holds a tuple, and copies a list.
  explicit CPyTuple(const CPyObject& object);
};

class CPyDict : public CPyObject {
 public:
  explicit CPyDict(const std::vector<std::pair<CPyObject, CPyObject>>& items = {});
  explicit CPyDict(const CPyObject& object);

  /// Stores nothing under a key that cannot be hashed.
  void SetItem(const CPyObject& key, const CPyObject& value) const;
  void SetItem(const char* key, const CPyObject& value) const { SetItem(CPyString(key), value); }
  CPyObject GetItem(const CPyObject& key) const;
  CPyObject GetItem(const char* key) const { return GetItem(CPyString(key)); }
  bool Contains(const CPyObject& key) const { return GetItem(key).IsValid(); }
  void DelItem(const CPyObject& key) const;
};

class CPyModule : public CPyObject {
 public:
  /// Runs `source` as a new module, in place of any earlier one of that name. An error stays pending.
  CPyModule(const char* name, const char* source);
};

class CPyAttribute : public CPyObject {
 public:
  CPyAttribute(const CPyObject& owner, const CStr& name);

  /// Empty when the call raises or the attribute cannot be called.
  CPyObject Call(const std::vector<CPyObject>& arguments = {}) const;
  CPyObject Call(const std::vector<CPyObject>& arguments, const CPyDict& keywords) const;

 private:
  CPyObject owner_;
};

}  // namespace NPython
