#include "manual_control/diagnostics/diag_data.h"

#include "foundation/msg_box.h"
#include "foundation/storage/write_failure.h"
#include "texts/diagnostics.h"

namespace {

constexpr SubsetType kDiagnosticsSubset = 1616;
constexpr std::uint32_t kNotifyDelayMilliseconds = 100;

}  // namespace

bool CDiagData::CDiag::Reset(bool askFirst, const CStr& unitName) {
  if (askFirst && !CMsgBox().AskYesNo(GetResetQuestion(unitName)).IsYes()) return false;
  if (!ResetNow()) return false;
  owner_.NotifyLater();
  return true;
}

bool CDiagData::CDiag::ResetNow() {
  SetDefaults();
  return true;
}

int CDiagData::AddItem(std::unique_ptr<CDiag> item) {
  items_.push_back(std::move(item));
  return GetItemCount() - 1;
}

CDiagData::CDiag* CDiagData::GetItem(int index) const {
  return index >= 0 && index < GetItemCount() ? items_[index].get() : nullptr;
}

void CDiagData::SetItemState(int index, int state) {
  if (CDiag* item = GetItem(index)) item->SetState(state);
  NotifyAndSave();
}

void CDiagData::SetItemValues(int index, std::span<const double> values) {
  if (CDiag* item = GetItem(index)) item->SetValues(values);
  NotifyAndSave();
}

void CDiagData::SetItemCounts(int index, std::span<const int> counts) {
  if (CDiag* item = GetItem(index)) item->SetCounts(counts);
  NotifyAndSave();
}

void CDiagData::CountItemEvents(int index, std::span<const bool> happened) {
  if (CDiag* item = GetItem(index)) item->CountEvents(happened);
  NotifyAndSave();
}

void CDiagData::ResetSelectedItem() {
  if (CDiag* item = GetItem(selected_); item && item->MayReset() && item->Reset(true, unitName_)) NotifyAndSave();
}

void CDiagData::NotifyAndSave() {
  NotifyLater();
  if (!Save()) ReportNotSaved(GetFileSpec(), GetFileError());
}

void CDiagData::ReportNotSaved(const CFileSpec& file, int error) const {
  CMsgBox::NoticeOnce(LoadFormat(text::DiagNotSaved) % unitName_ % file.GetPath() % DescribeWriteFailure(error));
}

void CDiagData::AddObserver(CObserver* observer) {
  if (observers_.Contains(observer)) return;
  observers_.Add(observer);
  observer->OnDiagDataChanged();
}

void CDiagData::NotifyLater() { notifyTimer_.Start(kNotifyDelayMilliseconds); }

SubsetType CDiagData::GetTypeId() const { return kDiagnosticsSubset; }

void CDiagData::SetDefaults() {
  for (const auto& item : items_) item->SetDefaults();
}

bool CDiagData::ReadData(ByteReader& in) {
  return StoredVersion() == GetVersion() &&
         std::ranges::all_of(items_, [&](const auto& item) { return item->Read(in); });
}

bool CDiagData::WriteData(ByteWriter& out) const {
  return std::ranges::all_of(items_, [&](const auto& item) { return item->Write(out); });
}
