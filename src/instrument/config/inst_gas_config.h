#pragma once

#include "foundation/records/date_time_value.h"
#include "instrument/config/inst_config_5917.h"
#include "instrument/config/inst_config_observers.h"
#include "instrument/config/unit_subset.h"

class CManualState;
class QWidget;

/// Which gas is connected to each of an analyzer's inlets.
class CInstGasConfig final : public UnitSubset, public CInstConfigData {
 public:
  /// An empty name marks an inlet without gas.
  using Names = std::array<CStr, CInstConfig5917::kGasCount>;

  /// Reads the table from the unit's state file, and hands the names to the configuration.
  explicit CInstGasConfig(std::shared_ptr<CInstConfig5917> config);

  /// `observer` is not owned, and receives the names now and after every change.
  void SetGasObserver(CManualState* observer);
  const Names& GetGasNames() const { return names_; }
  /// Saves and publishes the names. After a failed save the operator has been told, and nothing has changed.
  [[nodiscard]] bool SetGasNames(const Names& names);
  /// The configured gases, each once, and then those that adsorptive files define.
  std::vector<CStr> GetGasChoices() const;
  /// Runs the editor; true when the table was changed.
  bool EditGasTable(QWidget* parent);

  void OnConfigDialog(CKQBaseView& dialog) override;

  SubsetType GetTypeId() const override;
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override { return in.Read(names_, changed_); }
  bool WriteData(ByteWriter& out) const override { return out.Write(names_, changed_); }

 private:
  void PublishGasNames();

  CInstConfig5917& analyzer_;
  Names names_;
  CDateTimeValue changed_;
  CManualState* observer_ = nullptr;
};
