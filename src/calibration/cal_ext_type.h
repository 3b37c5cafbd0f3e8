#pragma once

#include "foundation/records/data_container.h"
#include "foundation/storage/subset_key.h"
#include "ui_framework/activity/instrument_controller.h"

class CCalSystem;
class CScrScript5917;

/// A calibration that the analyzer performs by itself, as `CCalExtended` runs it. As a record it holds the options.
class CCalExtType : public CDataContainer {
 public:
  /// What tells one such calibration from another.
  struct SInfo {
    SubsetType subsetType;
    SActivityDescriptor activity;
    TextId doneEvent;
    TextId doneNotice;
    TextId cancelledEvent;
  };

  /// `system` must outlive the calibration.
  CCalExtType(CCalSystem& system, const SInfo& info) : system_(system), info_(info) {}

  CCalSystem& GetCalSystem() const { return system_; }
  SubsetType GetSubsetType() const { return info_.subsetType; }
  const SActivityDescriptor& GetActivityInfo() const { return info_.activity; }
  TextId GetCancelText() const { return info_.cancelledEvent; }
  /// Logs and announces the finished calibration.
  void ReportSuccess() const;

  /// Whether the run may start; tells the operator why not.
  virtual bool Validate() const;
  virtual void AppendCommand(CScrScript5917& script) const = 0;
  /// Pages are made with `new`, and the frame owns them.
  virtual CKQFrameInterface* CreateSetupView(CInstrumentSystemFrame& frame) = 0;
  virtual CKQFrameInterface* CreateMonitorView(CInstrumentSystemFrame& frame) = 0;

  void SetDefaults() override {}
  bool ReadData(ByteReader& in) override { return in.Good(); }
  bool WriteData(ByteWriter& out) const override { return out.Good(); }

 private:
  CCalSystem& system_;
  SInfo info_;
};
