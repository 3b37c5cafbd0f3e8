#include "shell/ui/help_menu.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include "foundation/file_version_info.h"
#include "foundation/msg_box.h"
#include "platform/file_system.h"
#include "platform/home_folder.h"
#include "shell/commands.h"
#include "shell/desktop.h"
#include "shell/ui/manual_frame.h"
#include "shell/user_menu.h"
#include "texts/shell.h"
#include "ui_framework/menus/icons.h"
#include "ui_framework/menus/menu.h"
#include "ui_framework/views/form_dialog.h"

namespace {

using namespace form;

enum Control { Company = 101, Product = 102, Version = 103, Copyright = 104, Trademarks = 105, Logo = 106 };

QWidget* CreateLogo(QWidget* parent) {
  constexpr int kSide = 64;
  auto* logo = new QLabel(parent);
  logo->setPixmap(LoadIcon(icon::Product).pixmap(kSide));
  logo->setAlignment(Qt::AlignTop);
  return logo;
}

const Template kAboutForm{100, L"About", [] {
                            return Column{
                                Row{
                                    Custom{Logo, CreateLogo}.Wide(0).Tall(0),
                                    Gap{},
                                    Column{
                                        Value{Product}.Bold(),
                                        Row{Label{L"Version"}, Value{Version}},
                                        Value{Company},
                                        Text{Copyright}.Chars(44),
                                        Text{Trademarks}.Chars(44),
                                    },
                                },
                                Buttons{Button{OkButton, L"OK"}.Default()},
                            };
                          }};

}  // namespace

HelpMenu::HelpMenu(zMenu& menu, QMenu& popup, QWidget& mainWindow) : menu_(menu), mainWindow_(mainWindow) {
  const CFileSpec manualPages = CFileSpec::InHome(L"manual/index.htm");
  menu.ShowMenuItem(command::ManualPages, manualPages.Exists());
  menu.OnCommand(command::ManualPages, this, [manualPages] { OpenWithDesktop(manualPages); });
  menu.ShowMenuItem(command::OpenLink, false);
  menu.OnCommand(command::OpenLink, this, [this] { OpenWebAddress(link_); });
  menu.OnCommand(command::Help, this, &HelpMenu::ShowManual);
  menu.OnCommand(command::About, this, &HelpMenu::ShowAbout);
  BuildUserMenu(popup);
}

HelpMenu::~HelpMenu() { menu_.UnsubscribeAll(this); }

void HelpMenu::SetLink(const CStr& link) {
  link_ = link;
  menu_.ShowMenuItem(command::OpenLink, !link.IsEmpty());
  if (QAction* item = menu_.FindItem(command::OpenLink)) item->setStatusTip(link.ToQString());
}

void HelpMenu::BuildUserMenu(QMenu& popup) {
  const SUserMenu userMenu = SUserMenu::Read(CFileSpec::InHome(L"menu.txt"));
  if (userMenu.entries.empty()) return;
  QAction* const lastItem = popup.actions().constLast();
  popup.insertSeparator(lastItem);
  for (const menu::Entry& entry : userMenu.entries) menu_.InsertEntry(popup, lastItem, entry);
  popup.insertSeparator(lastItem);
  CommandId command = command::FirstUserEntry;
  for (const CFileSpec& file : userMenu.files) menu_.OnCommand(command++, this, [file] { OpenWithDesktop(file); });
}

void HelpMenu::ShowManual() {
  if (!manual_ || manual_->IsDestroyed()) {
    const CFileSpec file(CStr(ShippedDataFolder()) + CStr(text::ManualFileName));
    const auto markdown = ReadTextFile(file.GetPath());
    if (!markdown) return CMsgBox::SystemError(LastFileError(), file);
    manual_ = new ManualFrame(*markdown);
    manual_->CreateAndShow();
  }
  manual_->ActivateFrame();
}

void HelpMenu::ShowAbout() {
  using enum CFileVersionInfo::EKey;
  constexpr std::pair<Control, CFileVersionInfo::EKey> kLines[] = {
      {Product, ProductName},      {Company, CompanyName},        {Version, ProductVersion},
      {Copyright, LegalCopyright}, {Trademarks, LegalTrademarks},
  };
  CKQFormDialog dialog(&mainWindow_, kAboutForm);
  dialog.SetTitle(LoadFormat(text::AboutTitle) % CFileVersionInfo::GetProductName());
  for (const auto& [control, key] : kLines) {
    const CStr line = CFileVersionInfo::QueryStringValue(key).value_or(CStr());
    dialog.SetFieldText(control, line);
    dialog.ShowField(control, !line.IsEmpty());
  }
  dialog.RunModal();
}
