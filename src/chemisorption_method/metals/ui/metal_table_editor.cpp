#include "chemisorption_method/metals/ui/metal_table_editor.h"

#include <QMdiArea>

#include "chemisorption_method/metals/material.h"
#include "chemisorption_method/metals/ui/metal_grid.h"
#include "chemisorption_method/metals/ui/sto_param_editor.h"
#include "texts/metals.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/workspace.h"

namespace {

using namespace form;

Element MetalLayout(int gridChars) {
  return Column{
      Grid{MetalTableEditor::Metals}.Chars(gridChars).Lines(17),
      Row{CKQGridSubEditor::ButtonRow(), Spring{}, Button{MetalTableEditor::Stoichiometry, L"S&toichiometry..."}},
  };
}

const Template kLibraryTemplate{MetalTableEditor::kLibraryForm, L"Metal Library", [] { return MetalLayout(72); }};
const Template kSampleTemplate{MetalTableEditor::kSampleForm, L"Active Metals", [] { return MetalLayout(118); }};

CContainer* FindWindowOf(const CCoordSubset* subset) {
  if (!Workspace::Get()) return nullptr;
  for (QMdiSubWindow* frame : Workspace::Get()->WorkArea()->subWindowList()) {
    auto* window = dynamic_cast<CContainer*>(frame);
    if (window && window->GetSubset() == subset) return window;
  }
  return nullptr;
}

}  // namespace

MetalTableEditor::MetalTableEditor(CEditorHost* host, MetalSubset& library)
    : MetalTableEditor(kLibraryForm, host, library, library.GetTable()) {}

MetalTableEditor::MetalTableEditor(CEditorHost* host, MetalTable& sampleMetals)
    : MetalTableEditor(kSampleForm, host, sampleMetals, sampleMetals) {}

MetalTableEditor::MetalTableEditor(int templateId, CEditorHost* host, CDataContainer& data, MetalTable& metals)
    : Editor(templateId, host, &data),
      metals_(metals),
      grid_(new MetalGrid(this, Metals, metals, templateId == kSampleForm)) {
  SaveSnapshot();
  AddField<CKQButtonField>(Stoichiometry, [this] { EditStoichiometry(); });
  InitView();
}

void MetalTableEditor::EditStoichiometry() {
  const int row = grid_->GetCurrentRow();
  if (row < 0 || row >= metals_.GetCount()) return;
  StoParameters edited = metals_[row].stoichiometry;
  StoParamEditor dialog(GetWnd(), edited, metals_[row].name);
  if (!dialog.RunModal() || !dialog.IsModified()) return;
  metals_[row].stoichiometry = edited;
  SetModified(true);
}

bool MetalSubset::Edit(CContainer* window) {
  new MetalTableEditor(window, *this);
  return true;
}

CContainer* MetalSubset::OpenContainerWindow() {
  if (CContainer* open = FindWindowOf(this)) {
    open->ActivateFrame();
    return open;
  }
  auto* window = new CContainer(this, false);
  if (!window->CreateAndShow()) return nullptr;
  window->SetTitle(text::MetalLibraryTitle);
  return window;
}
