#pragma once

#include <QPointer>
#include <QSplitter>
#include <memory>
#include <vector>

#include "foundation/events/time_one_shot.h"
#include "foundation/file_spec.h"
#include "platform/posted_calls.h"
#include "ui_framework/views/form_dialog.h"
#include "ui_framework/views/form_view.h"
#include "ui_framework/wizard/wizzard_state.h"

class CAnalysisSamplesSubEditor;
class CScrRptView;
class CScrSampleInfo;
class CServiceTestAnalysisState;
class CServiceTestSamplesData;
class CServiceTestSelectSamplesStateView;
class CServiceTestWizard;
class QSplitter;

/// The choice of what a service test runs. In the file form the operator picks a test of the template folder, which
/// becomes a new data file of the user-diagnostics folder with the operator's name in it; in the grid form the operator
/// puts a test that has not run on the port. Either way the script must fit the unit before the run can start.
class CServiceTestSelectSamplesState final : public CWizzardState {
 public:
  CServiceTestSelectSamplesState(CServiceTestWizard& wizard, std::shared_ptr<CServiceTestSamplesData> samples);
  ~CServiceTestSelectSamplesState() override;

  void Enter() override;
  CKQFrameInterface* CreateView(CInstrumentSystemFrame& frame) override;
  void OnButton1() override { OnNext(); }
  void OnButton3() override { Navigate(3); }
  /// A field of the page has gained or lost an error.
  void OnButtonState(bool hasError, CKQFrameInterface* page) override;

  /// Whether the form is the one with the template's file.
  bool UsesFileForm() const;
  void SetTemplateFile(const CFileSpec& file) { template_ = file; }
  const CFileSpec& GetTemplateFile() const { return template_; }
  const CFileSpec& GetNewDocumentFile() const { return newFile_; }
  /// The name of the next data file of the template, from the wizard's counter.
  void ProposeDocumentName();
  void SetView(CServiceTestSelectSamplesStateView* view) { view_ = view; }
  CServiceTestWizard& GetWizard() const { return wizard_; }
  const std::shared_ptr<CServiceTestSamplesData>& GetSamples() const { return samples_; }
  /// What the operator typed, shared by the file forms of every unit.
  static CStr& OperatorText();

 private:
  void OnNext();
  /// The new data file of the template at port 0; false, after telling the operator, when it cannot be made.
  bool CreateDocument();
  /// Whether the test at port 0 fits the unit and has been saved, after telling the operator why not. It holds the test
  /// only meanwhile, so that the run can open it for itself.
  bool IsPortTestReady() const;
  /// Whether the chosen template can be read and has no steps, so that no copy of it is worth making.
  bool IsTemplateWithoutSteps() const;
  /// Tells beside the page that `test` has no steps.
  static void ReportNoSteps(const CFileSpec& test);

  CServiceTestWizard& wizard_;
  std::shared_ptr<CServiceTestSamplesData> samples_;
  CServiceTestSelectSamplesStateView* view_ = nullptr;
  CFileSpec template_;
  CFileSpec newFile_;
  std::uint16_t counter_;
};

/// The page of the choice.
class CServiceTestSelectSamplesStateView final : public CKQFormView {
 public:
  CServiceTestSelectSamplesStateView(CInstrumentSystemFrame& frame, CServiceTestSelectSamplesState& state);
  ~CServiceTestSelectSamplesStateView() override;

  /// Takes what was typed in the grid, and puts the operator's name into the test at port 0.
  void StoreOperatorText();
  void UpdateControls() override;
  /// The grid has changed the port.
  void OnDataChanged() override;
  /// Start is offered while the page names a test and no field has an error.
  void UpdateNextButton();

 private:
  void OnScriptFileChosen();
  void ShowTestInformation(const CFileSpec& file);
  /// Empties the fields without a test.
  void ShowTestInformation(const CScrSampleInfo* information);
  void ShowPortTest();

  CServiceTestSelectSamplesState& state_;
  CStr selectedFile_;
  /// The grid of the port, in the grid form; the view owns it.
  CAnalysisSamplesSubEditor* grid_ = nullptr;
};

/// The result page of a run: the reports chosen in the test, whose entries show in two panes one above the other.
/// The share of the upper pane is kept in the settings as "BodyPos".
class CServiceTestAnalysisStateView final : public CKQFormView {
 public:
  static constexpr double kMinShare = 0.1;
  static constexpr double kMaxShare = 0.9;

  CServiceTestAnalysisStateView(CInstrumentSystemFrame& frame, CServiceTestAnalysisState& state);
  ~CServiceTestAnalysisStateView() override;

  /// The panes stop following the data.
  void CloseReports();
  QSplitter* GetSplitter() const { return splitter_; }
  double GetBodyPosition() const { return position_; }
  /// The splitter was dropped: the upper pane's share is kept, within 0.1 and 0.9.
  void OnSplitterMoved();

  /// The stored share, within 0.1 and 0.9; 0.5 when none is stored or it does not read as a number.
  static double ReadBodyPosition();
  static void WriteBodyPosition(double share);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ResizePanes();
  void OnReportChosen();
  void OnItemChosen(int pane);
  void ApplyPosition();

  CServiceTestAnalysisState& state_;
  QPointer<QSplitter> splitter_;
  std::array<QPointer<QWidget>, 2> panes_;
  std::array<std::unique_ptr<CScrRptView>, 2> views_;
  std::vector<int> reports_;
  int report_ = 0;
  double position_ = 0.5;
};

/// One test of a scheduled run: it takes the next file, asks first when the test wants it and the entry allows, and
/// hands it to the run.
class CSchedDiagState final : public CWizzardState, private CTimeOneShotEvH {
 public:
  CSchedDiagState(CServiceTestWizard& wizard, std::shared_ptr<CServiceTestSamplesData> samples,
                  std::vector<CFileSpec>& tests, bool promptEnabled, std::uint16_t promptMinutes);

  /// Ends a question that is still open, as Cancel.
  ~CSchedDiagState() override;

  void Enter() override;
  void Leave() override;
  void OnButton2() override { Navigate(3); }

 private:
  /// Asks whether the test is to run; no answer within the entry's minutes skips it.
  void Ask(const CStr& message);
  void OnTimer() override;

  std::shared_ptr<CServiceTestSamplesData> samples_;
  std::vector<CFileSpec>& tests_;
  bool promptEnabled_;
  std::uint16_t promptMinutes_;
  CTimeOneShot timer_;
  QPointer<CKQFormDialog> dialog_;
  PostedCalls posted_;
  Lifetime lifetime_;
};

/// Asks whether a scheduled test is to run; it ends as Cancel when nobody answers in time.
class CSchedSkipOrRunDlg final : public CKQFormDialog {
 public:
  explicit CSchedSkipOrRunDlg(const CStr& message);

 private:
  CStr message_;
};
