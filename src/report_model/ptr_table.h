#pragma once

#include <memory>

#include "foundation/records/dynamic_table.h"

/// A table of pointers that either owns its objects or only borrows them. Outside the table `GetAt` answers null.
template <class T>
class PtrTable : public TDynamicTableBase<T*> {
  using Base = TDynamicTableBase<T*>;

 public:
  explicit PtrTable(bool owning = false) : owning_(owning) {}
  PtrTable(const PtrTable&) = delete;
  PtrTable& operator=(const PtrTable&) = delete;
  ~PtrTable() override { PtrTable::RemoveAll(); }

  /// An owning table deletes the objects that are removed from it, and the rest when it dies.
  bool IsOwning() const { return owning_; }
  void SetOwning(bool owning) { owning_ = owning; }

  /// Appends an object to a table that owns from now on.
  T* Adopt(std::unique_ptr<T> element) {
    owning_ = true;
    return this->Add(element.get()) ? element.release() : nullptr;
  }

  /// Does nothing: two tables cannot both own the objects.
  Base& Assign(const Base&) override { return *this; }

  bool RemoveAt(int index) override {
    const std::unique_ptr<T> owned(owning_ ? this->GetAt(index) : nullptr);
    return Base::RemoveAt(index);
  }

  void RemoveAll() override { SetCount(0); }

  int SetCount(int count) override {
    while (this->GetCount() > std::max(count, 0)) PtrTable::RemoveAt(this->GetCount() - 1);
    return Base::SetCount(count);
  }

 private:
  bool owning_;
};
