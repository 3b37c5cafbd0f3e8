#include "ui_framework/menus/menu.h"

#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <algorithm>
#include <utility>

namespace {

constexpr char kShortcutProperty[] = "shortcutKeys";

CommandId CommandOf(const QAction& item) { return item.data().toUInt(); }

bool Holds(const std::vector<menu::Entry>& entries, CommandId command) {
  return std::ranges::any_of(entries, [command](const menu::Entry& entry) {
    return entry.IsPopup() ? Holds(entry.entries, command) : entry.command == command;
  });
}

}  // namespace

zMenu::zMenu() : root_(std::make_unique<QMenu>()) {
  QObject::connect(root_.get(), &QMenu::aboutToShow, [this] { Refresh(); });
}

zMenu::~zMenu() = default;

bool zMenu::LoadMenu(unsigned id) { return InsertMenu(GetMenuItemCount(), id); }

void zMenu::AttachTo(QMenuBar& bar) {
  bar_ = &bar;
  bar.addActions(root_->actions());
  for (QAction* item : root_->findChildren<QAction*>()) AddShortcut(*item);
  for (const SUnfilled& submenu : unfilled_) {
    if (submenu.popup) AddShortcuts(submenu.entries, *submenu.popup);
  }
}

void zMenu::TrackPopupMenu(const QPoint& screenPoint) { root_->exec(screenPoint); }

void zMenu::Refresh() {
  for (QAction* item : std::exchange(gated_, {})) {
    if (item) item->setEnabled(IsItemEnabled(CommandOf(*item)));
  }
  if (openingHook_) openingHook_();
  Fire(this, EEventKind::MenuOpening, 0);
  if (locked_) ApplyLock();
  if (gate_) ApplyGate();
}

void zMenu::ApplyGate() {
  for (QAction* item : root_->findChildren<QAction*>()) {
    if (CommandOf(*item) == 0 || gate_(CommandOf(*item))) continue;
    item->setEnabled(false);
    gated_.emplace_back(item);
  }
}

void zMenu::Execute(CommandId command) {
  if (command != 0 && (!gate_ || gate_(command))) Fire(this, EEventKind::MenuCommand, command);
}

QAction* zMenu::FindMadeItem(CommandId command) const {
  for (QAction* item : root_->findChildren<QAction*>()) {
    if (command != 0 && CommandOf(*item) == command) return item;
  }
  return nullptr;
}

QAction* zMenu::FindItem(CommandId command) const {
  if (command == 0) return nullptr;
  // Making a submenu's items makes its own submenus, whose items wait in turn.
  for (;;) {
    if (QAction* item = FindMadeItem(command)) return item;
    const auto holder = std::ranges::find_if(
        unfilled_, [command](const SUnfilled& submenu) { return submenu.popup && Holds(submenu.entries, command); });
    if (holder == unfilled_.end()) return nullptr;
    Fill(*holder->popup);
  }
}

void zMenu::Fill(QMenu& popup) const {
  const auto found =
      std::ranges::find(unfilled_, &popup, [](const SUnfilled& submenu) { return submenu.popup.data(); });
  if (found == unfilled_.end()) return;
  const std::vector<menu::Entry> entries = std::move(found->entries);
  unfilled_.erase(found);
  auto& self = const_cast<zMenu&>(*this);
  const bool wasFilling = std::exchange(filling_, true);
  for (const menu::Entry& entry : entries) self.InsertEntry(popup, nullptr, entry);
  filling_ = wasFilling;
  // The new items take the state that the menu's others were given.
  if (locked_) self.ApplyLock();
  if (gate_) self.ApplyGate();
}

// An item that is not made yet is grey when it is made.
void zMenu::EnableMenuItem(CommandId command, bool enable) {
  enable ? void(grey_.erase(command)) : void(grey_.insert(command));
  if (QAction* item = FindMadeItem(command)) item->setEnabled(enable);
}

void zMenu::CheckMenuItem(CommandId command, bool checked) {
  if (QAction* item = FindItem(command)) {
    item->setCheckable(true);
    item->setChecked(checked);
  }
}

void zMenu::ShowMenuItem(CommandId command, bool show) {
  if (QAction* item = FindItem(command)) item->setVisible(show);
}

void zMenu::SetLocked(bool locked) {
  locked_ = locked;
  ApplyLock();
}

void zMenu::ApplyLock() {
  const QList<QAction*> menus = root_->actions();
  for (int position = 1; position < menus.size() - 2; ++position) menus[position]->setEnabled(!locked_);
  // Items that are not made yet are locked as they are made.
  const QMenu* first = menus.isEmpty() ? nullptr : menus.front()->menu();
  const QList<QAction*> items = first ? first->actions() : QList<QAction*>();
  for (int index = 0; index < items.size() - 1; ++index)
    items[index]->setEnabled(!locked_ && IsItemEnabled(CommandOf(*items[index])));
}

