#include "adsorptives/compressibility_data.h"

#include "adsorptives/string_probe.h"
#include "foundation/storage/subset_file.h"

namespace {

constexpr int kSegmentCount = 9;
/// The first files had only these.
constexpr int kRequiredSegments = 4;
/// Owners before this version did not always write their segments.
constexpr int kFirstOwnerVersionWithSegments = 7;
/// No property file can give a larger table.
constexpr std::int64_t kMaxCells = 144'000;

}  // namespace

/// A run of the table's rows. The first segment also gives the table's size, which must be that of the axes.
class CCompressibilityData::CCompressibilitySegment final : public CCoordSubset {
 public:
  CCompressibilitySegment(CCompressibilityData& owner, int index, CDoubleMatrix& table)
      : CCoordSubset(&owner), type_(owner.GetTypeId() + index + 1), isFirst_(index == 0), table_(table) {
    Register();
  }

  SubsetType GetTypeId() const override { return type_; }
  void SetDefaults() override {}
  bool WriteData(ByteWriter&) const override { return false; }

  bool ReadData(ByteReader& in) override {
    if (isFirst_ && (in.U16() != table_.GetRowCount() || in.U16() != table_.GetColumnCount())) return in.Fail();
    const int share = in.U16();
    const int firstRow = in.U16();
    if (firstRow + share > table_.GetRowCount()) return in.Fail();
    for (int row = firstRow; row < firstRow + share; ++row) {
      CDoubleArray values;
      if (!in.Read(values) || values.GetCount() != table_.GetColumnCount()) return in.Fail();
      table_.GetRow(row) = std::move(values);
    }
    return in.Good();
  }

 private:
  SubsetType type_;
  bool isFirst_;
  CDoubleMatrix& table_;
};

CCompressibilityData::CCompressibilityData(CCoordSubset* parent, CCompressibilityDataContainer& container,
                                           SubsetType baseType)
    : CCoordSubset(parent), container_(container), baseType_(baseType) {
  Register();
}

bool CCompressibilityData::ReadFromFile(CSubsetFile* file) {
  if (!CCoordSubset::ReadFromFile(file)) return false;

  CAdsorptiveProperties& record = container_.Record;
  CDoubleMatrix table = record.GetTable();
  const bool segmentsOptional = GetParent()->StoredVersion() < kFirstOwnerVersionWithSegments;
  for (int index = 0; index < kSegmentCount; ++index) {
    CCompressibilitySegment segment(*this, index, table);
    if (index >= kRequiredSegments && !file->HasSubset(segment.GetTypeId())) continue;
    if (!segment.ReadFromFile(file) && !segmentsOptional) {
      SetDefaults();
      return false;
    }
  }
  return record.SetTable(record.GetPressures(), record.GetTemperatures(), table);
}

bool CCompressibilityData::ReadData(ByteReader& in) {
  // Some records marked 2 have the layout of version 3, without the leading text.
  const bool mislabelled = StoredVersion() == 2 && !IsStringNext(in);
  const int version = mislabelled ? 3 : StoredVersion();
  if (version >= 2 && !mislabelled) in.Str();

  CDoubleArray pressures, temperatures;
  in.Read(pressures, temperatures);
  if (std::int64_t{pressures.GetCount()} * temperatures.GetCount() > kMaxCells) return in.Fail();
  CAdsorptiveProperties record;
  record.SetTable(pressures, temperatures, CDoubleMatrix(pressures.GetCount(), temperatures.GetCount()));
  if (version >= 3) {
    using enum CAdsorptiveProperties::ECurve;
    for (const auto curve : {SaturationPressure, Gamma, LiquidMolarVolume}) {
      if (CDoubleArray values; !in.Read(values) || !record.SetCurve(curve, values)) return in.Fail();
    }
  }
  container_.SetRecord(record);
  container_.Verified = version == 4 ? in.Flag8() : version > 4 && in.U16() == 1;
  return in.Good();
}
