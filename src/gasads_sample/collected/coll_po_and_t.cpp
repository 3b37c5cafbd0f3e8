#include "gasads_sample/collected/coll_po_and_t.h"

#include <array>

#include "foundation/format.h"
#include "numerics/adsorptive_properties.h"
#include "numerics/standard_conditions.h"
#include "report_model/items/report_rect.h"
#include "report_model/report_options_table.h"
#include "texts/gas_collected_data.h"
#include "units/base_units.h"

namespace {

enum Version : std::uint8_t {
  WithMeasuredGroup = 2,
  WithThirdTable = 3,
  WithAmbientTemperature = 4,
  /// Earlier, mode 2 with an entered temperature meant Po from the bath temperature.
  WithBathMode = 5,
};

using Mode = PoAndTDC::EPoMode;

struct SChoice {
  std::uint16_t mode;
  TempEnum source;
};

/// The pairs of the general editor's choices 0 to 10.
constexpr std::array<SChoice, CGasCollPoAndT::kChoiceCount> kChoices{{
    {Mode::PoFromPsatGas, TempEnum::Computed},
    {Mode::PoMeasuredEach, TempEnum::Computed},
    {Mode::PoEntered, TempEnum::Computed},
    {Mode::PoFromBath, TempEnum::Entered},
    {Mode::PoMeasuredEach, TempEnum::Entered},
    {Mode::PoEntered, TempEnum::Entered},
    {Mode::PoMeasuredOnce, TempEnum::Entered},
    {Mode::PoMeasuredTube, TempEnum::Entered},
    {Mode::PoMeasuredServo, TempEnum::Entered},
    {Mode::PoMeasuredOffset, TempEnum::Entered},
    {Mode::PoFromPsatGas, TempEnum::Entered},
}};

bool IsChoice(int choice) { return choice >= 0 && choice < CGasCollPoAndT::kChoiceCount; }

double NotNegative(double value) { return value < 0 ? 0 : value; }

}  // namespace

CGasCollPoAndT::CGasCollPoAndT(CCoordSubset* owner, const CCompressibilityDataContainer* properties)
    : CLinkSubsetOptions(owner),
      owner_(owner),
      properties_(properties),
      psatGas_(std::make_unique<CCollPsatAdsorptiveData>(owner)) {
  SetDefaults();
}

CGasCollPoAndT::~CGasCollPoAndT() = default;

void CGasCollPoAndT::LinkPsatTables(const CPSatTable* adsorptive, CPSatTable* options) {
  adsorptivePsat_ = adsorptive;
  optionsPsat_ = options;
  linked_ = true;
}

void CGasCollPoAndT::SetDefaults() {
  enteredPo.SetDefault();
  measuredPo.SetDefault();
  bathTemperature.SetDefault();
  for (PoTable* table : {&poTable1, &poTable2, &poTable3, &psatGasTable}) table->SetDefaults();
  poMode = Mode::PoEntered;
  measuredPoFlag = false;
  temperatureSource = TempEnum::Entered;
  ambientTemperature.SetDefault();
}

bool CGasCollPoAndT::WriteData(ByteWriter& out) const {
  return out.Write(enteredPo, measuredPo, bathTemperature, poTable1, poTable2, psatGasTable, poTable3, poMode,
                   AsFlag16(measuredPoFlag), measuredPoGroup, temperatureSource, ambientTemperature);
}

bool CGasCollPoAndT::ReadData(ByteReader& in) {
  const std::uint8_t version = StoredVersion();
  in.Read(enteredPo, measuredPo, bathTemperature, poTable1, poTable2, psatGasTable);
  if (version >= WithThirdTable) in.Read(poTable3);
  if (in.Good()) {
    in.Read(poMode, AsFlag16(measuredPoFlag));
    if (version >= WithMeasuredGroup) {
      in.Read(measuredPoGroup);
    } else {
      measuredPoGroup = 0;
    }
    in.Read(temperatureSource);
  }
  if (bathTemperature.GetValue() < bathTemperature.GetMin()) bathTemperature.Value() = bathTemperature.GetMin();
  if (version < WithAmbientTemperature) {
    ambientTemperature.SetDefault();
  } else {
    in.Read(ambientTemperature);
  }
  if (version < WithBathMode && poMode == Mode::PoFromPsatGas && temperatureSource == TempEnum::Entered)
    poMode = Mode::PoFromBath;
  return in.Good();
}

