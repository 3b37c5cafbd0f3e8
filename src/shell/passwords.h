#pragma once

class CStr;
class QWidget;

// The password that lifts restricted mode, and the code that lets service mode be entered. The settings file holds
// their salted hashes; a secret that an older version stored in the clear is replaced by its hash when it is first
// used, and honoured while the file cannot be written.

/// False when the settings file cannot be written.
[[nodiscard]] bool StoreOptionsPassword(const CStr& password);
/// With none stored, the empty one is right.
bool CheckOptionsPassword(const CStr& password);
/// Replaces each secret that is stored in the clear by its hash.
void UpgradeStoredSecrets();

/// Whether this is the code that the settings name for service mode; never when they name none.
bool CheckServiceAccessCode(const CStr& code);
/// Whether a run-time option lets service mode be entered without the code.
bool IsAccessPromptWaived();

// Each of these dialogs stays open until it gets the right answer (true) or is cancelled (false).

bool AskServiceAccessCode(QWidget* parent, const CStr& caption);
bool AskOptionsPassword(QWidget* parent);
/// Has the user choose the options password, and stores it.
bool ChooseOptionsPassword(QWidget* parent);
