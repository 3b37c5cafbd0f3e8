#include "instrument/startup/inst_init_startup.h"

#include "foundation/msg_box.h"
#include "instrument/startup/board_inventory.h"
#include "instrument/startup/comm_inst_init_base.h"
#include "texts/unit_startup.h"

namespace {

constexpr std::uint32_t kNextTickMs = 10;
constexpr int kSerialLength = 4;

struct SSelfTest {
  std::uint16_t flag;
  TextId message;
  bool isFatal;
  /// A failure counts only while the status block's value is at most this.
  std::uint32_t valueLimit = UINT32_MAX;
};

constexpr SSelfTest kSelfTests[] = {
    {0x02, text::SelfTest1Failed, true},  {0x04, text::SelfTest2Failed, true, 0x400000},
    {0x08, text::SelfTest3Failed, true},  {0x10, text::SelfTest4Failed, false},
    {0x20, text::SelfTest5Failed, false},
};

/// For the results 1 to 4, and then for any other.
TextId UploadFailureText(EUploadResult result) {
  constexpr int kOtherResult = 5;
  return text::UploadFailure1 + (std::min(static_cast<int>(result), kOtherResult) - 1);
}

}  // namespace

CInstInitStartup::CInstInitStartup(CCommDataLink& link, CCommInstInitBase& initialiser,
                                   std::shared_ptr<CInstConfigBase> config)
    : CCommStartupFE(link), CInstConfigData(std::move(config)), initialiser_(initialiser) {
  CInstConfigData::Register();
}

void CInstInitStartup::SetConfigControlIds(int addressText, int addressButton, int boardButton) {
  addressText_ = addressText;
  addressButton_ = addressButton;
  boardButton_ = boardButton;
}

void CInstInitStartup::Begin(bool applicationWanted) {
  updated_ = false;
  finished_ = false;
  image_ = UnitImage::Load(GetConfig());
  if (!image_) return Fail(text::ImageFileUnreadable);
  if (!applicationWanted) return Restart();
  initialiser_.ShowProgress(text::ProgressStartingFirmware);
  ReqApplication();
}

void CInstInitStartup::AskForStatus() {
  if (finished_) return;
  initialiser_.ShowProgress(text::ProgressCheckingFirmware);
  ReqStatus();
}

void CInstInitStartup::OnStatusBlock(const SStatusBlock& status) {
  if (finished_) return;
  inventory_ = status.inventory;
  TakeIdentity(status.bootVersion, status.applicationVersion, status.network);
  if (!ReportSelfTest(status)) return Finish(false);
  Decide(status.runsApplication, status.applicationVersion.Get() == image_->GetVersionText(),
         static_cast<std::uint32_t>(status.readiness));
}

void CInstInitStartup::OnShortStatus(const SShortStatus& status) {
  if (finished_) return;
  TakeIdentity(status.bootVersion, status.applicationVersion, status.network);
  Decide(status.runsApplication, status.imageCrc == image_->GetCrc(), status.readinessWord);
}

void CInstInitStartup::OnLongStatus(const SLongStatus& status) {
  if (finished_) return;
  inventory_ = status.inventory;
  const CStr serial = CStr::FromAnsi(inventory_.backplane.serial.Get());
  if (!GetConfig().IsDemo() && !serial.EqualsNoCase(GetConfig().GetUnitId().Left(kSerialLength)))
    return Fail(text::WrongSerialNumber);
  OnShortStatus(status.status);
}

void CInstInitStartup::TakeIdentity(const VersionText& boot, const VersionText& application,
                                    const SUnitAddress& network) {
  network_ = network;
  GetConfig().SetFirstText(CStr::FromAnsi(boot.Get()));
  GetConfig().SetSecondText(CStr::FromAnsi(application.Get()));
  initialiser_.SetIdentText(GetConfig().GetFirstText());
  initialiser_.SetVersionText(GetConfig().GetSecondText());
}

bool CInstInitStartup::ReportSelfTest(const SStatusBlock& status) {
  bool usable = true;
  for (const SSelfTest& test : kSelfTests) {
    if (!(status.selfTestFlags & test.flag) || status.selfTestValue > test.valueLimit) continue;
    initialiser_.ShowMessage(test.message);
    usable &= !test.isFatal;
  }
  return usable;
}

void CInstInitStartup::Decide(bool runsApplication, bool firmwareMatches, std::uint32_t readiness) {
  if (!runsApplication) return OnBootBlockConnected();
  if (!firmwareMatches) return updated_ ? Fail(text::FirmwareStillDiffers) : questionTimer_.Start(kNextTickMs);

  initialiser_.ShowProgress(text::ProgressInitializing);
  const auto is = [readiness](EUnitReadiness state) { return readiness == static_cast<std::uint32_t>(state); };
  if (is(EUnitReadiness::Starting)) ReqStatus();
  if (is(EUnitReadiness::Ready)) Req11();
  if (is(EUnitReadiness::Faulty)) Fail(text::UnitReportsFault);
}

void CInstInitStartup::AskToUpdate() {
  if (finished_) return;
  const TextId question =
      initialiser_.GetUpdateQuestionId(GetConfig().GetSecondText(), CStr::FromAnsi(image_->GetVersionText()));
  if (!CMsgBox().AskYesNo(LoadFormat(question) % initialiser_.GetDisplayText()).IsYes()) return Finish(false);
  initialiser_.ShowProgress(text::ProgressEnteringBootBlock);
  ReqBootBlock();
}

void CInstInitStartup::OnBootBlockConnected() {
  if (finished_) return;
  initialiser_.ShowProgress(text::ProgressUploading);
  StartUpload(image_->Open(), GetConfig().GetImageFile(), kApplicationImageKind);
}

void CInstInitStartup::OnUploadDone(std::uint8_t, EUploadResult result) {
  if (result != EUploadResult::Success) return Fail(UploadFailureText(result));
  initialiser_.ShowProgress(text::ProgressStartingFirmware);
  updated_ = true;
  ReqApplication();
}

void CInstInitStartup::OnReply12(const SFaultRecord& faults) {
  if (faults.HasFaults()) {
    CMsgBox::LogOnly(LoadFormat(text::ControllerFaults1) % faults.count1 % faults.detail1 % faults.count2 %
                     faults.count3 % faults.detail3);
    CMsgBox::LogOnly(LoadFormat(text::ControllerFaults2) % faults.count4 % faults.detail4 % faults.count5 %
                     faults.detail5);
    Req13();
  }
  Finish(true);
}

void CInstInitStartup::Fail(TextId reason) {
  initialiser_.ShowMessage(reason);
  Finish(false);
}

void CInstInitStartup::Finish(bool ok) {
  if (!std::exchange(finished_, true)) initialiser_.StartInitialisation(ok);
}

bool CInstInitStartup::OnRetry(unsigned retryCount) {
  if (!initialiser_.OnLinkRetry(retryCount)) return false;
  finished_ = true;
  initialiser_.CloseProgressDialog();
  return true;
}

void CInstInitStartup::WriteInventory(std::wostream& out) const { WriteBoardRecords(out, inventory_); }
