#include "gasads_reports/header_builder.h"

#include "foundation/format.h"
#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_types.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/items/report_header_data.h"
#include "report_model/report_hooks.h"
#include "report_model/report_options_base.h"
#include "report_model/report_options_table.h"
#include "samples/degas/degas_cond.h"
#include "samples/sample_log.h"
#include "samples/sample_status.h"
#include "texts/adsorptives.h"
#include "texts/chem_reports.h"
#include "texts/degas_conditions.h"
#include "texts/degas_units.h"
#include "texts/gas_collected_data.h"
#include "texts/gas_isotherm.h"
#include "texts/gas_reports.h"
#include "texts/report_model.h"
#include "texts/units.h"
#include "units/value_types/adsorption_values.h"
#include "units/value_types/sample_values.h"

namespace {

constexpr int kLongestPath = 54;
/// The file's stored attributes that name the instrument.
constexpr AttributeId kInstrumentAttribute = 8;
constexpr AttributeId kCreatorAttribute = 0;

CStr Quantity(const TFormattedNumeric<double>& value) { return value.GetValueText(); }

/// A sample's information carries a degas flag, which files from other programs set. This program's degas unit ends
/// each degas with a line in the sample's log, which outlasts the status "Degassed" that the analysis replaces and
/// which tells a degas that did not complete, though the status then says "Degassed" as well.
bool WasDegassed(const CGasAdsSample& sample) {
  if (sample.GetSampleInfo().AuxWord != 0) return true;
  if (const CSampleLog* log = sample.GetSampleLog()) {
    const CStr completed(text::PortDegasCompleted);
    const CStr notCompleted(text::PortDegasNotCompleted);
    for (int entry = log->GetEntryCount() - 1; entry >= 0; --entry) {
      const CStr& line = log->GetEntry(entry).text;
      if (line == completed || line == notCompleted) return line == completed;
    }
  }
  return sample.GetTypeWord() == sample_status::Degassed;
}

}  // namespace

void CGasAdsHeaderBuilder::SetSample(const CGasAdsSample* sample, const SReportHeaderOptions* options,
                                     const SReportCorrections& corrections) {
  sample_ = sample;
  options_ = options;
  corrections_ = corrections;
}

CStr CGasAdsHeaderBuilder::StripVersionWord(const CStr& text) {
  static const CStr kWord = L"Version ";
  const int at = text.Find(kWord);
  if (at < 0) return text;
  CStr stripped = text.Left(at);
  stripped += text.From(at + kWord.GetLength());
  return stripped;
}

CStr CGasAdsHeaderBuilder::GetInstrumentText(const CGasAdsSample& sample) {
  CStr text = sample.GetGasCollectedData().GetExtraText();
  if (const CSubsetFile* file = sample.GetSubsetFile(); text.IsEmpty() && file) {
    text = file->GetAttribute(kInstrumentAttribute);
    if (text.IsEmpty()) text = file->GetAttribute(kCreatorAttribute);
  }
  return text;
}

CStr CGasAdsHeaderBuilder::ModelText(char kindLetter) {
  switch (kindLetter) {
    case 'L':
      return L"9165";
    case 'M':
      return L"9160";
    case 'N':
      return L"9145";
    case 'S':
      return L"9155";
    case 'T':
      return L"9150C";
    case 'U':
      return L"9150";
    case 'V':
      return L"9140";
    case 'a':
    case 'p':
    case 't':
      return MakeFormat(L"9170 %c") % kindLetter;
    default:
      return L"Not Bivex";
  }
}

