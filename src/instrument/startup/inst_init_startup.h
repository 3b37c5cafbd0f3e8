#pragma once

#include "foundation/events/time_one_shot.h"
#include "instrument/config/inst_config_observers.h"
#include "instrument/startup/unit_image.h"
#include "link/channels/comm_startup_fe.h"

class CCommInstInitBase;

/// The start-up dialogue with a unit: makes sure that it is the configured one and runs the firmware of the image file,
/// updating that when need be. Afterwards it keeps what the unit has said about itself.
class CInstInitStartup final : public CCommStartupFE, public CInstConfigData {
 public:
  /// `initialiser` hears the progress and the outcome, and must outlive the object.
  CInstInitStartup(CCommDataLink& link, CCommInstInitBase& initialiser, std::shared_ptr<CInstConfigBase> config);

  /// Where the configuration dialog shows the address and offers the address and board dialogs; 0 leaves one out.
  void SetConfigControlIds(int addressText, int addressButton, int boardButton);
  /// With `applicationWanted` the unit is first told to start its firmware; otherwise the link is restarted.
  void Begin(bool applicationWanted);
  void WriteInventory(std::wostream& out) const;

  bool OnRetry(unsigned retryCount) override;
  void OnConfigDialog(CKQBaseView& dialog) override;

 private:
  void OnLinkConnected() override { AskForStatus(); }
  void OnApplicationConnected() override { AskForStatus(); }
  void OnBootBlockConnected() override;
  void OnStatusBlock(const SStatusBlock& status) override;
  void OnShortStatus(const SShortStatus& status) override;
  void OnLongStatus(const SLongStatus& status) override;
  void OnUploadDone(std::uint8_t fileKind, EUploadResult result) override;
  void OnReply12(const SFaultRecord& faults) override;
  void OnReply15(std::uint32_t) override { Finish(true); }

  void AskForStatus();
  void TakeIdentity(const VersionText& boot, const VersionText& application, const SUnitAddress& network);
  bool ReportSelfTest(const SStatusBlock& status);
  void Decide(bool runsApplication, bool firmwareMatches, std::uint32_t readiness);
  void AskToUpdate();
  void Fail(TextId reason);
  void Finish(bool ok);
  void ChangeAddress(CKQBaseView& dialog);

  CCommInstInitBase& initialiser_;
  std::optional<UnitImage> image_;
  bool updated_ = false;
  bool finished_ = false;
  SUnitAddress network_;
  SBoardInventory inventory_;
  CTimeOneShot questionTimer_{[this] { AskToUpdate(); }};
  int addressText_ = 0;
  int addressButton_ = 0;
  int boardButton_ = 0;
};
