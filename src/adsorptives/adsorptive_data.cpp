#include "adsorptives/adsorptive_data.h"

#include <algorithm>
#include <cerrno>

#include "adsorptives/adsorptive_files.h"
#include "adsorptives/compressibility_data.h"
#include "adsorptives/string_probe.h"
#include "foundation/msg_box.h"
#include "foundation/storage/file_error.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/subset_file.h"
#include "numerics/standard_conditions.h"

namespace {

constexpr wchar_t kFormatVersion[] = L"V01.00";
constexpr wchar_t kDocumentTag[] = L"AdsProp";

constexpr double kRaisedManifoldPressure = 1050;
/// How near to condensation the manifold may be filled.
constexpr double kLargestSaturation = 0.975;

/// The widths of the texts in versions before 8.
constexpr size_t kFirstNameWidth = 40;
constexpr size_t kNameWidth = 41;
constexpr size_t kFirstFormulaWidth = 4;
constexpr size_t kFormulaWidth = 6;

/// Version 6 was written with both widths of the formula. The wider one is right when it leads to the name of the
/// property file.
bool HasWideFormula(ByteReader in) {
  constexpr size_t kBytesBeforePsatTable = 50;
  in.Skip(kBytesBeforePsatTable);
  return CPSatTable().Read(in) && IsStringNext(in);
}

}  // namespace

CGasAdsAdsorptiveData::CGasAdsAdsorptiveData(CFileManager* manager, const CFileSpec& path, EAccessMode mode,
                                             SubsetType kind, const CStr& defaultFormula)
    : CCoordSubset(manager, path, mode), kind_(kind) {
  CGasAdsAdsorptiveData::SetDefaults();
  LoadOrTakeDefault(defaultFormula);
}

CGasAdsAdsorptiveData::CGasAdsAdsorptiveData(CCoordSubset* parent, SubsetType kind, const CStr& defaultFormula)
    : CCoordSubset(parent), kind_(kind) {
  LoadOrTakeDefault(defaultFormula);
}

CGasAdsAdsorptiveData::CGasAdsAdsorptiveData(CFileManager* manager, const CFileSpec& path)
    : CCoordSubset(manager, path, EAccessMode::Read) {
  Register();
}

std::unique_ptr<CGasAdsAdsorptiveData> CGasAdsAdsorptiveData::Open(CFileManager* manager, const CFileSpec& path,
                                                                   bool report) {
  std::unique_ptr<CGasAdsAdsorptiveData> adsorptive(new CGasAdsAdsorptiveData(manager, path));
  CSubsetFile* file = adsorptive->GetSubsetFile();
  // Without this test the default sample's gas would stand in for a missing one.
  const bool listed = file && file->HasSubset(subset_type::Adsorptive);
  if (listed && adsorptive->ReadFromFile(file)) return adsorptive;
  // The file layer reports a damaged entry itself.
  if (report && !listed) {
    const int error = !file ? adsorptive->GetManagerState() : file->IsOnDisk() ? file_error::SubsetMissing : ENOENT;
    CMsgBox::SystemError(error, path);
  }
  return nullptr;
}

void CGasAdsAdsorptiveData::LoadOrTakeDefault(const CStr& defaultFormula) {
  Load();
  if (IsLoaded() && Name != kNoSelection) ReadSeparateProperties(GetSubsetFile());
  if (Name != kNoSelection || defaultFormula.IsEmpty()) return;
  const CFileSpec path = FindAdsorptiveFile(defaultFormula);
  if (path.IsEmpty() || path == GetFileSpec()) return;
  if (const auto standard = Open(GetAdsorptiveFileManager(), path, false)) {
    AssignValues(*standard);
    ApplyFeatureLimits();
  }
}

bool CGasAdsAdsorptiveData::AssignFromFile(const CFileSpec& path) {
  const auto source = Open(GetFileManager() ? GetFileManager() : GetAdsorptiveFileManager(), path);
  if (!source) return false;
  AssignValues(*source);
  ApplyFeatureLimits();
  return true;
}

