#pragma once

#include <memory>
#include <vector>

#include "analysis/samples/analysis_samples_data.h"
#include "samples/sample_base.h"
#include "samples/sample_mass.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/sub_editor.h"

class CMassFieldsSubEditor;
class CMethodCombo;

/// The controls of a sample table; a form may leave out any. Those of a port have the first id plus the port.
namespace port_control {
enum {
  FirstTubeMass = 260,
  FirstSampleMass = 270,
  FirstTotalMass = 280,
  FirstDensity = 290,
  FirstWarmFreeSpace = 300,
  FirstColdFreeSpace = 310,
  FirstNew = 550,
  FirstBrowse = 600,
  FirstOpen = 650,
  FirstRemove = 700,
  FirstFile = 750,
  FirstLabel = 800,
  Method = 1169,
  // About the sample that was assigned last.
  Operator = 1043,
  Comment = 1117,
  SchedulePrompt = 1669,
  TestCount = 1670,
};
}  // namespace port_control

/// The rows in which the operator puts samples on ports. It keeps the table, the rows and the samples' document windows
/// in step, and calls the view's `OnDataChanged` after each change. While a sample's window is open, its row is locked.
class CAnalysisSamplesSubEditor : public CSubEditor, private CSampleBaseEvtNotify, private CContainer::CObserver {
 public:
  /// Opens the table's samples for editing. The view shows them with `UpdateControls`, after its `InitView`.
  CAnalysisSamplesSubEditor(CKQBaseView* view, std::shared_ptr<CAnalysisSamplesData> table, bool withMasses,
                            SubsetType methodType);
  ~CAnalysisSamplesSubEditor() override;

  void Refresh() override { RefreshAll(); }
  void RefreshAll();
  virtual void RefreshRow(int port);
  /// Takes what was typed into the samples, without saving them.
  void CommitAll();
  void CommitRow(int port);
  /// False when a window stays open or a sample could not be saved.
  [[nodiscard]] bool CloseWindowsAndSave();
  void ShowPort(int port, bool show);
  /// Whether the operator has changed a mass or a free space in the row.
  bool WasWeighed(int port) const { return rows_.at(port).weighed; }

 protected:
  CAnalysisSamplesData& GetTable() const { return *table_; }
  /// Makes a field part of the port's row, to be edited while the sample can be.
  void AddRowField(int port, CKQField* field) { rows_.at(port).sampleFields.push_back(field); }
  /// Stores the row's values in its sample; true when a mass or a free space has changed.
  virtual bool StoreRow(int port, CSampleBase& sample);
  virtual void OnPortChanged(int /*port*/) {}
  /// May rename the file of a sample that is about to be made from a method.
  virtual void PrepareMethodFile(CFileSpec& /*file*/, const CFileSpec& /*methodFile*/) {}
  virtual void RemovePort(int port);

 private:
  struct SRow {
    CStr label;
    CSampleMass mass;
    /// The sample from which these were filled; they are stored in no other.
    std::weak_ptr<CSampleBase> shown;
    bool weighed = false;
    CMassFieldsSubEditor* massEditor = nullptr;
    std::vector<CKQField*> sampleFields;
    /// The sample's window, while it is being watched.
    CContainer* window = nullptr;
    /// A new sample whose window is open, and which comes on the port once it is saved.
    CFileSpec pendingNewFile;
    /// The other name under which the sample was saved, which comes on the port when its window closes.
    CFileSpec pendingAssignment;
  };

  void CreateRow(int port, bool withMasses);
  void UpdateButtons(int port);
  CContainer* FindRowWindow(int port) const;
  CContainer* WatchWindow(int port);
  bool ValidateRow(int port);
  void NewSample(int port);
  void BrowsePort(int port);
  void OpenSample(int port);
  void OnMethodChosen();
  bool MakeSampleFromMethod(int port, const CFileSpec& methodFile);
  void AssignPending(int port, CFileSpec file);
  void ShowNewlyAssigned();
  void ShowSampleInfo(const CSampleBase& sample);

  void OnContainerDestroyed(CContainer* window) override;
  void OnContainerSaved(CContainer* window) override;
  void OnSampleWritten(const CFileSpec& sampleFile, const CFileSpec& writtenFile) override;

  std::shared_ptr<CAnalysisSamplesData> table_;
  std::vector<SRow> rows_;
  CStr methodName_;
  CMethodCombo* methodCombo_ = nullptr;
};
