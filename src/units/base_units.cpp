#include "units/base_units.h"

#include <algorithm>

#include "foundation/file_spec.h"
#include "platform/ini_file.h"
#include "platform/observer_list.h"
#include "platform/process_state.h"

namespace {

ObserverList<CBaseUnitsNotify>& Observers() {
  static ObserverList<CBaseUnitsNotify> observers;
  return observers;
}

}  // namespace

CBaseUnitsNotify::CBaseUnitsNotify() { Observers().Add(this); }

CBaseUnitsNotify::~CBaseUnitsNotify() { Observers().Remove(this); }

CBaseUnits& GetBaseUnits() {
  static CBaseUnits units;
  return units;
}

namespace {
[[maybe_unused]] const bool kResets = RegisterStateReset([] { GetBaseUnits() = CBaseUnits(); });
}  // namespace

CBaseUnits::CBaseUnits() {
  AddMaster(SmallLength_T::Instance(), EUnit::Nanometer);
  AddMaster(CircleArea_T::Instance(), EUnit::Diameter);
  AddMaster(RelationValue_T::Instance(), EUnit::Percent);
  AddMaster(Cumulative_T::Instance(), EUnit::Finer);
  AddMaster(Pressure_T::Instance(), EUnit::MechanicalPsi);
  AddMaster(GaugePressure_T::Instance(), EUnit::MechanicalPsi);
  AddMaster(PressureRate_T::Instance(), EUnit::MechanicalPsi);
  AddMaster(Viscosity_T::Instance(), EUnit::Centipoise);
  AddMaster(GasAmountAdsorbed_T::Instance(), EUnit::Cm3Stp);
  AddMaster(BJHPoreDim_T::Instance(), EUnit::PoreWidth);
  AddMaster(GasPressure_T::Instance(), EUnit::MmHg);
  AddMaster(GasPressureSym_T::Instance(), EUnit::UpperCaseP);
  AddMaster(AbsTemp_T::Instance(), EUnit::Kelvin);
  AddMaster(AbsAnlTemp_T::Instance(), EUnit::AnalysisKelvin);
  AddMaster(LengthVolume_T::Instance(), EUnit::LengthPerMl);
  AddMaster(VolumeAbsolute_T::Instance(), EUnit::Milliliter);
  AddMaster(VolumeSpecific_T::Instance(), EUnit::MlPerGram);
  AddMaster(Length_cm_T::Instance(), EUnit::Centimeter);
  AddMaster(Area_cm_T::Instance(), EUnit::Cm2);
  AddMaster(Volume_cm_T::Instance(), EUnit::Cm3);
  AddMaster(Force_T::Instance(), EUnit::PoundForce);
  AddMaster(Height_T::Instance(), EUnit::Inch);

  AddFollower(SmallLength_Inv_T::Instance(), SmallLength_T::Instance());
  AddFollower(SmallLength_Sqr_T::Instance(), SmallLength_T::Instance());
  AddFollower(CircleArea_Inv_T::Instance(), CircleArea_T::Instance());
  AddFollower(Cumulative_Std_T::Instance(), Cumulative_T::Instance());
  AddFollower(Cumulative_Sieve_T::Instance(), Cumulative_T::Instance());
  AddFollower(Pressure_Inv_T::Instance(), Pressure_T::Instance());
  AddFollower(Pressure_Inv_Sqr_T::Instance(), Pressure_T::Instance());
  AddFollower(GasVacLevel_T::Instance(), GasPressure_T::Instance());
  AddFollower(GasPressureRate_T::Instance(), GasPressure_T::Instance());
  AddFollower(GasPressureRateMin_T::Instance(), GasPressure_T::Instance());
  AddFollower(GasOutgasRate_T::Instance(), GasPressure_T::Instance());
  AddFollower(GasLogPressure_T::Instance(), GasPressure_T::Instance());
  AddFollower(GasLnPressure_T::Instance(), GasPressure_T::Instance());
  AddFollower(GasSqrtPressure_T::Instance(), GasPressure_T::Instance());
  AddFollower(GasPressureInv_T::Instance(), GasPressure_T::Instance());
  AddFollower(AbsTempRate_T::Instance(), AbsTemp_T::Instance());
  AddFollower(AbsTempInternalC_T::Instance(), AbsTemp_T::Instance());
  AddFollower(GasLogAmountAdsorbed_T::Instance(), GasAmountAdsorbed_T::Instance());
  AddFollower(GasAmountAdsorbedAbs_T::Instance(), GasAmountAdsorbed_T::Instance());
  AddFollower(GasRelativePressure_T::Instance(), GasPressureSym_T::Instance());
  AddFollower(GasInvRelativePressure_T::Instance(), GasPressureSym_T::Instance());
  AddFollower(GasAmountAdsorbedInv_T::Instance(), GasAmountAdsorbed_T::Instance());
  AddFollower(BJHPoreDim_Inv_T::Instance(), BJHPoreDim_T::Instance());
  AddFollower(DifferentialVolume_T::Instance(), SmallLength_T::Instance());
  AddFollower(DifferentialArea_T::Instance(), SmallLength_T::Instance());
  AddFollower(GasPo_T::Instance(), GasPressureSym_T::Instance());
  AddFollower(GaugePressureRate_T::Instance(), GaugePressure_T::Instance());
  AddFollower(Height_Sqr_T::Instance(), Height_T::Instance());
  AddFollower(RelTemp_T::Instance(), AbsTemp_T::Instance());
  AddFollower(GasPressureInvSym_T::Instance(), GasPressureSym_T::Instance());
}

