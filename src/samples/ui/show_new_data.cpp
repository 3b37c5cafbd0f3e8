#include "samples/ui/show_new_data.h"

#include "ui_framework/frames/container.h"
#include "ui_framework/views/editor.h"

void ShowNewData(CKQBaseView& view) {
  const auto* editor = dynamic_cast<const Editor*>(&view);
  if (CContainer* window = editor ? editor->GetHostWindow<CContainer>() : nullptr) {
    window->RefreshAll();
  } else {
    view.UpdateControls();
  }
  view.SetModified(true);
}
