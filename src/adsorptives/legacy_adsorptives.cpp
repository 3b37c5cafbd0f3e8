#include "adsorptives/legacy_adsorptives.h"

#include "adsorptives/adsorptive_files.h"
#include "foundation/format.h"
#include "texts/adsorptives.h"

namespace {

constexpr std::wstring_view kOtherGas = L"OTH";
constexpr std::wstring_view kGasCodes[] = {L"N2", kOtherGas, L"Ar", L"O2", L"Kr"};
constexpr std::wstring_view kGasCodesWithDiameter[] = {kOtherGas, L"Ar", L"CO2", L"N2"};

constexpr size_t kRecordFactorsOffset = 8336;
/// The old record gives the non-ideality in percent per atmosphere.
constexpr double kRecordNonIdealityScale = 76000;

enum class ECase { Counts, Ignored };

CStr FormulaOf(std::span<const std::wstring_view> codes, int code) {
  return code >= 0 && code < std::ssize(codes) ? CStr(codes[code]) : CStr();
}

void SetUnknown(CGasAdsAdsorptiveData& adsorptive) {
  adsorptive.SetDefaults();
  adsorptive.Name = L"Unknown";
  adsorptive.Formula = L"??";
}

void LookUp(CGasAdsAdsorptiveData& adsorptive, std::vector<CStr>& messages, const CStr& formula, ECase letterCase) {
  for (const auto& known : LoadAdsorptiveLibrary()) {
    if (letterCase == ECase::Counts ? known->Formula != formula : !known->Formula.EqualsNoCase(formula)) continue;
    adsorptive.AssignValues(*known);
    return;
  }
  SetUnknown(adsorptive);
  messages.push_back(LoadFormat(text::ImportedGasHasNoFile) % formula);
}

void SetFromCode(CGasAdsAdsorptiveData& adsorptive, std::vector<CStr>& messages, const CStr& formula,
                 ECase letterCase) {
  if (formula.Str() != kOtherGas) return LookUp(adsorptive, messages, formula, letterCase);
  SetUnknown(adsorptive);
  messages.push_back(text::ImportedGasNotNamed);
}

}  // namespace

std::vector<std::unique_ptr<CGasAdsAdsorptiveData>> LoadAdsorptiveLibrary() {
  std::vector<std::unique_ptr<CGasAdsAdsorptiveData>> library;
  for (const SAdsorptiveFile& file : ListAdsorptiveFiles()) {
    if (auto adsorptive = CGasAdsAdsorptiveData::Open(GetAdsorptiveFileManager(), file.path, false)) {
      library.push_back(std::move(adsorptive));
    }
  }
  return library;
}

void SetFromLegacyGasCode(CGasAdsAdsorptiveData& adsorptive, std::vector<CStr>& messages, int code) {
  SetFromCode(adsorptive, messages, FormulaOf(kGasCodes, code), ECase::Counts);
}

void SetFromLegacyGasCodeAndDiameter(CGasAdsAdsorptiveData& adsorptive, std::vector<CStr>& messages, int code,
                                     double diameter) {
  SetFromCode(adsorptive, messages, FormulaOf(kGasCodesWithDiameter, code), ECase::Ignored);
  adsorptive.MolecularDiameter = diameter;
}

void SetFromFormula(CGasAdsAdsorptiveData& adsorptive, std::vector<CStr>& messages, const CStr& formula) {
  LookUp(adsorptive, messages, formula, ECase::Ignored);
}

bool SetFromLegacyRecord(CGasAdsAdsorptiveData& adsorptive, ByteSpan record) {
  adsorptive.SetDefaults();
  ByteReader in(record);
  float area = 0, densityFactor = 0, nonIdeality = 0;
  if (!in.Read(Padding{kRecordFactorsOffset}, area, densityFactor, nonIdeality)) return false;
  adsorptive.CrossSectionalArea = area;
  adsorptive.DensityConversionFactor = densityFactor;
  adsorptive.NonIdealityFactor = nonIdeality / kRecordNonIdealityScale;
  return true;
}
