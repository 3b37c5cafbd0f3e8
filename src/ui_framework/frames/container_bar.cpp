#include "ui_framework/frames/container_bar.h"

#include <QComboBox>

#include "texts/windows.h"
#include "ui_framework/fields/button_field.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/document_host.h"

ContainerBar::ContainerBar(CContainer& container, bool withModes, bool withReport) : CKQView(&container) {
  const bool isChild = container.GetParent() != nullptr;
  AddButton(SaveButton, isChild ? text::DocumentAccept : text::DocumentSave, EPlace::Left,
            [&container] { container.Save(true); });
  AddButton(CloseButton, isChild ? text::DocumentCancel : text::DocumentClose, EPlace::Left,
            [&container] { container.PostClose(); });
  if (withModes) {
    modes_ =
        static_cast<QComboBox*>(AddControl(form::Combo{ModeSelector}.Tip(L"How the sample is shown"), EPlace::Right));
    modes_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(modes_, &QComboBox::activated, this, [&container](int mode) {
      if (mode != container.GetMode()) container.SetMode(mode);
    });
  }
  if (withReport) {
    AddButton(ReportButton, text::DocumentReport, EPlace::Right, [&container] {
      container.CommitPendingInput();
      DocumentHost::Get().ShowReports(*container.GetSubset());
    });
  }
  InitView();
}

CKQButtonField* ContainerBar::AddButton(Control id, TextId caption, EPlace place, std::function<void()> onClick) {
  return AddResizableField<CKQButtonField>(form::Button{id, CStr(caption).Str()}, place, id, std::move(onClick));
}

void ContainerBar::EnableSave(bool enable) { EnableField(SaveButton, enable); }

void ContainerBar::EnableClose(bool enable) { EnableField(CloseButton, enable); }

void ContainerBar::EnableReport(bool enable) { EnableField(ReportButton, enable); }

void ContainerBar::EnableModes(bool enable) { EnableField(ModeSelector, enable); }

void ContainerBar::SetUntitled(bool untitled) {
  SetFieldText(SaveButton, untitled ? text::DocumentSaveAs : text::DocumentSave);
}

void ContainerBar::SetModes(const std::vector<CStr>& names, int current) {
  if (!modes_) return;
  modes_->clear();
  for (const CStr& name : names) modes_->addItem(name.ToQString());
  modes_->setCurrentIndex(current);
}
