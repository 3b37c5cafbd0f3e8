#pragma once

#include <memory>
#include <utility>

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

/// A pointer table that is a record: the 16-bit count, then for each slot a 16-bit flag, 1 for an empty slot and 0
/// for one that holds an object, followed by that object's own record.
///
/// Reading keeps the objects that stand in their slots already and lets each read its own record, so an owner that
/// keeps objects of derived classes builds them first; an empty slot that the stream fills gets `NewElement`. A table
/// that does not own its objects refuses to read.
template <class T>
class TDynamicPtrTable : public CDataContainer, public PtrTable<T> {
  using Table = PtrTable<T>;

 public:
  explicit TDynamicPtrTable(int count = 0, bool owning = true) : Table(owning) { Table::SetCount(count); }

  /// The object in a slot, null for an empty slot and outside the table.
  T* GetSlot(int index) const { return index >= 0 && index < this->GetCount() ? this->GetAt(index) : nullptr; }

  /// Puts `element` into a slot inside the table; an owning table deletes what stood there. A table that does not own
  /// its objects leaves the ownership of `element` with the caller.
  void SetSlot(int index, std::unique_ptr<T> element) {
    if (index < 0 || index >= this->GetCount()) return;
    const std::unique_ptr<T> old(this->IsOwning() ? this->GetAt(index) : nullptr);
    this->GetAt(index) = this->IsOwning() ? element.release() : element.get();
  }
  /// Takes `element` out of its slot without deleting it.
  std::unique_ptr<T> TakeSlot(int index) {
    if (index < 0 || index >= this->GetCount()) return nullptr;
    return std::unique_ptr<T>(std::exchange(this->GetAt(index), nullptr));
  }
  /// Appends an object at the end; false when the table is full.
  bool InsertAtCount(std::unique_ptr<T> element) {
    if (!this->Add(nullptr)) return false;
    SetSlot(this->GetCount() - 1, std::move(element));
    return true;
  }

  /// Resets every object, and keeps the slots.
  void SetDefaults() override {
    for (T* element : *this) {
      if (element) element->SetDefaults();
    }
  }

  bool ReadData(ByteReader& in) override {
    if (!this->IsOwning()) return in.Fail();
    const int count = static_cast<int>(in.Count16(sizeof(uint16_t)));
    if (!in.Good()) return false;
    if (count != this->GetCount()) Table::SetCount(count);
    for (int slot = 0; slot < count; ++slot) {
      const bool empty = in.Flag16();
      if (!in.Good()) return false;
      if (empty) {
        SetSlot(slot, nullptr);
        continue;
      }
      if (!GetSlot(slot)) SetSlot(slot, NewElement());
      if (!GetSlot(slot)->Read(in)) return in.Fail();
    }
    return in.Good();
  }

  bool WriteData(ByteWriter& out) const override {
    out.U16(static_cast<uint16_t>(this->GetCount()));
    for (const T* element : *this) {
      out.Flag16(element == nullptr);
      if (element && !element->Write(out)) return out.Fail();
    }
    return out.Good();
  }

 protected:
  /// The object for a slot that a stored table fills and that stands empty.
  virtual std::unique_ptr<T> NewElement() const { return std::make_unique<T>(); }
};
