#pragma once

/// A solver that works in steps, so that a caller may either run it to the end or advance it between other work.
class CNumLongFunction {
 public:
  virtual ~CNumLongFunction() = default;

  /// Allocates the work space, or does one step. Returns true once the solver has finished.
  bool RunSlice();
  /// Runs to the end. Does nothing when the solver has finished already.
  void Run();
  /// Abandons a run in progress and frees its work space. A finished solver stays finished.
  void Release();
  /// Makes the next run start from the beginning. Every setter of a problem calls this.
  void Reset();

 protected:
  virtual void AllocWorkspace() {}
  /// Results must outlive this.
  virtual void FreeWorkspace() {}
  /// Returns true while more steps are needed.
  virtual bool Step() = 0;

 private:
  enum class EState { NotStarted, Running, Finished };
  EState state_ = EState::NotStarted;
};
