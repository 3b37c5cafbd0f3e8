#include "shell/ui/window_menu.h"

#include <QMdiArea>
#include <QMenu>

#include "shell/commands.h"
#include "ui_framework/fields/list_box_field.h"
#include "ui_framework/frames/view_frame.h"
#include "ui_framework/menus/menu.h"
#include "ui_framework/views/form_dialog.h"

namespace {

constexpr int kListedWindows = command::MoreWindows - command::FirstWindow;

enum Control { WindowList = 100 };

const form::Template kWindowsForm{51000, L"Windows", [] {
                                    return form::Column{
                                        form::Label{L"&Open windows:"},
                                        form::ListBox{WindowList}.Chars(64).Lines(14),
                                        form::Buttons{form::Button{form::OkButton, L"&Activate"}.Default(),
                                                      form::Button{form::CancelButton, L"Cancel"}},
                                    };
                                  }};

}  // namespace

WindowMenu::WindowMenu(zMenu& menu, QMenu& popup, QMdiArea& workArea)
    : menu_(menu), popup_(popup), workArea_(workArea), fixedItemCount_(static_cast<int>(popup.actions().size())) {
  menu.OnOpening(this, &WindowMenu::Rebuild);
  menu.OnCommand(command::CascadeWindows, this, [this] { workArea_.cascadeSubWindows(); });
  menu.OnCommand(command::TileWindows, this, [this] { workArea_.tileSubWindows(); });
  menu.OnCommand(command::MoreWindows, this, &WindowMenu::ChooseFromAll);
  for (int index = 0; index < kListedWindows; ++index)
    menu.OnCommand(command::FirstWindow + index, this, [this, index] { Activate(index); });
}

WindowMenu::~WindowMenu() { menu_.UnsubscribeAll(this); }

void WindowMenu::UpdateList() {
  for (QMdiSubWindow* window : workArea_.subWindowList()) {
    if (std::ranges::count(windows_, QPointer(window)) == 0) windows_.emplace_back(window);
  }
  std::erase_if(windows_, [](const auto& window) { return !window || window->isHidden(); });

  // The active window is always among those listed.
  const auto active = std::ranges::find(windows_, QPointer(workArea_.currentSubWindow()));
  if (active == windows_.end() || active - windows_.begin() < kListedWindows) return;
  std::swap(*active, windows_[kListedWindows]);
  std::ranges::rotate(windows_, windows_.begin() + 1);
}

void WindowMenu::Rebuild() {
  UpdateList();
  qDeleteAll(popup_.actions().mid(fixedItemCount_));
  menu_.EnableMenuItem(command::CascadeWindows, !windows_.empty());
  menu_.EnableMenuItem(command::TileWindows, !windows_.empty());
  if (windows_.empty()) return;

  popup_.addSeparator();
  for (int index = 0; index < std::min<int>(windows_.size(), kListedWindows); ++index) {
    const CommandId command = command::FirstWindow + index;
    const QString title = windows_[index]->windowTitle().replace(u'&', QStringLiteral("&&"));
    menu_.InsertEntry(popup_, nullptr,
                      menu::Item(command, L"&" + std::to_wstring(index + 1) + L" " + title.toStdWString()));
    menu_.CheckMenuItem(command, windows_[index] == workArea_.currentSubWindow());
  }
  if (std::ssize(windows_) > kListedWindows)
    menu_.InsertEntry(popup_, nullptr, menu::Item(command::MoreWindows, L"&More Windows..."));
}

void WindowMenu::Activate(int index) {
  if (index < 0 || index >= std::ssize(windows_)) return;
  if (auto* frame = dynamic_cast<CKQViewFrame*>(windows_[index].data())) frame->ActivateFrame();
}

void WindowMenu::ChooseFromAll() {
  CKQFormDialog dialog(workArea_.window(), kWindowsForm);
  auto* list = dialog.AddField<CKQListBoxField>(WindowList);
  for (const auto& window : windows_)
    list->AddItem(window ? window->windowTitle() : QString(), CKQListBoxField::kNoItemData,
                  window == workArea_.currentSubWindow());
  list->On(EEventKind::ItemActivated, [&dialog] { dialog.OnOK(); });
  if (dialog.RunModal()) Activate(list->GetCurSel());
}