void CGasAdsHeaderBuilder::BuildCommonHeader(CReportHeaderData& header) const {
  if (options_) {
    header.SetShowTitle(options_->showTitle);
    header.SetTitle(options_->showTitle ? options_->title : CStr());
    // A logo that is not where the options say is looked for in the home folder.
    const CFileSpec logo(options_->logoFile);
    const CFileSpec found = logo.Exists() ? logo : CFileSpec::InHome(logo.GetFileName());
    header.SetShowLogo(options_->showLogo && found.Exists());
    if (found.Exists()) header.SetLogoFile(found.GetPath());
    header.SetLogoSize(options_->logoHeight.GetValue(), options_->logoWidth.GetValue());
  }
  header.AddHeadingLine(StripVersionWord(GetReportHeadingLine()));
  if (!sample_) return;
  const CGasAdsCollectedData& collected = sample_->GetGasCollectedData();
  // An isotherm entered by hand was measured on no unit's port, whatever its record holds.
  const bool entered = sample_->GetSampleInfo().StatusWord == CollectedDataType::Entered;
  const std::uint16_t subKind = entered ? 0 : collected.GetSubKindCode();
  const std::uint16_t source =
      !entered && sample_->HasFeature(EFeature::LowTaskTemperature) ? collected.GetSourceIndex() : std::uint16_t{0};
  // An analysis names the unit by its serial number, and the program that ran it in the extra text. An import leaves
  // that text empty, and its collection method names where the data came from, such as "ENTERED" or "Static".
  const bool measured = !collected.GetExtraText().IsEmpty();
  header.SetHeadingInfo(GetInstrumentText(*sample_), collected.GetCollectionMethod(), subKind, source, 0, measured);
  header.SetHeadingNumber(1);
  const CGasAdsSmpInfo& information = sample_->GetSampleInfo();
  for (int field = 1; field <= CGasAdsSmpInfo::kFieldCount; ++field) {
    if (!information.IsFieldOmitted(field))
      header.AddInfoLine(information.GetPrompt(field), information.GetFieldValue(field));
  }
  header.AddFileLine(sample_->GetShownFileName(kLongestPath), CStr(text::PrepErrorFileLabel));
}

void CGasAdsHeaderBuilder::BuildHeader(CReportHeaderData& header) const {
  BuildCommonHeader(header);
  if (!sample_) return;
  AddAnalysisPairs(header);
  const CGasAdsSmpInfo& information = sample_->GetSampleInfo();
  header.SetComment(information.Comment);
  if (information.StatusWord == CollectedDataType::Entered)
    header.AddNote(CStr(text::HeaderNoteMark) + CStr(text::HeaderEnteredData));
  if (sample_->GetGasCollectedData().GetOptionWord() != 0)
    header.AddNote(CStr(text::HeaderNoteMark) + CStr(text::HeaderDataEdited));
  if (information.Mass.GivesWholeSampleQuantities())
    header.AddNote(CStr(text::HeaderNoteMark) + CStr(information.Mass.GetWholeSampleNote()));
  AddDegasTable(header);
}