void CGasCollPoAndT::SetFromOptions(const PoAndTDC& options) {
  poMode = options.poMode;
  enteredPo = options.enteredPo;
  temperatureSource = options.temperatureSource;
  bathTemperature = options.bathTemperature;
  if (poMode == Mode::PoFromPsatGas && temperatureSource == TempEnum::Computed) {
    psatGasTable = poTable1;
    poTable1.SetCount(0);
    poTable1.SetDefaults();
  }
  ambientTemperature = options.ambientTemperature;
  if (ambientTemperature.EqualsAsText(0.0)) ambientTemperature.SetDefault();
  psatGas_->AssignValues(options.psatGas);
}

void CGasCollPoAndT::SetMeasuredPo(double po, std::uint16_t group) {
  measuredPo.Value() = po;
  measuredPoGroup = group;
  measuredPoFlag = true;
}

PoTable& CGasCollPoAndT::GetTable(ETable table) { return const_cast<PoTable&>(std::as_const(*this).GetTable(table)); }

const PoTable& CGasCollPoAndT::GetTable(ETable table) const {
  switch (table) {
    case ETable::Po1:
      return poTable1;
    case ETable::PsatGas:
      return psatGasTable;
    case ETable::Po2:
      return poTable2;
    case ETable::Po3:
      break;
  }
  return poTable3;
}

void CGasCollPoAndT::CopySettings(const CGasCollPoAndT& other) {
  poMode = other.poMode;
  enteredPo = other.enteredPo;
  temperatureSource = other.temperatureSource;
  bathTemperature = other.bathTemperature;
  ambientTemperature = other.ambientTemperature;
}

void CGasCollPoAndT::MergeMeasured(const CGasCollPoAndT& other) {
  poTable1 = other.poTable1;
  poTable2 = other.poTable2;
  poTable3 = other.poTable3;
  measuredPoFlag = other.measuredPoFlag;
  measuredPo = other.measuredPo;
  psatGasTable = other.psatGasTable;
}

double CGasCollPoAndT::GetPo() const {
  switch (poMode) {
    case Mode::PoEntered:
      return NotNegative(enteredPo.GetValue());
    case Mode::PoMeasuredEach:
      return NotNegative(poTable1.GetMeanNonZero());
    case Mode::PoFromPsatGas:
    case Mode::PoFromPsatGasTube:
      return linked_ ? NotNegative(PoFromTemperature(GetPsatGasTemperature())) : 0;
    case Mode::PoMeasuredTube:
      return NotNegative(poTable2.GetMeanNonZero());
    case Mode::PoMeasuredOnce:
      return NotNegative(measuredPo.GetValue());
    case Mode::PoMeasuredServo:
      return NotNegative(poTable3.GetMeanNonZero());
    case Mode::PoMeasuredOffset:
      return NotNegative(poTable3.GetMeanNonZero() + GetPoOffset());
    case Mode::PoFromBath:
      return NotNegative(PoFromTemperature(bathTemperature.GetValue()));
    default:
      return 0;
  }
}

double CGasCollPoAndT::GetPoForGroup(std::uint16_t group) const {
  switch (poMode) {
    case Mode::PoEntered:
      return NotNegative(enteredPo.GetValue());
    case Mode::PoMeasuredEach:
      return NotNegative(poTable1.GetValueForGroup(group));
    case Mode::PoFromPsatGas:
    case Mode::PoFromPsatGasTube:
      return NotNegative(PoFromTemperature(TemperatureFromPo(psatGasTable.GetValueForGroup(group))));
    case Mode::PoMeasuredTube:
      return NotNegative(poTable2.GetValueForGroup(group));
    case Mode::PoMeasuredOnce:
      return NotNegative(measuredPoFlag ? measuredPo.GetValue() : enteredPo.GetValue());
    case Mode::PoMeasuredServo:
      return NotNegative(poTable3.GetValueForGroup(group));
    case Mode::PoMeasuredOffset:
      return NotNegative(poTable3.GetValueForGroup(group) + GetPoOffset());
    case Mode::PoFromBath:
      return NotNegative(PoFromTemperature(bathTemperature.GetValue()));
    default:
      return 0;
  }
}

double CGasCollPoAndT::GetPoOffset() const {
  if (poMode != Mode::PoMeasuredOffset || !measuredPoFlag) return 0;
  return measuredPo.GetValue() - poTable3.GetValueForGroup(measuredPoGroup);
}

double CGasCollPoAndT::GetPsatGasTemperature() const {
  switch (temperatureSource) {
    case TempEnum::Entered:
      return bathTemperature.GetValue();
    case TempEnum::Computed:
      return TemperatureFromPo(psatGasTable.GetMean());
  }
  return 0;
}

