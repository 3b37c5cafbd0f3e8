#include "python_reports/udr_script.h"

#include "foundation/format.h"
#include "python_reports/interpreter/python_library.h"
#include "python_reports/udr_read_back.h"
#include "report_model/script_data_series.h"
#include "texts/python_reports.h"

using namespace NPython;

namespace {

constexpr char kModuleName[] = "tvx";
constexpr char kModuleSource[] =
#include "tvx_module.inc"
    ;

/// Takes the pending error out of the interpreter, with its traceback.
CPyObject TakeError() {
  PyObject *type = nullptr, *value = nullptr, *traceback = nullptr;
  PyErr_Fetch(&type, &value, &traceback);
  PyErr_NormalizeException(&type, &value, &traceback);
  if (value && traceback) PyException_SetTraceback(value, traceback);
  Py_XDECREF(type);
  Py_XDECREF(traceback);
  return {value, false};
}

CStr TakeErrorText() {
  const CPyObject error = TakeError();
  return error.IsValid() ? CPyString(CPyObject(PyObject_Repr(error.Get()), false)).ToCStr() : CStr();
}

CStr CapturedText(const CPyObject& module, const CStr& stream) {
  if (PyErr_Occurred()) return {};
  return CPyString(CPyAttribute(CPyAttribute(module, stream), L"getvalue").Call()).ToCStr();
}

}  // namespace

CUDRScript::CUDRScript(std::shared_ptr<SUDROutput> output, CStr titlePrefix, CStr scriptText)
    : output_(std::move(output)),
      titlePrefix_(std::move(titlePrefix)),
      scriptText_(std::move(scriptText)),
      timedOutText_(LoadFormat(text::ScriptTimedOut) % GetScriptTimeLimit()) {}

void CUDRScript::Execute() {
  CPyManager::Instance().Post(shared_from_this());
  const EOutcome outcome = WaitForCompletion();
  if (outcome == EOutcome::Abandoned) {
    output_->AddError(MakeError({}, {}, StoppedText()));
    return;
  }
  const NThread::CMutexLock lock(GetMutex());
  if (outcome == EOutcome::Failed && result_.GetCount() == 0) Fail({}, {}, text::ScriptNotStarted);
  output_->items.insert(output_->items.end(), result_.items.begin(), result_.items.end());
}

bool CUDRScript::Run() {
  const SDeclaredReports declared{CPyList(), CPyList(), CPyList()};
  const CPyDict params;
  params.SetItem("DataType", CPyString(GetDataType()));
  const auto notStarted = [this] { return Fail({}, TakeErrorText(), text::ScriptNotStarted); };
  if (!FillParams(params)) return notStarted();

  const CPyModule module(kModuleName, kModuleSource);
  const CPyAttribute initialize(module, L"_Initialize");
  if (!initialize.Call({declared.graphs, declared.tables, declared.summaries, params}).IsValid()) return notStarted();

  const bool ranToItsEnd = RunScriptText(module);
  const CPyObject error = TakeError();
  const bool timedOut = CPyManager::EndInterruption();
  if (!ranToItsEnd) CPyAttribute(module, L"_PrintException").Call({error});

  const CStr standardOutput = CapturedText(module, L"_stdout");
  const CStr standardError = CapturedText(module, L"_stderr");
  if (HasPythonError()) {
    const CStr reason = TakeErrorText();
    return Fail(standardOutput, standardError, CPyString(CPyAttribute(module, L"_lastError")).ToCStr() + reason);
  }
  if (!ranToItsEnd || !standardError.IsEmpty())
    return Fail(standardOutput, standardError, timedOut ? StoppedText() : CStr());

  const NThread::CMutexLock lock(GetMutex());
  result_ = declared.ReadBack(titlePrefix_);
  return true;
}

bool CUDRScript::RunScriptText(const CPyObject& module) {
  // Not the interpreter's simple runner: on `sys.exit()` that ends the whole program.
  const CPyObject code = CPyAttribute(module, L"_Compile").Call({CPyString(scriptText_)});
  PyObject* const main = code.IsValid() ? PyImport_AddModule("__main__") : nullptr;
  if (!main) return false;
  const CPyObject names(PyModule_GetDict(main), true);
  return CPyObject(PyEval_EvalCode(code.Get(), names.Get(), names.Get()), false).IsValid();
}

CStr CUDRScript::StoppedText() const { return WasCancelled() ? CStr(text::ScriptCancelled) : timedOutText_; }

bool CUDRScript::Fail(const CStr& standardOutput, const CStr& standardError, const CStr& more) {
  const NThread::CMutexLock lock(GetMutex());
  result_.AddError(MakeError(standardOutput, standardError, more));
  return false;
}

SUDRError CUDRScript::MakeError(const CStr& standardOutput, const CStr& standardError, const CStr& more) const {
  return {titlePrefix_ + CStr(text::ErrorReportSuffix).TrimLeft(), standardOutput, standardError,
          standardOutput + standardError + more};
}

CPyList CUDRScript::MakeFloatList(std::span<const double> values) {
  const CPyList list;
  for (const double value : values) list.Append(CPyFloat(value));
  return list;
}

void CUDRScript::AddFloatEntries(const CPyDict& dict, const std::map<std::string, double>& entries) {
  for (const auto& [key, value] : entries) dict.SetItem(key.c_str(), CPyFloat(value));
}

void CUDRScript::AddTextEntries(const CPyDict& dict, const std::map<std::string, CStr>& entries) {
  for (const auto& [key, value] : entries) dict.SetItem(key.c_str(), CPyString(value));
}

CPyList CUDRScript::MakePoreDataList(const SScriptDataSeries& results) {
  const CPyList list;
  if (!results.values.empty()) list.Append(MakeFloatList(results.values));
  if (!results.x.empty()) {
    list.Append(MakeFloatList(results.x));
    list.Append(MakeFloatList(results.y));
  }
  list.Append(CPyString(results.label));
  return list;
}

bool CUDRScript::HasPythonError() { return PyErr_Occurred() != nullptr; }
