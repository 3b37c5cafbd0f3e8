#pragma once

#include <initializer_list>
#include <limits>
#include <memory>

#include "chemisorption_method/conditions/gas_description.h"
#include "chemisorption_method/tasks/link_subset_options.h"
#include "foundation/records/data_container.h"
#include "units/value_types/sample_values.h"

class CReportOptionsTable;
class CReportStdTable;
class CTaskBase;
class QWidget;

/// Files and the analyzer rely on the values.
enum class ETaskType : std::uint16_t { Evacuation = 1, Leak = 2, Flow = 3, Soak = 4, Analysis = 5 };

/// What a task's dialog must know of the list around the task.
struct STaskEditContext {
  QWidget* parent = nullptr;
  bool editable = true;
  double maxTemperature = DTaskTemperature::Formatter().GetMax();
  /// Null at the ends of the list.
  const CTaskBase* previous = nullptr;
  const CTaskBase* next = nullptr;
};

/// One step of a sample's preparation: what all kinds have, and how lists, editors and reports deal with any of them.
class CTaskBase : public CDataContainer, public CLinkSubsetOptions {
 public:
  virtual ETaskType GetTaskType() const = 0;
  virtual CStr GetTaskName() const = 0;
  virtual CStr GetTaskAbbrev() const = 0;
  /// A copy that belongs to `owner`.
  virtual std::unique_ptr<CTaskBase> Clone(CCoordSubset* owner) const = 0;

  /// The task's line in the task list: abbreviation, gas, temperature, heating rate, duration and pressure, as far as
  /// the task has them, separated by tabs.
  virtual CStr GetListLine() const = 0;
  virtual CStr GetDescription() const = 0;
  /// Runs the task's dialog; true after OK. After Cancel the task is as it was.
  virtual bool Edit(const STaskEditContext& context) = 0;
  /// Whether the task can use the gas that has just been put into it; if not, the operator is told why.
  virtual bool CheckGas(const CStr& /*name*/) const { return true; }

  /// Adds the task's cells, in the user's units, to columns 2 to 7 of a table.
  virtual void AddTableRow(CReportStdTable& table) const = 0;
  /// Appends the task's section to an options report after `previous`, and returns the last item appended.
  virtual CReportDataItemBase* AddOptionsReport(int taskNumber, CReportTypeData* page, CReportModel& model,
                                                const CExportOpts& options, CReportDataItemBase* previous) const;
  CStr GetReportTitle(int taskNumber) const;

  /// In degrees Celsius.
  double GetTemperature() const { return temperature.GetValue(); }
  double GetTemperatureKelvin() const;
  /// Whether the task lets its gas into the sample tube, as flows and soaks do.
  bool AdmitsGas() const { return GetTaskType() == ETaskType::Flow || GetTaskType() == ETaskType::Soak; }
  /// Whether both tasks admit gas, and not the same one. An evacuation must stand between two such tasks.
  bool MixesGasWith(const CTaskBase* other) const;
  /// True, with a message, for a gas that must not be used to prepare a sample.
  static bool RejectsGas(const CStr& name);

  uint8_t GetVersion() const override { return 6; }
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override { return out.Write(gas, temperature, heatingRate); }

  GasDescription gas;
  DTaskTemperature temperature;
  DHeatingRate heatingRate;

 protected:
  /// An empty cell of a table.
  static constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

  explicit CTaskBase(CCoordSubset* owner);
  CTaskBase(const CTaskBase& other, CCoordSubset* owner);

  /// The rows of the task's section in an options report.
  virtual void AddReportRows(CReportOptionsTable& table) const = 0;
  void AddHeatingRows(CReportOptionsTable& table) const;
  /// Adds the gas, the temperature and the heating rate, then `rest` to the columns that follow.
  void AddCells(CReportStdTable& table, const CStr& gasKey, std::initializer_list<double> rest) const;

  CStr ShortListLine() const;
  CStr ListLineWithDuration(const DTaskDuration& duration, bool showGas) const;
};
