#pragma once

#include <memory>

#include "python_reports/interpreter/awaited_job.h"

/// The wait of a script that runs long, as the start of a unit shows its own: a small window that says what runs, with
/// Cancel. While it is open, the operator's input reaches it and no other window.
std::unique_ptr<CJobWait> OpenScriptWait(const CStr& text, std::function<void()> cancel);

/// The form of that window.
inline constexpr int kScriptWaitForm = 1037;
