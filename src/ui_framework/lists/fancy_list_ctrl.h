#pragma once

#include <QColor>

#include "platform/posted_calls.h"
#include "ui_framework/fields/list_box_field.h"
#include "ui_framework/views/sub_editor.h"

enum class EMoveKey { Up, Down };

/// A list box that turns Ctrl+Up and Ctrl+Down into requests to move the current entry.
class CKQFancyListField : public CKQListBoxField {
 public:
  using MoveHandler = std::function<void(EMoveKey key, int index)>;

  CKQFancyListField(int id, MoveHandler onMove) : CKQListBoxField(id), onMove_(std::move(onMove)) {}

 protected:
  bool FilterEvent(QEvent& event) override;

 private:
  MoveHandler onMove_;
};

/// A list whose entries each have a colour, and which the user can reorder with Ctrl+Up and Ctrl+Down.
class CKQFancyListCtrl : public CSubEditor {
 public:
  CKQFancyListCtrl(CKQBaseView* view, int listId);
  ~CKQFancyListCtrl() override;

  CKQFancyListField* GetListField() const { return list_; }

  /// Without a colour the entry has the usual one. Returns the index.
  int InsertItem(int index, const CStr& text, int data = CKQListBoxBase::kNoItemData, bool select = false,
                 const QColor& color = {});
  int InsertItem(int index, const CStr& text, const void* data, bool select = false, const QColor& color = {});
  void DeleteItem(int index) { list_->DeleteItem(index); }
  void ResetContent() { list_->ResetContent(); }

  /// The user asks to move the entry past its neighbour; true when that was done. Called from the event loop, after
  /// the key has been handled, and never for a move off either end.
  virtual bool OnMoveEntry(EMoveKey key, int index) = 0;

 private:
  int Colored(int index, const QColor& color);

  CKQFancyListField* list_;
  PostedCalls posted_;
};
