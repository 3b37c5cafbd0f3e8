#pragma once

/// Alt and a letter typed in a document window go to the control of that window whose caption has the letter as its
/// mnemonic, rather than to a title of the main menu with the same letter: while a window has the focus, its own
/// captions come first. A label moves the focus to its control, a button is pressed, a group box takes the focus (a
/// checkable one is ticked or cleared), a tab is shown. Where several captions of the window share the letter, each
/// press moves the focus on to the next of them, as between Qt's own shortcuts. A letter that no caption of the window
/// has is left to the main menu, and dialogs keep Qt's handling.
///
/// Called by every document window as it is made; the first call serves the whole program.
void HandleFrameMnemonics();
