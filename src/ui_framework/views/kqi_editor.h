#pragma once

#include "foundation/storage/request.h"
#include "foundation/storage/subset_key.h"
#include "ui_framework/views/editor.h"
#include "units/units_list.h"

class CFileManager;
class CFileSpec;
template <class Owner>
class NotifyKQI;

/// What the lock rules of editors need of the layers above. Each may be left empty.
struct EditorLockHooks {
  std::function<bool(const CFileSpec&)> isTemplateFile;
  /// The kind of the user who is logged on; 0 for an operator, or for nobody.
  std::function<int()> getUserKind;
};

EditorLockHooks& GetEditorLockHooks();

/// An editor of a record that lives in a data file. It hears from the file's other users, and locks registered fields
/// according to the document's status, as when a sample has been analysed.
class CKQIEditor : public Editor {
 public:
  /// With an empty `file` the editor is not registered with the file manager.
  CKQIEditor(int templateId, CEditorHost* host, CDataContainer* data, CFileManager* manager, const CFileSpec& file);
  ~CKQIEditor() override;

  /// The field is locked while the status shares a bit with `lockBits`.
  void RegisterLockControl(CKQField* field, unsigned lockBits) override;
  /// These two act in audit mode only.
  void RegisterAccessControl(CKQField* field, bool lockInTemplate, unsigned lockBits) override;
  void RegisterAccessControlEx(CKQField* field, bool lockInTemplate, bool lockForOperator) override;

  /// Locks the registered fields that `status` concerns and, unless `disableOnly`, enables the others. Returns how many
  /// are registered.
  virtual int ApplyLockState(unsigned status, bool disableOnly = false);
  /// Asks the owner of the file for its status and locks accordingly; never enables a field.
  void ApplyCurrentLockState();

  /// The format receives the labels of those of `CircleArea_T` and `SmallLength_T` that `kinds` holds, in this order.
  void SetTitleFormat(const CStr& format, CUnitsList kinds);
  /// Rebuilds such a title, and that of the host window, after a change of units.
  void UpdateTitle();

  /// Another user of a file announces a change.
  virtual void OnDataNotify(const CSubsetKey& key, CBaseRequest& notice);
  virtual EAnswer MatchRequest(const CSubsetKey& key, CBaseRequest& request);
  /// Asks the other users of the edited file.
  EAnswer ForwardRequestToOwner(CBaseRequest& request);
  const CSubsetKey& GetFileKey() const { return key_; }
  CFileManager* GetFileManager() const;

 protected:
  /// Unlocking enables every registered field that the status does not lock. An editor whose own rules grey some of
  /// them (a radio choice, a button without data) applies those rules again here; the locked fields stay locked.
  virtual void ReapplyEnableRules() {}

 private:
  /// What audit mode adds to a field's lock bits.
  enum class EAuditRule { None, Standard, LockInTemplate };

  struct LockEntry {
    CKQField* field;
    unsigned bits;
    EAuditRule rule;
  };

  bool IsLockedByAudit(const LockEntry& entry, unsigned status) const;

  std::unique_ptr<NotifyKQI<CKQIEditor>> observer_;
  CSubsetKey key_;
  std::vector<LockEntry> locks_;
  bool templateFile_ = false;
  CStr titleFormat_;
  CUnitsList titleKinds_;
};