int zMenu::GetMenuItemCount() const { return static_cast<int>(root_->actions().size()); }

QMenu* zMenu::GetSubMenu(int position) const {
  const QAction* entry = root_->actions().value(position);
  QMenu* popup = entry ? entry->menu() : nullptr;
  if (popup) Fill(*popup);
  return popup;
}

QString zMenu::GetMenuText(int position) const {
  const QAction* entry = root_->actions().value(position);
  return entry ? entry->text() : QString();
}

void zMenu::InsertMenu(int position, const menu::Entry& entry) {
  QAction* before = root_->actions().value(position);
  QAction* inserted = InsertEntry(*root_, before, entry);
  if (bar_) bar_->insertAction(before, inserted);
}

bool zMenu::InsertMenu(int position, unsigned id) {
  const menu::Template* source = menu::Template::Find(id);
  if (!source) return false;
  for (const menu::Entry& entry : source->Entries()) InsertMenu(position++, entry);
  return true;
}

void zMenu::DeleteMenu(int position) {
  QAction* entry = root_->actions().value(position);
  if (!entry) return;
  root_->removeAction(entry);
  if (bar_) bar_->removeAction(entry);
  // One of the menu's own commands may be what removes it. Until it is deleted, its items must not be found.
  QObject* removed = entry->menu() ? static_cast<QObject*>(entry->menu()) : entry;
  entry->setData({});
  for (QAction* item : removed->findChildren<QAction*>()) item->setData({});
  // Nor are the items that it has not made yet.
  std::erase_if(unfilled_, [removed](const SUnfilled& submenu) {
    for (const QObject* holder = submenu.popup; holder; holder = holder->parent()) {
      if (holder == removed) return true;
    }
    return !submenu.popup;
  });
  removed->deleteLater();
}

QAction* zMenu::InsertEntry(QMenu& popup, QAction* before, const menu::Entry& entry) {
  // Its items come before the new one.
  if (!filling_) Fill(popup);
  if (entry.IsSeparator()) return popup.insertSeparator(before);
  const QString caption = QString::fromStdWString(entry.caption);
  if (entry.IsPopup()) {
    auto* submenu = new QMenu(caption, &popup);
    // Its items are made before it opens, and before its subscribers hear that it does.
    QObject::connect(submenu, &QMenu::aboutToShow, [this, submenu] {
      Fill(*submenu);
      Refresh();
    });
    unfilled_.push_back({submenu, entry.entries});
    if (bar_ && !filling_) AddShortcuts(entry.entries, *submenu);
    return popup.insertMenu(before, submenu);
  }

  auto* item = new QAction(caption, &popup);
  item->setData(entry.command);
  item->setEnabled(IsItemEnabled(entry.command));
  QObject::connect(item, &QAction::triggered, [this, command = entry.command] { Execute(command); });
  if (!entry.shortcut.empty()) {
    const QKeySequence keys(QString::fromStdWString(entry.shortcut));
    item->setText(caption + u'\t' + keys.toString(QKeySequence::NativeText));
    item->setProperty(kShortcutProperty, keys);
    if (!filling_) AddShortcut(*item);
  }
  popup.insertAction(before, item);
  return item;
}

void zMenu::AddShortcuts(const std::vector<menu::Entry>& entries, QMenu& owner) {
  for (const menu::Entry& entry : entries) {
    if (entry.IsPopup()) AddShortcuts(entry.entries, owner);
    if (!entry.IsPopup() && !entry.shortcut.empty())
      AddShortcut(QKeySequence(QString::fromStdWString(entry.shortcut)), entry.command, owner);
  }
}

// Lives as long as the submenu whose item it is, which makes that item when it is first pressed.
void zMenu::AddShortcut(const QKeySequence& keys, CommandId command, QObject& owner) {
  if (!bar_ || keys.isEmpty()) return;
  auto* shortcut = new QShortcut(keys, bar_->window());
  shortcut->setAutoRepeat(false);
  QObject::connect(&owner, &QObject::destroyed, shortcut, &QObject::deleteLater);
  QObject::connect(shortcut, &QShortcut::activated, &owner, [this, command] {
    Refresh();
    const QAction* item = FindItem(command);
    if (item && item->isEnabled()) Execute(command);
  });
}

// An item's own shortcut would obey the state that the item had when its menu was last open.
void zMenu::AddShortcut(QAction& item) {
  const auto keys = item.property(kShortcutProperty).value<QKeySequence>();
  if (!bar_ || keys.isEmpty()) return;
  auto* shortcut = new QShortcut(keys, bar_->window());
  shortcut->setAutoRepeat(false);
  QObject::connect(&item, &QObject::destroyed, shortcut, &QObject::deleteLater);
  QObject::connect(shortcut, &QShortcut::activated, &item, [this, &item] {
    Refresh();
    if (item.isEnabled()) Execute(CommandOf(item));
  });
}
