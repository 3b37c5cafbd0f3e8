#pragma once

#include "adsorptives/mass_spec_list.h"
#include "foundation/storage/coord_subset.h"

/// The program's catalogue of the gases that a mass spectrometer can identify. It is kept in "MS-GAS.DAT", which is
/// filled from the text file "MS-GAS.DEF" beside it for as long as it holds no gases.
///
/// That file gives a gas in two lines of tab-separated fields: its name and ten mass-to-charge ratios, then the ten
/// abundances. Lines that begin with "#" are comments. Loading ends at the first line that is neither.
class CMassSpecTable final : public CCoordSubset {
 public:
  /// Loads the table on first use, and tries again on every later one that finds it empty.
  static CMassSpecTable& GetInstance();

  const CMassSpecList& GetGases() const { return gases_; }
  int GetCount() const { return gases_.GetCount(); }
  const SMassSpecGas& GetAt(int index) const { return gases_.GetAt(index); }
  int IndexOf(const SMassSpecGas& gas) const { return gases_.IndexOf(gas); }
  const SMassSpecGas& FindByName(const SMassSpecGas& gas) const { return gases_.FindByName(gas); }
  bool Add(const SMassSpecGas& gas) { return gases_.AddOrUpdate(gas); }
  bool Remove(const SMassSpecGas& gas) { return gases_.Remove(gas); }

  SubsetType GetTypeId() const override;
  /// Loads the definitions file.
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override { return in.Read(gases_); }
  bool WriteData(ByteWriter& out) const override { return out.Write(gases_); }

 private:
  CMassSpecTable() = default;
  explicit CMassSpecTable(CFileManager* manager);

  CMassSpecList gases_;
};

/// Adds to `target` the catalogue's entry for each gas of `source` that the catalogue has peaks for and `target` lacks.
void MergeMassSpecGases(const CMassSpecList& source, CMassSpecList& target);
