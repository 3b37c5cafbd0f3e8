#pragma once

#include "ui_framework/frames/view_frame.h"

/// Shows the manual in the work area, beside a list of its chapters: a desktop need not have a program for Markdown.
class ManualFrame final : public CKQViewFrame {
 public:
  explicit ManualFrame(const CStr& markdown);

 protected:
  bool InitFrame() override;
};
