#pragma once

#include "samples/sample_status.h"
#include "ui_framework/views/kqi_editor.h"

class CCoordSubset;

/// An editor of analysis conditions, or of one of their records, whose fields lock once the sample has data.
class CConditionsPage : public CKQIEditor {
 public:
  int ApplyLockState(unsigned status, bool disableOnly = false) override;

 protected:
  static constexpr unsigned kLockedWithData = sample_status::Complete | sample_status::Entered;
  static constexpr unsigned kLockedOnceStarted = kLockedWithData | sample_status::Analyzing;

  /// `owner` is the subset in which `record` is stored.
  CConditionsPage(int templateId, CEditorHost* host, CDataContainer* record, const CCoordSubset& owner);

  /// The states that lock an ordinary field: some products let it be changed during the analysis.
  unsigned GetLockBits() const { return lockBits_; }
  /// The sample's status; 0 in a document that has none.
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
  unsigned lockBits_;
  unsigned status_ = 0;
};
