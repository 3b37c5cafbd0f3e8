#pragma once

#include <QPointer>
#include <memory>
#include <set>

#include "foundation/events/event_server.h"
#include "ui_framework/menus/menu_template.h"

class QAction;
class QKeySequence;
class QMenu;
class QMenuBar;
class QPoint;
class QString;

/// A menu bar or context menu, and the bus on which its commands travel.
///
/// It fires `MenuOpening` before any of its menus opens or a shortcut is obeyed; subscribers then grey and mark their
/// items. It fires `MenuCommand` for the chosen item. A subscriber that dies before the menu calls `UnsubscribeAll`.
///
/// A submenu's items are made when it first opens, when one of them is looked for, or when the submenu itself is asked
/// for (`GetSubMenu`, `InsertEntry`); their shortcuts work from the start. Most menus of a session are never opened.
class zMenu : public CEventServer {
 public:
  zMenu();
  ~zMenu() override;

  /// Appends the entries of a template; false when no template has the id.
  bool LoadMenu(unsigned id);
  /// Shows the top-level entries in a menu bar, from now on. Shortcuts work in the bar's window.
  void AttachTo(QMenuBar& bar);
  /// Shows the entries as a context menu, and returns once it has closed and its command has run.
  void TrackPopupMenu(const QPoint& screenPoint);

  /// Has `handler` (see `Subscribe`) serve a command; older subscribers of that command no longer hear of it.
  template <class Target, class Handler>
  void OnCommand(CommandId command, Target* target, Handler handler) {
    const auto claim = [=]() mutable {
      if constexpr (std::is_member_function_pointer_v<Handler>)
        (target->*handler)();
      else
        handler();
      return 1;
    };
    Subscribe(EEventKind::MenuCommand, target, claim, command);
  }
  /// Has `handler` bring its items up to date whenever a menu opens.
  template <class Target, class Handler>
  void OnOpening(Target* target, Handler handler) {
    Subscribe(EEventKind::MenuOpening, target, handler);
  }

  /// `hook` runs before the subscribers of `MenuOpening`, which may thus overrule it.
  void SetOpeningHook(std::function<void()> hook) { openingHook_ = std::move(hook); }

  /// Fires `MenuOpening`.
  void Refresh();
  /// Fires `MenuCommand`, whether or not the command has an item or is grey, unless the gate refuses it.
  void Execute(CommandId command);

  void EnableMenuItem(CommandId command, bool enable);
  /// Also answers for a command that has no item.
  bool IsItemEnabled(CommandId command) const { return !grey_.contains(command); }
  void CheckMenuItem(CommandId command, bool checked);
  void ShowMenuItem(CommandId command, bool show);
  /// Null when the command has no item.
  QAction* FindItem(CommandId command) const;
  /// While locked, only the last item of the first menu and the last two menus can be chosen.
  void SetLocked(bool locked);
  /// Commands that `permits` refuses are grey and are not executed, whatever their subscribers say. May be empty.
  void SetGate(std::function<bool(CommandId)> permits) { gate_ = std::move(permits); }

  // The top-level entries, by position.
  int GetMenuItemCount() const;
  /// Null when there is no submenu at the position. Its items are made.
  QMenu* GetSubMenu(int position) const;
  /// The caption of the entry at the position, as the menu bar shows it; empty when there is none.
  QString GetMenuText(int position) const;
  void InsertMenu(int position, const menu::Entry& entry);
  /// Inserts the entries of a template; false when no template has the id.
  bool InsertMenu(int position, unsigned id);
  void DeleteMenu(int position);

  /// Adds an entry to one of this menu's submenus, before `before` or at the end. Deleting the result removes it.
  QAction* InsertEntry(QMenu& popup, QAction* before, const menu::Entry& entry);

 private:
  /// A submenu whose items are not made yet.
  struct SUnfilled {
    QPointer<QMenu> popup;
    std::vector<menu::Entry> entries;
  };

  void AddShortcut(QAction& item);
  /// For the items of a submenu that are not made yet, down through its own submenus.
  void AddShortcuts(const std::vector<menu::Entry>& entries, QMenu& owner);
  void AddShortcut(const QKeySequence& keys, CommandId command, QObject& owner);
  /// Makes the submenu's items, if they are not made yet.
  void Fill(QMenu& popup) const;
  QAction* FindMadeItem(CommandId command) const;
  void ApplyLock();
  void ApplyGate();

  std::unique_ptr<QMenu> root_;
  mutable std::vector<SUnfilled> unfilled_;
  /// While a submenu's items are made: their shortcuts exist already.
  mutable bool filling_ = false;
  QPointer<QMenuBar> bar_;
  std::function<void()> openingHook_;
  std::function<bool(CommandId)> gate_;
  std::vector<QPointer<QAction>> gated_;
  std::set<CommandId> grey_;
  bool locked_ = false;
};
