#pragma once

#include <memory>

#include "samples/sample_status.h"
#include "ui_framework/views/kqi_editor.h"

class CCoordSubset;
class CollectedDataFollower;

/// An editor of analysis conditions, or of one of their records, whose fields lock once the sample has data. Entered
/// data without points locks none of them: the points will be made with the conditions as they are then chosen. The
/// page locks again as points come in.
class CConditionsPage : public CKQIEditor {
 public:
  /// Locks by the status that the sample's collected data gives (`CSampleBase::GetLockingStatus`); a page adds its own
  /// rules in `LockPage`.
  int ApplyLockState(unsigned status, bool disableOnly = false) final;

 protected:
  static constexpr unsigned kLockedWithData = sample_status::Complete | sample_status::Entered;
  static constexpr unsigned kLockedOnceStarted = kLockedWithData | sample_status::Analyzing;

  /// `owner` is the subset in which `record` is stored.
  CConditionsPage(int templateId, CEditorHost* host, CDataContainer* record, const CCoordSubset& owner);
  ~CConditionsPage() override;

  /// Locks the page's fields by the locking status.
  virtual int LockPage(unsigned status, bool disableOnly);

  /// The states that lock an ordinary field: some products let it be changed during the analysis.
  unsigned GetLockBits() const { return lockBits_; }
  /// The locking status; 0 in a document that has none.
  unsigned GetStatus() const { return status_; }

  /// Registers an ordinary field. Register a check box or radio group after the fields that it enables, so that its
  /// rules have the last word when the page is unlocked.
  template <class Field>
  Field* Lockable(Field* field) {
    RegisterLockControl(field, lockBits_);
    return field;
  }

  /// The last step of a constructor.
  void Open();

 private:
  const CCoordSubset& owner_;
  unsigned lockBits_;
  unsigned status_ = 0;
  /// For the conditions of a chemisorption sample, whose points lock them.
  std::unique_ptr<CollectedDataFollower> points_;
};