void CGasAdsAdsorptiveData::ApplyFeatureLimits() {
  const bool fromPort = HasFeature(EFeature::DosingFromSamplePort);
  if ((DosingMode == EDosingMode::PsatTube && !fromPort && !HasFeature(EFeature::DosingFromPsatTube)) ||
      (DosingMode == EDosingMode::SamplePort && !fromPort)) {
    DosingMode = EDosingMode::Normal;
  }
  if (!HasFeature(EFeature::FixedCompressibilityFactors)) {
    CompressibilityCorrection = ECompressibilityCorrection::PropertyData;
  }
  if (!HasFeature(EFeature::VaporDosingOption)) DosingOption3 = false;
}

DManifoldPress CGasAdsAdsorptiveData::GetMaxManifoldPressure(double temperature) const {
  const CAdsorptiveProperties& record = Properties.Record;
  double saturation = 0;
  if (CompressibilityCorrection == ECompressibilityCorrection::PropertyData &&
      (record.GetSaturationPressure(temperature, false, saturation) ||
       record.GetSaturationPressure(temperature, true, saturation))) {
    return DManifoldPress(std::min(MaxManifoldPressure.GetValue(), kLargestSaturation * saturation));
  }
  return MaxManifoldPressure;
}

double CGasAdsAdsorptiveData::GetDensityConversionFactor(double temperature,
                                                         const CCompressibilityDataContainer& properties) const {
  if (!HasFeature(EFeature::PropertiesFromRecord)) return DensityConversionFactor;
  return std::max(properties.GetLiquidMolarVolume(temperature) / kStandardMolarVolume, 0.0);
}

bool CGasAdsAdsorptiveData::IsDosingOptionOn() const {
  if (DosingMode == EDosingMode::PsatTube || DosingMode == EDosingMode::SamplePort) return DosingOption1;
  return DosingMode != EDosingMode::Vapor;
}

EAnswer CGasAdsAdsorptiveData::MatchRequest(const CSubsetKey& key, CBaseRequest& request) {
  auto* data = dynamic_cast<CDataRequest*>(&request);
  if (!data || request.GetKind() != ERequestKind::Union || key != GetOwnKey()) {
    return CCoordSubset::MatchRequest(key, request);
  }
  data->GetStream().Str(Formula);
  return EAnswer::Accepted;
}

bool CGasAdsAdsorptiveData::ReadFromFile(CSubsetFile* file) {
  return CCoordSubset::ReadFromFile(file) && ReadSeparateProperties(file);
}

/// Versions 5 to 8 kept the property record in subsets of its own.
bool CGasAdsAdsorptiveData::ReadSeparateProperties(CSubsetFile* file) {
  if (StoredVersion() < 5 || StoredVersion() > 8) return true;
  return CCompressibilityData(this, Properties, subset_type::LegacyPropertyData).ReadFromFile(file);
}

bool CGasAdsAdsorptiveData::WriteToFile(CSubsetFile* file) {
  if (!CCoordSubset::WriteToFile(file)) return false;
  if (!IsRoot()) return true;
  SetKindAttributes(*file);
  file->SetAttribute(attribute::Creator, GetFileManager()->GetCreatorName(GetTypeId()));
  file->SetAttribute(attribute::Description, Name);
  file->SetAttribute(attribute::ShortName, Formula);
  return file->WriteAttributes();
}

void CGasAdsAdsorptiveData::SetKindAttributes(CSubsetFile& file) const {
  if (file.GetAttribute(attribute::Creator).IsEmpty()) {
    file.SetAttribute(attribute::Creator, GetFileManager()->GetCreatorName(GetTypeId()));
  }
  file.SetAttribute(attribute::FormatVersion, kFormatVersion);
  file.SetAttribute(attribute::DocumentTag, kDocumentTag);
}

