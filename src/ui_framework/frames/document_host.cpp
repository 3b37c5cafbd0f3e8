#include "ui_framework/frames/document_host.h"

namespace {
DocumentHost* installed = nullptr;
}

DocumentHost& DocumentHost::Get() {
  static DocumentHost fallback;
  return installed ? *installed : fallback;
}

void DocumentHost::Install(DocumentHost* host) { installed = host; }
