#pragma once

#include <QColor>
#include <optional>
#include <vector>

#include "foundation/str.h"
#include "ui_framework/fields/field_error.h"

class CKQBaseColumnInfo;

/// What a cell keeps when a cell of another kind takes its place.
struct SCellAttributes {
  bool readOnly = false;
  std::optional<QColor> background;  ///< Overrides the colour that follows from the cell's state.
  std::optional<QColor> textColor;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

/// A text cell of a grid, and the base of the other kinds. A cell holds data only; the grid field draws it.
class CKQBaseGridCell {
 public:
  CKQBaseGridCell() = default;
  CKQBaseGridCell(const CKQBaseGridCell&) = delete;
  CKQBaseGridCell& operator=(const CKQBaseGridCell&) = delete;
  virtual ~CKQBaseGridCell() = default;

  const CStr& GetText() const { return text_; }
  virtual void SetText(const CStr& text) { text_ = text; }

  /// The most characters that the user may type; 0 for no limit.
  int GetTextLimit() const { return textLimit_; }
  void SetTextLimit(int limit) { textLimit_ = limit; }

  SCellAttributes& Attributes() { return attributes_; }
  const SCellAttributes& Attributes() const { return attributes_; }
  bool IsReadOnly() const { return attributes_.readOnly; }

  bool IsModified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

  /// A cell whose error is not None is marked: it is drawn on red and counts as an error of its grid.
  EFieldError GetError() const { return error_; }
  void SetError(EFieldError error) { error_ = error; }
  bool HasError() const { return error_ != EFieldError::None; }
  /// What the cell adds to its column's help about its error, such as how its numbers are written; empty for nothing.
  virtual CStr GetErrorNote() const { return {}; }

  /// Whether the cell shows a text that the user typed and that has not reached the table's data.
  bool HasUnstoredText() const { return unstoredText_; }
  void SetUnstoredText(bool unstored) { unstoredText_ = unstored; }

  virtual bool IsCharAllowed(wchar_t /*character*/) const { return true; }

  /// The cell's own check of a text, before the table's editor is asked. A numeric cell also takes the value over.
  virtual EFieldError ValidateEdit(const CStr& /*text*/) { return EFieldError::None; }

  /// Rewrites the text from the value that the cell holds, in the active units.
  virtual void RefreshText() {}

  /// Tells the cell the description of its column, from which a numeric cell takes its formatter; null for none.
  virtual void SetColumnInfo(const CKQBaseColumnInfo* /*info*/) {}

 private:
  CStr text_;
  SCellAttributes attributes_;
  int textLimit_ = 0;
  EFieldError error_ = EFieldError::None;
  bool modified_ = false;
  bool unstoredText_ = false;
};

/// A text cell that also offers a drop-down list of choices.
class CKQGridCellCombo : public CKQBaseGridCell {
 public:
  const std::vector<CStr>& GetOptions() const { return options_; }
  void SetOptions(std::vector<CStr> options) { options_ = std::move(options); }

  /// Whether the user may type a text that is not among the choices, as is the default.
  bool IsTypingAllowed() const { return typingAllowed_; }
  void SetTypingAllowed(bool allowed) { typingAllowed_ = allowed; }

 private:
  std::vector<CStr> options_;
  bool typingAllowed_ = true;
};

/// A check box. The table's editor sees its state as the texts "1" and "0".
class CKQGridCellCheck : public CKQBaseGridCell {
 public:
  explicit CKQGridCellCheck(bool checked) { SetCheck(checked); }

  static CStr TextOf(bool checked) { return checked ? L"1" : L"0"; }

  bool GetCheck() const { return GetText() == TextOf(true); }
  void SetCheck(bool checked) { SetText(TextOf(checked)); }
};
