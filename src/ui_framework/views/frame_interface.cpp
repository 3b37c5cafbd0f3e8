#include "ui_framework/views/frame_interface.h"

CKQFrameInterface::CKQFrameInterface(CPanelHost* frame) {
  if (frame) frame_ = frame->self_;
}

CKQFrameInterface::~CKQFrameInterface() {
  if (CPanelHost* frame = GetOwnerFrame()) frame->RemoveChild(this);
}

CPanelHost* CKQFrameInterface::GetOwnerFrame() const {
  const auto frame = frame_.lock();
  return frame ? *frame : nullptr;
}
