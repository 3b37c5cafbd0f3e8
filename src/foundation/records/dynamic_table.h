#pragma once

#include <algorithm>
#include <vector>

#include "foundation/records/data_container.h"

/// A list of values with a default element that stands in for every missing one. A positive `N` fixes the count.
template <class T, int N = 0>
class TDynamicTableBase {
 public:
  /// The count is stored in 16 bits.
  static constexpr int kMaxCount = 65535;

  TDynamicTableBase() : elements_(N, default_) {}
  TDynamicTableBase(std::initializer_list<T> elements) requires(N == 0) : elements_(elements) {}
  TDynamicTableBase(const TDynamicTableBase&) = default;
  TDynamicTableBase& operator=(const TDynamicTableBase&) = default;
  virtual ~TDynamicTableBase() = default;

  int GetCount() const { return static_cast<int>(elements_.size()); }
  bool IsEmpty() const { return elements_.empty(); }

  /// Outside the table this is the default element itself, so writing through it changes the default.
  T& GetAt(int index) { return Has(index) ? elements_[index] : default_; }
  const T& GetAt(int index) const { return Has(index) ? elements_[index] : default_; }
  T& operator[](int index) { return GetAt(index); }
  const T& operator[](int index) const { return GetAt(index); }

  T& GetDefault() { return default_; }
  const T& GetDefault() const { return default_; }
  void SetDefault(const T& element) { default_ = element; }

  auto begin() { return elements_.begin(); }
  auto end() { return elements_.end(); }
  auto begin() const { return elements_.begin(); }
  auto end() const { return elements_.end(); }

  /// Refused past the end, and when the table is full or of fixed size.
  bool InsertAt(const T& element, int index) {
    if (N > 0 || index < 0 || index > GetCount() || GetCount() == kMaxCount) return false;
    elements_.insert(elements_.begin() + index, element);
    return true;
  }
  bool Add(const T& element) { return InsertAt(element, GetCount()); }

  /// Copies the elements but, unlike assignment, not the default element.
  virtual TDynamicTableBase& Assign(const TDynamicTableBase& other) {
    elements_ = other.elements_;
    return *this;
  }

  virtual bool RemoveAt(int index) {
    if (N > 0 || !Has(index)) return false;
    elements_.erase(elements_.begin() + index);
    return true;
  }

  virtual void RemoveAll() {
    if (N == 0) elements_.clear();
  }

  /// New elements are copies of the default. Returns the count reached.
  virtual int SetCount(int count) {
    if (N == 0) elements_.resize(std::clamp(count, 0, kMaxCount), default_);
    return GetCount();
  }

 private:
  bool Has(int index) const { return index >= 0 && index < GetCount(); }

  T default_{};
  std::vector<T> elements_;
};

/// A table that is a record: the 16-bit count, the default element, then the elements, each as a field of the byte
/// streams. Elements that are no such field can be kept in memory only.
template <class T, int N = 0>
class TDynamicTable : public CDataContainer, public TDynamicTableBase<T, N> {
 public:
  /// Keeps the count.
  void SetDefaults() override { std::fill(this->begin(), this->end(), this->GetDefault()); }

  bool ReadData(ByteReader& in) override {
    if constexpr (kStreamable) {
      const int count = static_cast<int>(in.Count16(1));
      return in.Read(this->GetDefault()) && ReadElements(in, count);
    }
    return in.Fail();
  }

  bool WriteData(ByteWriter& out) const override {
    out.U16(this->GetCount());
    return WriteElements(out);
  }

 protected:
  bool ReadElements(ByteReader& in, int count) {
    // The rest of a longer table would be taken for the fields that follow.
    if (this->SetCount(count) < count) return in.Fail();
    for (int i = 0; i < count && in.Good(); ++i) in.Read(this->GetAt(i));
    return in.Good();
  }

  bool WriteElements(ByteWriter& out) const {
    if constexpr (kStreamable) {
      out.Write(this->GetDefault());
      for (const T& element : *this) out.Write(element);
      return out.Good();
    }
    return out.Fail();
  }

 private:
  static constexpr bool kStreamable = StreamScalar<T> || requires(T & element, ByteReader& in) { element.Read(in); };
};

/// A table of records, stored with a reserved word after the count.
template <class T, int N = 0, int Growable = N == 0>
class TDynamicTableDC : public TDynamicTable<T, N> {
 public:
  TDynamicTableDC() { TDynamicTableDC::SetDefaults(); }

  void SetDefaults() override {
    for (T& element : *this) element.SetDefaults();
  }

  bool ReadData(ByteReader& in) override {
    const int count = static_cast<int>(in.Count16(1));
    in.Skip(kReservedBytes);
    this->GetDefault().Read(in);
    return in.Good() && this->ReadElements(in, count);
  }

  bool WriteData(ByteWriter& out) const override {
    out.U16(this->GetCount());
    out.Zeros(kReservedBytes);
    return this->WriteElements(out);
  }

 private:
  static constexpr size_t kReservedBytes = 2;
};