double CGasCollPoAndT::GetTemperature() const {
  switch (temperatureSource) {
    case TempEnum::Entered:
      return bathTemperature.GetValue();
    case TempEnum::Computed:
      return poMode == Mode::PoFromPsatGas ? GetPsatGasTemperature() : TemperatureFromPo(GetPo());
  }
  return 0;
}

double CGasCollPoAndT::GetTemperatureForGroup(std::uint16_t group) const {
  switch (temperatureSource) {
    case TempEnum::Entered:
      return NotNegative(bathTemperature.GetValue());
    case TempEnum::Computed:
      if (poMode == Mode::PoFromPsatGas || poMode == Mode::PoFromPsatGasTube)
        return NotNegative(TemperatureFromPo(psatGasTable.GetValueForGroup(group)));
      return NotNegative(TemperatureFromPo(GetPoForGroup(group)));
  }
  return 0;
}

double CGasCollPoAndT::GetAmbientTemperature() const {
  return HasFeature(EFeature::AmbientTemperature) ? ambientTemperature.GetValue() : kAmbientTemperature;
}

const CAdsorptiveProperties* CGasCollPoAndT::GetProperties() const {
  return properties_ ? &properties_->Record : nullptr;
}

double CGasCollPoAndT::PoFromTemperature(double temperature) const {
  if (!(temperature > 0)) return 0;
  double po = 0;
  if (HasFeature(EFeature::PropertiesFromRecord)) {
    const CAdsorptiveProperties* properties = GetProperties();
    if (!properties || (!properties->GetSaturationPressure(temperature, false, po) &&
                        !properties->GetSaturationPressure(temperature, true, po)))
      return 0;
  } else {
    if (!linked_ || !adsorptivePsat_) return 0;
    po = adsorptivePsat_->PoAt(temperature);
  }
  return NotNegative(po);
}

double CGasCollPoAndT::TemperatureFromCurve(const CAdsorptiveProperties& properties, double po,
                                            bool solidWherePossible) const {
  double temperature = 0;
  return properties.GetSaturationTemperature(po, solidWherePossible, temperature) ? temperature : 0;
}

double CGasCollPoAndT::TemperatureFromPo(double po) const {
  if (!(po > 0) || poMode == Mode::PoFromBath || poMode > Mode::PoFromPsatGasTube) return 0;
  double temperature = 0;
  if (HasFeature(EFeature::PropertiesFromRecord)) {
    if (poMode == Mode::PoFromPsatGas) {
      temperature = TemperatureFromCurve(psatGas_->Properties.Record, po, true);
    } else if (const CAdsorptiveProperties* properties = GetProperties()) {
      temperature = TemperatureFromCurve(*properties, po, poMode != Mode::PoEntered);
    }
  } else {
    const CPSatTable* table = poMode == Mode::PoEntered ? adsorptivePsat_ : optionsPsat_;
    if (linked_ && table) temperature = table->TemperatureAt(po);
  }
  return NotNegative(temperature);
}

int CGasCollPoAndT::GetPoCount() const {
  switch (poMode) {
    case Mode::PoMeasuredEach:
      return poTable1.GetCount();
    case Mode::PoFromPsatGas:
    case Mode::PoFromPsatGasTube:
      return psatGasTable.GetCount();
    case Mode::PoMeasuredTube:
      return poTable2.GetCount();
    case Mode::PoMeasuredServo:
    case Mode::PoMeasuredOffset:
      return poTable3.GetCount();
    default:
      return 1;
  }
}

std::uint16_t CGasCollPoAndT::GetPoGroupAt(int index) const {
  switch (poMode) {
    case Mode::PoMeasuredEach:
      return poTable1.GetAt(index).group;
    case Mode::PoFromPsatGas:
    case Mode::PoFromPsatGasTube:
      return psatGasTable.IsEmpty() ? 0 : psatGasTable.GetAt(index).group;
    case Mode::PoMeasuredTube:
      return poTable2.GetAt(index).group;
    case Mode::PoMeasuredOnce:
      return measuredPoGroup;
    case Mode::PoMeasuredServo:
    case Mode::PoMeasuredOffset:
      return poTable3.GetAt(index).group;
    default:
      return 0;
  }
}

std::uint16_t CGasCollPoAndT::PoModeFromChoice(int choice) {
  return IsChoice(choice) ? kChoices[choice].mode : std::uint16_t{Mode::PoEntered};
}

TempEnum CGasCollPoAndT::TempSourceFromChoice(int choice) {
  return IsChoice(choice) ? kChoices[choice].source : TempEnum::Entered;
}