void CBaseUnits::AddMaster(const CUnitsType& kind, EUnit unit) { active_.push_back({kind, unit, std::nullopt}); }

void CBaseUnits::AddFollower(const CUnitsType& kind, const CUnitsType& master) {
  active_.push_back({kind, GetActiveUnitId(master), master});
}

void CBaseUnits::Assign(const CUnitsType& kind, EUnit unit) {
  for (CActiveUnit& entry : active_) {
    if (entry.kind == kind || entry.master == kind) entry.unitId = unit;
  }
}

EUnit CBaseUnits::GetActiveUnitId(const CUnitsType& kind) const {
  const auto entry = std::ranges::find(active_, kind, &CActiveUnit::kind);
  return entry == active_.end() ? EUnit::None : entry->unitId;
}

void CBaseUnits::SetActiveUnit(const CUnitsType& kind, EUnit unit) {
  Assign(kind, unit);
  Observers().ForEachNewestFirst([&](CBaseUnitsNotify& observer) { observer.OnUnitChanged(kind, unit); });
}

void CBaseUnits::NotifyUnitsChanged() const {
  Observers().ForEachNewestFirst([](CBaseUnitsNotify& observer) { observer.OnUnitsChanged(); });
}

CStr CBaseUnits::GetUnitsLabel(const CUnitsList& units, bool label) const {
  CStr joined;
  for (const CUnitsType& kind : units) {
    if (units.GetCount() > 1 && !kind.ShowsInCompoundLabel()) continue;
    const CStr part = kind.GetUnitLabel(GetActiveUnitId(kind), label);
    if (!part.IsEmpty()) joined.AppendWithSeparator(part, part.GetAt(0) == L'/' ? L"" : L"·");
  }
  return joined;
}

double CBaseUnits::GetFactor(const CUnitsList& units) const {
  double factor = 1;
  for (const CUnitsType& kind : units) factor *= kind.GetFactor(GetActiveUnitId(kind));
  return factor;
}

double CBaseUnits::ToDisplay(double internal, const CUnitsList& units) const {
  double value = internal;
  for (const CUnitsType& kind : units) value = kind.ToDisplay(value, GetActiveUnitId(kind));
  return value;
}

double CBaseUnits::ToInternal(double displayed, const CUnitsList& units) const {
  double value = displayed;
  for (const CUnitsType& kind : units) value = kind.ToInternal(value, GetActiveUnitId(kind));
  return value;
}

void CBaseUnits::ReadSettings(const CFileSpec& settings) {
  *this = CBaseUnits();  // A kind without a key has its first unit, as the writer assumes.
  const IniFile file(settings.GetPath());
  for (CActiveUnit& entry : active_) {
    entry.kind.ReadSetting(file, entry.unitId);
    Assign(entry.kind, entry.unitId);
  }
}

bool CBaseUnits::WriteSettings(const CFileSpec& settings) const {
  // Without its key, a reader gives a master kind its first unit, and a follower its master's.
  const CBaseUnits first;
  IniFile file(settings.GetPath());
  for (const CActiveUnit& entry : active_) {
    const EUnit unset = entry.master ? GetActiveUnitId(*entry.master) : first.GetActiveUnitId(entry.kind);
    entry.kind.WriteSetting(file, entry.unitId, unset);
  }
  return file.Save();
}
