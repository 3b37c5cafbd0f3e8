#pragma once

#include <vector>

#include "foundation/file_spec.h"
#include "ui_framework/menus/menu_template.h"

/// The entries that a site adds to the Help menu through a text file:
///
///     # A comment.
///     Safety sheet, docs/safety.pdf
///     Procedures                        A line without a comma starts a submenu; a line of blanks ends it.
///     Changing a tube, docs/tube.pdf
struct SUserMenu {
  /// Paths start from the folder of `file`. An item whose file is missing is left out.
  static SUserMenu Read(const CFileSpec& file);

  std::vector<menu::Entry> entries;
  /// What the command `command::FirstUserEntry` plus the index opens.
  std::vector<CFileSpec> files;
};
