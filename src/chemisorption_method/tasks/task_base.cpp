#include "chemisorption_method/tasks/task_base.h"

#include "foundation/msg_box.h"
#include "numerics/standard_conditions.h"
#include "report_model/export_opts.h"
#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"
#include "texts/chem_tasks.h"

CTaskBase::CTaskBase(CCoordSubset* owner) : CLinkSubsetOptions(owner) { CTaskBase::SetDefaults(); }

CTaskBase::CTaskBase(const CTaskBase& other, CCoordSubset* owner)
    : CDataContainer(other),
      CLinkSubsetOptions(owner),
      gas(other.gas),
      temperature(other.temperature),
      heatingRate(other.heatingRate) {}

double CTaskBase::GetTemperatureKelvin() const { return GetTemperature() + kStandardTemperature; }

bool CTaskBase::MixesGasWith(const CTaskBase* other) const {
  return other && AdmitsGas() && other->AdmitsGas() && gas.name != other->gas.name;
}

bool CTaskBase::RejectsGas(const CStr& name) {
  if (!name.EqualsNoCase(text::ForbiddenTaskGasName) && !name.EqualsNoCase(text::ForbiddenTaskGasKey)) return false;
  CMsgBox::Error(text::GasNotForPreparation);
  return true;
}

void CTaskBase::SetDefaults() {
  gas.SetName(text::HydrogenName);
  gas.SetKey(text::HydrogenKey);
  temperature.SetDefault();
  heatingRate.SetDefault();
}

bool CTaskBase::ReadData(ByteReader& in) {
  if (!in.Read(gas)) return false;
  if (StoredVersion() < 6) in.Skip(sizeof(std::uint16_t));
  temperature.Value() = StoredVersion() >= 2 ? in.F64() : in.I16();
  return in.Read(heatingRate);
}

CStr CTaskBase::ShortListLine() const {
  return MakeFormat(L"%4s\t%-3s\t%6s\t%5s") % GetTaskAbbrev() % L' ' % temperature.GetEditText() %
         heatingRate.GetEditText();
}

CStr CTaskBase::ListLineWithDuration(const DTaskDuration& duration, bool showGas) const {
  return MakeFormat(L"%-4s\t%-3s\t%6s\t%5s\t%6s") % GetTaskAbbrev() % (showGas ? gas.key : CStr(L" ")) %
         temperature.GetEditText() % heatingRate.GetEditText() % duration.GetEditText();
}

CStr CTaskBase::GetReportTitle(int taskNumber) const {
  return LoadFormat(text::TaskReportTitle) % taskNumber % GetTaskName();
}

CReportDataItemBase* CTaskBase::AddOptionsReport(int taskNumber, CReportTypeData* page, CReportModel& model,
                                                 const CExportOpts& options, CReportDataItemBase* previous) const {
  CReportOptionsTable table(options.headings, page, previous, GetReportTitle(taskNumber), kReportLeft, kReportRight,
                            model);
  AddReportRows(table);
  return table.GetItem();
}

void CTaskBase::AddHeatingRows(CReportOptionsTable& table) const {
  AddLabelledValueById(table, text::TaskTemperatureLabel, temperature);
  AddLabelledValueById(table, text::TaskHeatingRateLabel, heatingRate);
}

void CTaskBase::AddCells(CReportStdTable& table, const CStr& gasKey, std::initializer_list<double> rest) const {
  constexpr int kGasColumn = 2;
  int column = kGasColumn;
  table.AddString(column++, gasKey);
  table.AddNumber(column++, temperature.GetDisplayValue());
  table.AddNumber(column++, heatingRate.GetDisplayValue());
  for (const double value : rest) table.AddNumber(column++, value);
}
