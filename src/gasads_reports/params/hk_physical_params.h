#pragma once

#include "foundation/records/dynamic_table.h"

/// The physical constants of one solid or gas for the Horvath-Kawazoe pore sizes. A row with an empty name is free.
class CPhysParameter final : public CDataContainer {
 public:
  /// Empty name, the defaults.
  CPhysParameter() { CPhysParameter::SetDefaults(); }
  CPhysParameter(const CStr& name, double diameter, double zeroEnergyDistance, double density, double polarizability,
                 double susceptibility);

  /// Empty name, diameter 2 Å, zero-energy distance 1 Å, 1e14 per cm², polarizability 1e-24 cm³, magnetic
  /// susceptibility 1e-29 cm³.
  void SetDefaults() override;
  uint8_t GetVersion() const override { return 2; }
  /// Version 1 holds the name as 41 bytes of 8-bit text.
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  void SetName(const CStr& name) { name_ = name; }
  const CStr& GetName() const { return name_; }
  /// Without regard to case.
  bool IsNamed(const CStr& name) const;

  /// Å.
  double diameter = 0;
  /// The distance at which the interaction energy is 0, Å.
  double zeroEnergyDistance = 0;
  /// Atoms or molecules per cm².
  double density = 0;
  /// cm³.
  double polarizability = 0;
  /// Magnetic, cm³.
  double susceptibility = 0;

 private:
  CStr name_;
};

/// The rows that new parameter tables start from: the gases "N2", "Ar" and "CO2" and the solids
/// "Carbon-Graphite (Ross/Olivier)", "Carbon-Graphite (HK)", "Aluminophosphate", "Aluminosilicate", "Zeolite" and
/// "Other". An empty row for any other name.
const CPhysParameter& GetBuiltInPhysParameter(const CStr& name);
/// The gas row for a name that no table has: the "N2" values.
const CPhysParameter& GetDefaultAdsorptive();

/// The solids and gases that a Horvath-Kawazoe report knows, eight rows of each, with the solid in use and the name of
/// the gas in use.
class CHKPhysicalParams final : public CDataContainer {
 public:
  using Table = TDynamicTableDC<CPhysParameter, 8, 0>;

  /// Free rows and an empty name; the owner sets the defaults or reads a record.
  CHKPhysicalParams() = default;

  /// The built-in solids in rows 0 to 5 and gases in rows 0 to 2, the solid of row 2 and the gas "N2".
  void SetDefaults() override;
  uint8_t GetVersion() const override { return 3; }
  /// Version 1 keeps the default solids and their selection, and version 2 holds the gas's name as 8-bit text.
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  int GetAdsorbentCount() const { return adsorbents_.GetCount(); }
  int GetAdsorptiveCount() const { return adsorptives_.GetCount(); }
  /// A negative index gives the selected solid; one past the table the table's default row.
  const CPhysParameter& GetAdsorbent(int index) const;
  CPhysParameter& GetAdsorbent(int index);
  const CPhysParameter& GetAdsorptive(int index) const { return adsorptives_[index]; }
  CPhysParameter& GetAdsorptive(int index) { return adsorptives_[index]; }

  unsigned short GetSelectedAdsorbent() const { return selectedAdsorbent_; }
  /// An index from 0 to 7 selects that solid; any other changes nothing. Returns the number of rows.
  int SelectAdsorbent(int index);
  const CStr& GetAdsorptiveName() const { return adsorptiveName_; }
  void SetAdsorptiveName(const CStr& name) { adsorptiveName_ = name; }

  /// The first gas row with the name, without regard to case, or -1.
  int FindAdsorptive(const CStr& name) const;
  /// That row, or the "N2" values when there is none.
  const CPhysParameter& GetAdsorptiveByName(const CStr& name) const;
  /// Copies the row into the gas row of its name or, when there is none, into the first free row, and returns that
  /// row's index; -1, and nothing stored, when every row is taken by another gas.
  int StoreAdsorptive(const CPhysParameter& row);

  /// The interaction parameter of the selected solid with the named gas, in erg·cm⁴.
  double ComputeInteractionParameter(const CStr& adsorptiveName) const;

 private:
  Table adsorbents_;
  Table adsorptives_;
  unsigned short selectedAdsorbent_ = 2;
  CStr adsorptiveName_;
};
