#include "ui_framework/grid/grid_delegate.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>
#include <QValidator>
#include <algorithm>

#include "ui_framework/grid/grid_model.h"
#include "ui_framework/grid/numeric_grid_cell.h"

namespace {

constexpr int kArrowWidth = 14;
constexpr int kFocusFrameWidth = 2;

bool HoldsNumber(const CKQBaseGridCell* cell) {
  return dynamic_cast<const CKQNumericGridCell<double>*>(cell) ||
         dynamic_cast<const CKQNumericGridCell<short>*>(cell) ||
         dynamic_cast<const CKQNumericGridCell<unsigned short>*>(cell);
}

/// Lets only the characters through that the cell accepts, and stops typing at the limit, if one is given. It looks the
/// cell up anew, as cells may be replaced.
class CellValidator : public QValidator {
 public:
  CellValidator(const CGridModel& model, const QModelIndex& index, int typingLimit, QObject* parent)
      : QValidator(parent), model_(model), index_(index), typingLimit_(typingLimit) {}

  State validate(QString& text, int& /*position*/) const override {
    const CKQBaseGridCell* cell = model_.Cell(index_);
    const auto allowed = [cell](QChar c) { return c.isSpace() || cell->IsCharAllowed(c.unicode()); };
    const bool oneKeyTooMany = typingLimit_ > 0 && text.size() > typingLimit_ && text.size() == length_ + 1;
    if (oneKeyTooMany || (cell && !std::ranges::all_of(text, allowed))) return Invalid;
    length_ = text.size();
    return Acceptable;
  }

 private:
  const CGridModel& model_;
  QPersistentModelIndex index_;
  int typingLimit_;
  /// Of the text that was last accepted.
  mutable qsizetype length_ = 0;
};

QString TextOf(const QWidget* editor) {
  if (const auto* combo = qobject_cast<const QComboBox*>(editor)) return combo->currentText();
  return static_cast<const QLineEdit*>(editor)->text();
}

}  // namespace

void CGridDelegate::FinishEdit() {
  if (!IsEditing()) return;
  Q_EMIT commitData(editor_);
  if (editor_) Q_EMIT closeEditor(editor_);
}

// The current cell is framed rather than filled, so that the colour of a rejected or locked cell stays visible.
void CGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem plain = option;
  plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
  QStyledItemDelegate::paint(painter, plain, index);

  painter->save();
  if (dynamic_cast<const CKQGridCellCombo*>(model_.Cell(index)) && index.flags().testFlag(Qt::ItemIsEditable)) {
    plain.rect.setLeft(plain.rect.right() - kArrowWidth);
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &plain, painter);
  }
  if (option.state.testFlag(QStyle::State_Selected) && option.state.testFlag(QStyle::State_Enabled)) {
    const bool focused = option.state.testFlag(QStyle::State_HasFocus);
    const QColor color = option.palette.color(QPalette::Active, focused ? QPalette::Highlight : QPalette::Dark);
    painter->setPen(QPen(color, kFocusFrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
  }
  painter->restore();
}

QWidget* CGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                     const QModelIndex& index) const {
  const CKQBaseGridCell* cell = model_.Cell(index);
  if (!cell) return nullptr;

  QLineEdit* edit = nullptr;
  if (const auto* choices = dynamic_cast<const CKQGridCellCombo*>(cell)) {
    auto* combo = new QComboBox(parent);
    for (const CStr& choice : choices->GetOptions()) combo->addItem(choice.ToQString());
    combo->setEditable(choices->IsTypingAllowed());
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    connect(combo, &QComboBox::activated, this, &CGridDelegate::FinishEdit, Qt::QueuedConnection);
    edit = combo->lineEdit();
    editor_ = combo;
  } else {
    edit = new QLineEdit(parent);
    edit->setFrame(false);
    edit->setAlignment(cell->Attributes().alignment);
    editor_ = edit;
  }
  if (edit) {
    // The limit never cuts what the cell already holds, nor a pasted number, which would become another number.
    const int held = static_cast<int>(index.data(Qt::EditRole).toString().size());
    const int limit = cell->GetTextLimit() > 0 ? std::max(cell->GetTextLimit(), held) : 0;
    edit->setValidator(new CellValidator(model_, index, HoldsNumber(cell) ? limit : 0, edit));
    if (limit > 0 && !HoldsNumber(cell)) edit->setMaxLength(limit);
  }
  return editor_;
}

void CGridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  if (editor == editor_) editor_ = nullptr;
  QStyledItemDelegate::destroyEditor(editor, index);
}

void CGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const QString text = index.data(Qt::EditRole).toString();
  auto* edit = qobject_cast<QLineEdit*>(editor);
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    combo->setCurrentIndex(combo->findText(text));
    edit = combo->lineEdit();
  }
  if (edit) {
    edit->setText(text);
    edit->selectAll();
  }
}

void CGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  const CKQBaseGridCell* cell = model_.Cell(index);
  if (!cell || committing_) return;
  // An untouched text is no edit: storing it would round the value to the digits shown.
  const QString text = TextOf(editor);
  if (text == index.data(Qt::EditRole).toString() && !cell->HasError() && !cell->HasUnstoredText()) return;
  const QScopedValueRollback committing(committing_, true);
  model->setData(index, text, Qt::EditRole);
}
