#include "ui_framework/views/kqi_editor.h"

#include "foundation/file_spec.h"
#include "foundation/format.h"
#include "foundation/option_flags.h"
#include "platform/process_state.h"
#include "ui_framework/views/notify_kqi.h"
#include "units/base_units.h"

namespace {

constexpr SubsetType kWholeFile = 0;
constexpr unsigned kLockBitsMask = 0xFFFF;
/// The lock bit that subjects a field to the standard audit rule.
constexpr unsigned kAuditedBit = 0x1;
/// The status bit with which an operator may no longer change access-controlled fields.
constexpr unsigned kOperatorLockBit = 0x2;

bool IsAuditMode() { return IsOptionSet(EOption::LogonAndAudit); }

}  // namespace

EditorLockHooks& GetEditorLockHooks() {
  static EditorLockHooks hooks;
  return hooks;
}

namespace {
[[maybe_unused]] const bool kResets = RegisterStateReset([] { GetEditorLockHooks() = EditorLockHooks(); });
}  // namespace

CKQIEditor::CKQIEditor(int templateId, CEditorHost* host, CDataContainer* data, CFileManager* manager,
                       const CFileSpec& file)
    : Editor(templateId, host, data), observer_(std::make_unique<NotifyKQI<CKQIEditor>>(*this, manager)) {
  if (file.IsEmpty()) return;
  key_ = observer_->Register(kWholeFile, file, EAccessMode::Use);
  templateFile_ = GetEditorLockHooks().isTemplateFile && GetEditorLockHooks().isTemplateFile(file);
}

CKQIEditor::~CKQIEditor() = default;

void CKQIEditor::RegisterLockControl(CKQField* field, unsigned lockBits) {
  if (field) locks_.push_back({field, lockBits, EAuditRule::Standard});
}

void CKQIEditor::RegisterAccessControl(CKQField* field, bool lockInTemplate, unsigned lockBits) {
  if (!field || !IsAuditMode()) return;
  locks_.push_back({field, lockBits, lockInTemplate ? EAuditRule::LockInTemplate : EAuditRule::None});
}

// No rule distinguishes the second flag: an operator is locked out by the first.
void CKQIEditor::RegisterAccessControlEx(CKQField* field, bool lockInTemplate, bool /*lockForOperator*/) {
  CKQIEditor::RegisterAccessControl(field, lockInTemplate, 0);
}

int CKQIEditor::ApplyLockState(unsigned status, bool disableOnly) {
  if (locks_.empty()) return 0;
  templateFile_ = templateFile_ || (GetHostWindow() && GetHostWindow()->IsReadOnly());
  const auto lock = [this, status](bool unlockOthers) {
    for (const LockEntry& entry : locks_) {
      if ((status & entry.bits & kLockBitsMask) != 0 || IsLockedByAudit(entry, status)) {
        entry.field->Disable();
      } else if (unlockOthers) {
        entry.field->Enable(true);
      }
    }
  };
  lock(!disableOnly);
  if (!disableOnly) {
    ReapplyEnableRules();
    lock(false);
  }
  return static_cast<int>(locks_.size());
}

bool CKQIEditor::IsLockedByAudit(const LockEntry& entry, unsigned status) const {
  if (!IsAuditMode()) return false;
  const auto& getUserKind = GetEditorLockHooks().getUserKind;
  const bool isOperator = !getUserKind || getUserKind() == 0;
  switch (entry.rule) {
    case EAuditRule::Standard:
      return (entry.bits & kAuditedBit) != 0 && (templateFile_ || isOperator);
    case EAuditRule::LockInTemplate:
      return templateFile_ || (isOperator && (status & kOperatorLockBit) != 0);
    default:
      return false;
  }
}

void CKQIEditor::ApplyCurrentLockState() {
  CodeRequest request(0, ERequestKind::GetStatus);
  if (ForwardRequestToOwner(request) == EAnswer::Accepted) ApplyLockState(request.GetCode(), true);
}

EAnswer CKQIEditor::ForwardRequestToOwner(CBaseRequest& request) {
  return observer_->ForwardRequestToOwner(key_, request);
}

CFileManager* CKQIEditor::GetFileManager() const { return observer_->GetFileManager(); }

void CKQIEditor::OnDataNotify(const CSubsetKey& key, CBaseRequest& notice) {
  const auto* codes = dynamic_cast<const CodeRequest*>(&notice);
  if (key == key_ && codes && codes->GetKind() == ERequestKind::StatusChanged) ApplyLockState(codes->GetCode(), false);
}

EAnswer CKQIEditor::MatchRequest(const CSubsetKey& /*key*/, CBaseRequest& /*request*/) { return EAnswer::NotConcerned; }

void CKQIEditor::SetTitleFormat(const CStr& format, CUnitsList kinds) {
  titleFormat_ = format;
  titleKinds_ = std::move(kinds);
  UpdateTitle();
}

void CKQIEditor::UpdateTitle() {
  if (titleFormat_.IsEmpty()) return;
  auto format = MakeFormat(titleFormat_);
  bool filled = false;
  for (const CUnitsType& kind : {CircleArea_T::Instance(), SmallLength_T::Instance()}) {
    if (!titleKinds_.Contains(kind)) continue;
    format % GetBaseUnits().GetUnitsLabel(kind);
    filled = true;
  }
  SetTitle(filled ? CStr(format) : CStr());
  if (auto* window = GetHostWindow<QWidget>()) window->setWindowTitle(windowTitle());
}
