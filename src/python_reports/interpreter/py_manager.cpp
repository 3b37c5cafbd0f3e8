#include "python_reports/interpreter/py_manager.h"

#include <algorithm>
#include <csignal>
#include <mutex>

#include "python_reports/interpreter/py_object.h"
#include "python_reports/interpreter/python_library.h"

using namespace NPython;

namespace {

/// A signal needs no interpreter lock, which a runaway script holds, and also ends a sleep or another system call.
constexpr int kInterruptSignal = SIGUSR2;

/// Where the running job stands. It tells a signal for that job from a late one for the job before, and a signal sent
/// again from one that comes after the job has tidied up.
enum class EInterruption { None, Requested, Ended };
std::atomic<EInterruption> interruption = EInterruption::None;

CStr& BaseFolder() {
  static CStr& folder = *new CStr;
  return folder;
}

int RaiseAtEveryLine(PyObject*, PyFrameObject*, int event, PyObject*) {
  if (event != PyTrace_LINE) return 0;
  PyErr_SetNone(KeyboardInterrupt());
  return -1;
}

PyObject* OnInterruptSignal(PyObject*, PyObject*) {
  if (interruption != EInterruption::Requested) return Py_NewRef(None());
  PyEval_SetTrace(RaiseAtEveryLine, nullptr);  // One exception alone, a script could catch.
  PyErr_SetNone(KeyboardInterrupt());
  return nullptr;
}

bool InstallInterruptHandler() {
  static PyMethodDef handler{"interrupt", OnInterruptSignal, METH_VARARGS};
  const CPyAttribute install(CPyObject(PyImport_ImportModule("signal"), false), L"signal");
  return install.Call({CPyInt(kInterruptSignal), CPyObject(PyCFunction_New(&handler, nullptr), false)}).IsValid();
}

bool StartInterpreter() {
  PyPreConfig preConfig;
  PyPreConfig_InitIsolatedConfig(&preConfig);
  preConfig.utf8_mode = 1;
  if (PyStatus_Exception(Py_PreInitialize(&preConfig))) return false;

  PyConfig config;
  PyConfig_InitIsolatedConfig(&config);
  config.site_import = 1;
  config.write_bytecode = 0;
  PyStatus status = PyConfig_SetString(&config, &config.home, BaseFolder().GetString());
  if (!PyStatus_Exception(status))
    status = PyConfig_SetString(&config, &config.executable, (BaseFolder() + L"/bin/python3").GetString());
  if (!PyStatus_Exception(status)) status = Py_InitializeFromConfig(&config);
  PyConfig_Clear(&config);
  return !PyStatus_Exception(status) && InstallInterruptHandler();
}

}  // namespace

CPyManager& CPyManager::Instance() {
  static CPyManager& manager = *new CPyManager;
  return manager;
}

CPyManager::CPyManager() {
  SetPythonBaseFolder(L"" TARVEX_PYTHON_HOME);
  StartWorker();
}

bool CPyManager::StartWorker() {
  if (!workerStarted_) workerStarted_ = Start() == EStartResult::Started;
  return workerStarted_;
}

void CPyManager::Post(PyJob job) {
  // Without the thread nothing would ever take the job, and its report would wait for it in vain.
  if (!StartWorker()) {
    if (job) job->OnFailed();
    return;
  }
  {
    const NThread::CMutexLock lock(queue_.mutex);
    queue_.waiting.push_back(std::move(job));
  }
  queue_.posted.Release();
}

void CPyManager::Cancel(const PyJob& job) {
  const NThread::CMutexLock lock(queue_.mutex);
  if (queue_.current == job)
    queue_.current.reset();
  else if (const auto waiting = std::ranges::find(queue_.waiting, job); waiting != queue_.waiting.end())
    queue_.waiting.erase(waiting);
}

void CPyManager::Interrupt(const PyJob& job) {
  const NThread::CMutexLock lock(queue_.mutex);
  if (!job || queue_.current != job) return;
  EInterruption state = EInterruption::None;
  if (!interruption.compare_exchange_strong(state, EInterruption::Requested) && state != EInterruption::Requested)
    return;  // The job has ended its script.
  // To the interpreter's own thread: only there does the signal also end a sleep or another blocking call.
  pthread_kill(worker_, kInterruptSignal);
}

bool CPyManager::EndInterruption() {
  PyEval_SetTrace(nullptr, nullptr);
  return interruption.exchange(EInterruption::Ended) == EInterruption::Requested;
}

int CPyManager::Run() {
  worker_ = pthread_self();
  const bool started = Library().Open() && StartInterpreter();
  for (;;) {
    queue_.posted.Wait();
    const PyJob job = TakeNextJob();
    if (!job) continue;
    if (!started) {
      Finish(false);
      continue;
    }
    PyErr_Clear();
    const bool succeeded = job->Run();
    PyErr_Clear();
    EndInterruption();
    Finish(succeeded);
  }
}

PyJob CPyManager::TakeNextJob() {
  const NThread::CMutexLock lock(queue_.mutex);
  if (queue_.waiting.empty()) return nullptr;  // It was cancelled.
  interruption = EInterruption::None;
  queue_.current = std::move(queue_.waiting.front());
  queue_.waiting.pop_front();
  return queue_.current;
}

void CPyManager::Finish(bool succeeded) {
  const NThread::CMutexLock lock(queue_.mutex);
  if (const PyJob job = std::exchange(queue_.current, nullptr)) succeeded ? job->OnSucceeded() : job->OnFailed();
}

void SetPythonBaseFolder(const CStr& folder) {
  if (BaseFolder().IsEmpty()) BaseFolder() = folder;
}