int CGasCollPoAndT::GetChoice() const {
  const auto found = std::ranges::find_if(
      kChoices, [this](const SChoice& choice) { return choice.mode == poMode && choice.source == temperatureSource; });
  return found == kChoices.end() ? -1 : static_cast<int>(found - kChoices.begin());
}

bool CGasCollPoAndT::HasDataForChoice(int choice) const {
  switch (choice) {
    case 0:
      return !psatGasTable.IsEmpty();
    case 1:
    case 4:
      return !poTable1.IsEmpty();
    case 2:
    case 3:
    case 5:
      return true;
    case 6:
      return measuredPoFlag;
    case 7:
      return !poTable2.IsEmpty();
    case 8:
      return !poTable3.IsEmpty();
    case 9:
      return !poTable3.IsEmpty() && measuredPoFlag;
    default:
      return false;
  }
}

int CGasCollPoAndT::GetEditorFormId() const {
  if (!HasFeature(EFeature::CompactConditionsForm)) return po_form::kCompact;
  if (HasFeature(EFeature::PoFormOfThreeTables)) return po_form::kThreeTables;
  if (HasFeature(EFeature::PoFormWithPsatTable)) return po_form::kWithPsatTable;
  if (HasFeature(EFeature::SeparatePoTube)) return po_form::kSeparateTube;
  return po_form::kGeneral;
}

CStr CGasCollPoAndT::GetSourceText() const {
  switch (poMode) {
    case Mode::PoEntered:
      return text::PoSourceEntered;
    case Mode::PoMeasuredEach:
      return HasFeature(EFeature::PoFormOfThreeTables) ? text::PoSourceMeasuredAtStart : text::PoSourceMeasuredEach;
    case Mode::PoFromPsatGas:
      return text::PoSourcePsatGas;
    case Mode::PoMeasuredTube:
      return text::PoSourceMeasuredTube;
    case Mode::PoMeasuredOnce:
      return text::PoSourceMeasuredOnce;
    case Mode::PoMeasuredServo:
      return text::PoSourceMeasuredServo;
    case Mode::PoMeasuredOffset:
      return text::PoSourceMeasuredOffset;
    case Mode::PoFromBath:
      return text::PoSourceFromBath;
    case Mode::PoFromPsatGasTube:
      return text::PoSourcePsatGasTube;
    default:
      return {};
  }
}

CReportDataItemBase* CGasCollPoAndT::AddToReport(CReportTypeData* page, CReportModel& model,
                                                 CReportDataItemBase* previous, bool headings) const {
  const CStr unit = GetBaseUnits().GetUnitsLabel(UnitsOf<GasPo_T>());
  CReportOptionsTable list(headings, page, previous, LoadFormat(text::PoReportTitle) % unit, kReportLeft, kReportRight,
                           model);
  list.AddRow(LoadFormat(text::PoSourceLabel) % unit, GetSourceText());
  list.AddRow(LoadFormat(text::PoValueLabel) % unit, DPoPress(GetPo()).GetValueText());
  if (poMode == Mode::PoFromPsatGas) list.AddLabelIdRow(text::PoReportPsatGasLabel, psatGas_->Name);
  CStr source = GetSourceText();
  if (temperatureSource == TempEnum::Entered) source = text::PoSourceEntered;
  if (temperatureSource == TempEnum::Computed) source = LoadFormat(text::TemperatureFromPo) % unit;
  list.AddLabelIdRow(text::TemperatureSourceLabel, source);
  list.AddLabelIdRow(text::AnalysisTemperatureLabel, DBathTemp(GetTemperature()).GetValueText());
  if (HasFeature(EFeature::AmbientTemperature))
    list.AddLabelIdRow(text::PoReportAmbientLabel, ambientTemperature.GetValueText());

  CReportDataItemBase* last = list.GetItem();
  const PoTable* readings = nullptr;
  switch (poMode) {
    case Mode::PoMeasuredEach:
      if (!HasFeature(EFeature::PoFormOfThreeTables)) readings = &poTable1;
      break;
    case Mode::PoFromPsatGas:
    case Mode::PoFromPsatGasTube:
      readings = &psatGasTable;
      break;
    case Mode::PoMeasuredTube:
      readings = &poTable2;
      break;
    case Mode::PoMeasuredServo:
    case Mode::PoMeasuredOffset:
      readings = &poTable3;
      break;
    default:
      break;
  }
  return readings ? readings->AddToReport(page, model, last, headings) : last;
}
