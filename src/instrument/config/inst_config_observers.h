#pragma once

#include "instrument/config/inst_config_base.h"

/// Something that keeps part of a unit's configuration, and adds it to the configuration dialog.
class CInstConfigData {
 public:
  explicit CInstConfigData(std::shared_ptr<CInstConfigBase> config) : config_(std::move(config)) {}
  CInstConfigData(const CInstConfigData&) = delete;
  CInstConfigData& operator=(const CInstConfigData&) = delete;
  virtual ~CInstConfigData() { config_->RemoveDataObserver(this); }

  /// Starts observing; the last step of a derived constructor.
  void Register() { config_->AddDataObserver(this); }

  /// The dialog is about to open: the time to add fields to it.
  virtual void OnConfigDialog(CKQBaseView& /*dialog*/) {}
  virtual void OnConfigAccepted() {}
  virtual void OnConfigCancelled() {}
  virtual void OnBusyChanged(bool /*busy*/) {}

 protected:
  CInstConfigBase& GetConfig() const { return *config_; }

 private:
  std::shared_ptr<CInstConfigBase> config_;
};

/// Hears, from its construction on, when a unit's manual control is switched on or off.
class CInstConfigNotify {
 public:
  explicit CInstConfigNotify(std::shared_ptr<CInstConfigBase> config) : config_(std::move(config)) {
    config_->AddNotify(this);
  }
  CInstConfigNotify(const CInstConfigNotify&) = delete;
  CInstConfigNotify& operator=(const CInstConfigNotify&) = delete;
  virtual ~CInstConfigNotify() { config_->RemoveNotify(this); }

  virtual void OnManualControl(bool /*on*/) {}

 private:
  std::shared_ptr<CInstConfigBase> config_;
};