void CGasAdsHeaderBuilder::AddAnalysisPairs(CReportHeaderData& header) const {
  const CGasAdsCollectedData& collected = sample_->GetGasCollectedData();
  const CGasAdsAnalysisCond& conditions = sample_->GetAnalysisCond();
  const CGasAdsSmpInfo& information = sample_->GetSampleInfo();
  const bool equilibrationModes = sample_->HasFeature(EFeature::EquilibrationModes);
  const auto pair = [&header](TextId label, const CStr& value) { header.AddSampleInfoPair(CStr(label), value); };

  pair(text::HeaderStarted, collected.GetStartText());
  pair(text::HeaderGasAdsorptive, sample_->GetAdsorptive().Formula);
  pair(text::HeaderCompleted, collected.GetEndText());
  if (!equilibrationModes) {
    pair(text::HeaderBathTemperature, Quantity(DBathTemp(collected.GetPoAndTValue())));
  } else if (conditions.equilibration.fixedInterval) {
    pair(text::HeaderEquilibrationTime,
         MakeFormat(L"%d %s") % conditions.equilibration.interval.GetValue() % CStr(text::SecondsAbbreviation));
  } else {
    pair(text::HeaderEquilibrationRate,
         MakeFormat(L"%d %s") % conditions.equilibration.minimumDelay % CStr(text::MinutesAbbreviation));
  }
  pair(text::HeaderReportTime, CDateTimeValue::Now().GetDateTimeText());
  if (equilibrationModes) {
    pair(text::HeaderSaturationPressure, Quantity(DPoPress(collected.GetPo())));
  } else {
    pair(text::HeaderThermalTranspiration, CStr(YesNoStringId(corrections_.thermalTranspiration)));
  }
  // Smoothing moves the measured pressures and every figure made from them, so a report says when it was done.
  if (corrections_.lowPressureSmoothing) pair(text::HeaderLowPressureSmoothing, CStr(text::Yes));
  pair(text::HeaderSampleMass, information.Mass.SampleMass.GetValueText());

  CStr method;
  const CGasCollFreespace::SPair spaces = collected.GetFreeSpaceReportValues(method);
  const DFreespaceVolume warm(spaces.warm);
  const DFreespaceVolume cold(spaces.cold);
  if (equilibrationModes) {
    pair(text::HeaderFreeSpace, Quantity(cold));
    pair(text::HeaderFreeSpaceMethod, method);
    pair(text::HeaderSampleDensity, information.Mass.Density.GetValueText());
    pair(text::HeaderEvacuationRate, conditions.preparation.evacuationRate.GetValueText());
    pair(text::HeaderModel, ModelText(collected.GetKindLetter()));
    return;
  }
  const bool measured = sample_->HasFeature(EFeature::HighPressure);
  const TextId warmLabel = measured ? text::HeaderMeasuredWarmFreeSpace : text::HeaderWarmFreeSpace;
  const TextId coldLabel = measured ? text::HeaderMeasuredColdFreeSpace : text::HeaderColdFreeSpace;
  if (spaces.warm == 0 && spaces.cold == 0) {
    pair(text::HeaderWarmFreeSpace, CStr(text::FreeSpaceQuasiEquilibrium));
    pair(text::HeaderColdFreeSpace, CStr(text::FreeSpaceQuasiEquilibrium));
  } else if (spaces.warm != 0) {
    pair(warmLabel, MakeFormat(L"%s %s") % Quantity(warm) % method);
    pair(coldLabel, Quantity(cold));
  } else {
    pair(coldLabel, MakeFormat(L"%s %s") % Quantity(cold) % method);
  }
  std::uint16_t lowest = 0;
  std::uint16_t highest = 0;
  conditions.GetEquilibrationIntervalRange(lowest, highest);
  const CStr seconds(text::SecondsAbbreviation);
  pair(text::HeaderEquilibration, lowest == highest ? CStr(MakeFormat(L"%d %s") % lowest % seconds)
                                                    : CStr(MakeFormat(L"%d to %d %s") % lowest % highest % seconds));
  const double dose = conditions.GetLowPressureDose();
  pair(text::HeaderLowPressureDose, dose == 0 ? CStr(text::HeaderNoDose) : Quantity(DLowPressDose(dose)));
  pair(text::HeaderSampleDensity, information.Mass.Density.GetValueText());
  pair(text::HeaderDegassed, CStr(YesNoStringId(WasDegassed(*sample_))));
}

void CGasAdsHeaderBuilder::AddDegasTable(CReportHeaderData& header) const {
  const std::uint16_t tubeMode = sample_->GetSampleTube().GetData().GetMode();
  if (tubeMode == 1 || !WasDegassed(*sample_)) return;
  // A file without degas conditions would list the defaults as steps that nobody ran.
  const CSubsetFile* file = sample_->GetSubsetFile();
  if (!file || !file->HasSubset(subset_type::DegasConditions)) return;
  CDegasCond degas(sample_->GetFileManager(), sample_->GetFileSpec(), EAccessMode::Read);
  const CStr temperatureUnit = DSoakTemp().GetUnitsLabel();
  header.SetPrepColumns(4);
  header.AddPrepCell(0, CStr(text::DegasStageHeading));
  header.AddPrepCell(1, LoadFormat(text::DegasSoakTempHeading) % temperatureUnit);
  header.AddPrepCell(2, LoadFormat(text::DegasRampRateHeading) % temperatureUnit);
  header.AddPrepCell(3, CStr(text::DegasSoakTimeHeading));
  for (int stage = 0; stage < degas.GetStepCount(); ++stage) {
    header.AddPrepCell(0, MakeFormat(L"%d") % (stage + 1));
    header.AddPrepCell(1, degas.GetStepSoakTemp(stage).GetValueText());
    header.AddPrepCell(2, degas.GetStepRampRate(stage).GetValueText());
    header.AddPrepCell(3, degas.GetStepSoakTime(stage).GetValueText());
  }
}
