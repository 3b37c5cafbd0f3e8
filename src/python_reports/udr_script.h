#pragma once

#include <map>

#include "python_reports/interpreter/awaited_job.h"
#include "python_reports/interpreter/py_object.h"
#include "python_reports/udr_output.h"

struct SScriptDataSeries;

/// Runs one user's script for one sample. A subclass copies the sample's data when it is made, on the UI thread, and
/// hands it to the script in `FillParams`.
class CUDRScript : public CAwaitedJob {
 public:
  CUDRScript(std::shared_ptr<SUDROutput> output, CStr titlePrefix, CStr scriptText);

  /// Posts the job, waits for it, and appends to the output either what the script declared or one error record.
  void Execute();

  bool Run() override;

 protected:
  /// The kind of sample, such as "Chemisorption".
  virtual CStr GetDataType() const = 0;
  virtual bool FillParams(const NPython::CPyDict& /*params*/) { return true; }

  static NPython::CPyList MakeFloatList(std::span<const double> values);
  static void AddFloatEntries(const NPython::CPyDict& dict, const std::map<std::string, double>& entries);
  static void AddTextEntries(const NPython::CPyDict& dict, const std::map<std::string, CStr>& entries);
  /// Another report's results as the module reads them: (values, name), or (boundaries, volumes, name).
  static NPython::CPyList MakePoreDataList(const SScriptDataSeries& results);
  static bool HasPythonError();

 private:
  bool RunScriptText(const NPython::CPyObject& module);
  /// Why an interrupted script did not end: the operator's Cancel, or the time limit.
  CStr StoppedText() const;
  /// Leaves an error record; returns false.
  bool Fail(const CStr& standardOutput, const CStr& standardError, const CStr& more = {});
  SUDRError MakeError(const CStr& standardOutput, const CStr& standardError, const CStr& more) const;

  const std::shared_ptr<SUDROutput> output_;
  const CStr titlePrefix_;
  const CStr scriptText_;
  const CStr timedOutText_;
  /// The worker writes only here: a job that was abandoned must not touch the report type's output.
  SUDROutput result_;
};
