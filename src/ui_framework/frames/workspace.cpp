#include "ui_framework/frames/workspace.h"

namespace {
Workspace* instance = nullptr;
}

Workspace::Workspace() { instance = this; }

Workspace::~Workspace() {
  if (instance == this) instance = nullptr;
}

Workspace* Workspace::Get() { return instance; }

zMenu* GetMainMenu() { return instance ? &instance->MainMenu() : nullptr; }
