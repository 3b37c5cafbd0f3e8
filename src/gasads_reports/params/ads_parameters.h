#pragma once

#include <array>

#include "foundation/records/data_container.h"

/// A gas and two numbers that a pore-size report keeps for it: for BJH and Dollimore-Heal the adsorbate property factor
/// in ångström and an unused 0, for Dubinin the gas's coefficient. A record with no name and both numbers 0 is free.
class AdsData final : public CBaseDataContainer {
 public:
  /// The free record, which lookups that find nothing answer.
  static const AdsData Empty;

  AdsData() = default;
  AdsData(const CStr& name, double value1, double value2) : name_(name), values_{value1, value2} {}

  AdsData& Set(const CStr& name, double value1, double value2);
  void SetName(const CStr& name) { name_ = name; }
  const CStr& GetName() const { return name_; }
  /// Whether the names are equal without regard to case.
  bool HasName(const CStr& name) const;
  /// Names without regard to case, numbers exactly.
  bool operator==(const AdsData& other) const;
  bool IsFree() const { return *this == Empty; }

  /// 0 is the first number and 1 the second; any other index gives 0.
  double GetValue(unsigned short index) const;
  /// The number that fields bind to: an even index the first, an odd one the second.
  double& Value(unsigned short index) { return values_[index % 2]; }

  void SetDefaults() override { *this = AdsData(); }
  /// Also reads the older form, which begins with 8 bytes of 8-bit name instead of the marker byte 0xE0.
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  CStr name_;
  std::array<double, 2> values_{};
};

/// The eight gas records of a pore-size report, free ones among them. They are stored with the report.
class AdsParameters final : public CDataContainer {
 public:
  static constexpr unsigned short kCount = 8;
  /// What `IndexOf` answers for a name that no record has.
  static constexpr unsigned short kNotFound = 9;

  unsigned short GetCount() const { return kCount; }
  /// The index must be below 8.
  AdsData& GetAt(unsigned short index) { return records_[index]; }
  const AdsData& GetAt(unsigned short index) const { return records_[index]; }

  /// The first record with the name, without regard to case; `AdsData::Empty` when there is none.
  const AdsData& Find(const CStr& name) const;
  unsigned short IndexOf(const CStr& name) const;
  /// Writes the record with the name or, when there is none, the first free one. With all eight taken by other gases
  /// nothing changes and the answer is `AdsData::Empty`; otherwise it is the record written.
  const AdsData& Set(const CStr& name, double value1, double value2);
  const AdsData& Set(const AdsData& record) { return Set(record.GetName(), record.GetValue(0), record.GetValue(1)); }
  /// Frees the first record with the name.
  void Remove(const CStr& name);

  /// Frees all eight; the owning report then adds its gases.
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  std::array<AdsData, kCount> records_;
};
