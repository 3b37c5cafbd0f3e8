#pragma once

#include <memory>
#include <vector>

#include "foundation/option_flags.h"
#include "foundation/storage/coord_subset.h"
#include "report_model/report_ids.h"

class CReportRun;
struct SScriptDataSeries;

/// The face of a report type that has an option editor.
class CEditReportType {
 public:
  virtual ~CEditReportType() = default;
  /// Creates the editor in the window; false when it could not.
  virtual bool Edit(CContainer* window) = 0;
};

/// What tells one report type from another.
struct SReportIdentity {
  EOption category;  ///< The type is offered and produced only while this option is set.
  ReportId id;
  TextId title;
  TextId name;
  bool usesPressurePoints;  ///< Points of a pressure table can be assigned to it, and excluded from it.
};

/// The base of every report type. Its options are a subset, stored as a child of a sample's report options, so a
/// concrete class gives `GetTypeId` and ends its constructor with `Load`.
class CReportTypeBase : public CCoordSubset {
 public:
  /// A catalogue's report type, with the options that the file holds.
  CReportTypeBase(CFileManager* manager, const CFileSpec& path, EAccessMode mode, const SReportIdentity& identity);
  /// For `CreateInstance`.
  CReportTypeBase(CCoordSubset* parent, const SReportIdentity& identity);

  /// A report type of the same class as a child of `parent`.
  virtual std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const = 0;

  // Identity.

  ReportId GetOptionCode() const { return id_; }
  EOption GetCategory() const { return category_; }
  bool IsOffered() const { return IsOptionSet(category_); }
  bool GetPressurePointFlag() const { return usesPressurePoints_; }
  /// Name and title are stored with the options; the default name, which lists show, is always the program's.
  const CStr& GetName() const { return name_; }
  const CStr& GetTitle() const { return title_; }
  virtual CStr GetDefaultName() const { return defaultName_; }
  /// For example "LangmuirReportType".
  virtual CStr GetTypeKey() const = 0;
  /// For example "Langmuir Reports".
  virtual CStr GetDisplayName() const = 0;
  virtual TextId GetExtraTextId() const { return TextId::None; }
  /// The default name stays.
  void SetReportIdentity(ReportId id, TextId title, TextId name);

  // Producing.

  /// The number of pages that the present options ask for.
  virtual int GetSubReportCount() const = 0;
  /// Whether the point at `index` of an isotherm takes part. The base takes the adsorption branch.
  virtual bool UsesPoint(int index, int pointCount, int adsorptionCount, int desorptionCount) const;
  /// Appends the results for one data set of the last run (0 is the sample, then the overlays) for a user's script.
  virtual void AppendScriptData(SScriptDataSeries& series, int dataSet);

  // Editing.

  virtual bool HasOptions() const { return true; }
  /// The form of the option editor; 0 when there is none.
  virtual int GetEditorTemplateId() const { return 0; }
  virtual CEditReportType* GetEditInterface() { return nullptr; }
  /// Set while an interactive editor works on the report type.
  bool GetOptionFlag() const { return interactive_; }
  void SetOptionFlag(bool on) { interactive_ = on; }

  /// The interactive editors that the type adds to a sample's window.
  virtual int GetEntryCount() const { return 0; }
  virtual CStr GetEntryName(int index) const;
  /// Opens one of them in `window`; false when it does not. The editor may keep the run, which holds the prepared data
  /// of `sample`; a type opens nothing over the run or the sample of another kind. `isotherm` is the isotherm report
  /// type of the sample's list.
  virtual bool RunEntry(CContainer* window, CReportTypeBase& isotherm, std::shared_ptr<CReportRun> run,
                        CCoordSubset& sample, int index);

  // The errors of one run, shown in place of the report. While collection is off, nothing is recorded and the four
  // that record answer false.

  bool AddError(const CStr& text);
  bool AddErrorById(TextId text) { return collectErrors_ && AddError(text); }
  bool ReportNoDataError();
  bool ReportMemoryError();
  void SetCollectErrors(bool on) { collectErrors_ = on; }
  bool IsCollectingErrors() const { return collectErrors_; }
  bool HasErrors() const { return !errors_.empty(); }
  const std::vector<CStr>& GetErrors() const { return errors_; }
  /// Every run, interactive ones too, starts with this. A subclass also forgets which headings it has given.
  virtual void ResetErrors() { errors_.clear(); }

  // Subclasses call these first and add their own part.
  void SetDefaults() override {}
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  void TakeIdentity(const SReportIdentity& identity);

  EOption category_{};
  ReportId id_ = 0;
  bool usesPressurePoints_ = false;
  CStr name_;
  CStr title_;
  CStr defaultName_;
  bool interactive_ = false;
  bool collectErrors_ = true;
  std::vector<CStr> errors_;
};

/// For a calculation that another report type asks of `type`: while it lives, `type` records no errors, so that a
/// failure is listed once, by the run of its own pages. It gives the collection back as it found it.
class CErrorsHeldBack {
 public:
  explicit CErrorsHeldBack(CReportTypeBase& type) : type_(type), collecting_(type.IsCollectingErrors()) {
    type_.SetCollectErrors(false);
  }
  ~CErrorsHeldBack() { type_.SetCollectErrors(collecting_); }
  CErrorsHeldBack(const CErrorsHeldBack&) = delete;
  CErrorsHeldBack& operator=(const CErrorsHeldBack&) = delete;

 private:
  CReportTypeBase& type_;
  bool collecting_;
};
