#pragma once

class CStr;
class QWidget;

// The password that lifts restricted mode. The settings file holds its salted hash.

/// False when the settings file cannot be written.
[[nodiscard]] bool StoreOptionsPassword(const CStr& password);
/// A password that an older version stored in the clear is still honoured. With none stored, the empty one is right.
bool CheckOptionsPassword(const CStr& password);
/// Replaces a password that is stored in the clear by its hash.
void UpgradeOptionsPassword();

/// Whether this is the code that the settings name for service mode; never when they name none.
bool CheckServiceAccessCode(const CStr& code);
/// Whether a run-time option lets service mode be entered without the code.
bool IsAccessPromptWaived();

// Each of these dialogs stays open until it gets the right answer (true) or is cancelled (false).

bool AskServiceAccessCode(QWidget* parent, const CStr& caption);
bool AskOptionsPassword(QWidget* parent);
/// Has the user choose the options password, and stores it.
bool ChooseOptionsPassword(QWidget* parent);