void CGasAdsAdsorptiveData::SetDefaults() {
  AssignValues({.Properties = Properties});
  if (HasFeature(EFeature::PortVolume)) MaxManifoldPressure.SetValue(kRaisedManifoldPressure);
  if (HasFeature(EFeature::FixedCompressibilityFactors)) {
    CompressibilityCorrection = ECompressibilityCorrection::FixedFactors;
  }
  if (IsRoot() && GetSubsetFile()) SetKindAttributes(*GetSubsetFile());
}

double CGasAdsAdsorptiveData::GetKnownMolecularWeight() const {
  constexpr int kFirstWithWeight = 11;
  const int version = StoredVersion();
  if (version == 0 || version >= kFirstWithWeight) return MolecularWeight.GetValue();
  return Properties.Record.Constants().molecularWeight;
}

bool CGasAdsAdsorptiveData::ReadData(ByteReader& in) {
  const int version = StoredVersion();
  ReadNames(in);
  ReadDosingMode(in);
  in.Read(MaxManifoldPressure);
  OptionFlag = version >= 4 && in.Flag16();
  in.Read(NonIdealityFactor, DensityConversionFactor, MolecularDiameter, CrossSectionalArea);
  if (version >= 11) in.Read(MolecularWeight);
  if (version >= 13) in.Read(MassFlowConstant);
  in.Read(PsatTable);
  PropertyDataName = version >= 5 ? in.Str() : CStr();
  ReadCorrection(in);

  MassSpecList.RemoveAll();
  MixturePercents.Release();
  if (version >= 7) in.Read(MassSpecList, MixturePercents);
  MixturePercents.Resize(kMaxMixtureComponents);

  Properties.SetDefaults();
  if (version >= 9) in.Read(Properties);
  // Versions 10 and 11 were parallel developments, which version 12 joined.
  if (version == 10 || version >= 12) {
    in.Read(AsFlag16(DosingOption1), AsFlag16(DosingOption2), AsFlag16(DosingOption3), VaporTemperature);
  }
  ApplyFeatureLimits();
  return in.Good();
}

void CGasAdsAdsorptiveData::ReadNames(ByteReader& in) {
  const int version = StoredVersion();
  if (version >= 8) {
    in.Read(Name, Formula);
    return;
  }
  Name = in.FixedNarrow(version < 2 ? kFirstNameWidth : kNameWidth);
  Formula = in.FixedNarrow(version == 7 || (version == 6 && HasWideFormula(in)) ? kFormulaWidth : kFirstFormulaWidth);
}

void CGasAdsAdsorptiveData::ReadDosingMode(ByteReader& in) {
  std::uint16_t mode = in.U16();
  if (StoredVersion() < 3) mode = mode != 0;
  // Version 10 put the sample port between the older modes.
  if (StoredVersion() < 10 && EDosingMode{mode} >= EDosingMode::SamplePort) ++mode;
  DosingMode = EDosingMode{mode};
}

void CGasAdsAdsorptiveData::ReadCorrection(ByteReader& in) {
  CompressibilityCorrection = ECompressibilityCorrection::FixedFactors;
  if (StoredVersion() < 6) return;
  // Some version 7 records lack the field. Where it is present, the gas list's version byte follows, which is never 0.
  ByteReader ahead = in;
  ahead.U16();
  if (StoredVersion() != 7 || ahead.Peek() != 0) in.Read(CompressibilityCorrection);
}

bool CGasAdsAdsorptiveData::WriteData(ByteWriter& out) const {
  return out.Write(Name, Formula, DosingMode, MaxManifoldPressure, AsFlag16(OptionFlag), NonIdealityFactor,
                   DensityConversionFactor, MolecularDiameter, CrossSectionalArea, MolecularWeight, MassFlowConstant,
                   PsatTable, PropertyDataName, CompressibilityCorrection, MassSpecList, MixturePercents, Properties,
                   AsFlag16(DosingOption1), AsFlag16(DosingOption2), AsFlag16(DosingOption3), VaporTemperature);
}

std::unique_ptr<CCoordSubset> CreateAdsorptiveData(CFileManager* manager, const CFileSpec& path, EAccessMode mode) {
  return std::make_unique<CGasAdsAdsorptiveData>(manager, path, mode);
}
