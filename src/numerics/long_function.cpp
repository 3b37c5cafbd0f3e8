#include "numerics/long_function.h"

bool CNumLongFunction::RunSlice() {
  if (state_ == EState::NotStarted) {
    AllocWorkspace();
    state_ = EState::Running;
  } else if (state_ == EState::Running && !Step()) {
    state_ = EState::Finished;
    FreeWorkspace();
  }
  return state_ == EState::Finished;
}

void CNumLongFunction::Run() {
  while (!RunSlice()) {
  }
}

void CNumLongFunction::Release() {
  if (state_ != EState::Running) return;
  FreeWorkspace();
  state_ = EState::NotStarted;
}

void CNumLongFunction::Reset() {
  Release();
  state_ = EState::NotStarted;
}
