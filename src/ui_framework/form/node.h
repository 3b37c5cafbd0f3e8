#pragma once

#include <optional>

#include "ui_framework/form/form.h"

namespace form {

enum class Kind {
  // Controls.
  Label,
  Text,
  Value,
  Edit,
  Memo,
  Spin,
  Button,
  Check,
  Radio,
  Combo,
  ListBox,
  ListCtrl,
  Grid,
  Progress,
  Picture,
  Host,
  Custom,
  Separator,
  // Space.
  Gap,
  Spring,
  // Layouts.
  Column,
  Row,
  Rows,
  Indent,
  Buttons,
  // Widgets that hold other elements.
  Group,
  Pane,
  Page,
  Tabs,
};

/// What an `Element` holds. Only the builder reads it.
struct Node {
  Kind kind;
  int id = 0;
  std::wstring text{};
  Cells children{};
  int chars = 0;
  int lines = 0;
  /// Unset: a container stretches when one of its children does.
  std::optional<int> wide{};
  std::optional<int> tall{};
  int span = 1;
  int innerId = 0;
  std::wstring toolTip{};
  std::function<QWidget*(QWidget*)> create{};
  bool hidden = false;
  bool disabled = false;
  bool bold = false;
  bool monospace = false;
  bool centered = false;
  bool rightAligned = false;
  bool readOnly = false;
  bool password = false;
  bool isDefault = false;
  bool editable = false;
  bool sorted = false;
  bool multiSelect = false;
};

}  // namespace form
