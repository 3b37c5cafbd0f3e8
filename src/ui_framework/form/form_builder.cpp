#include "ui_framework/form/form_builder.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "platform/user_locale.h"
#include "ui_framework/fields/input_filter.h"
#include "ui_framework/form/node.h"
#include "ui_framework/form/size_check.h"

namespace form {
namespace {

/// A caption is given the room beside its text that the caption check asks for (`caption_room`), whatever the style
/// would give it: some styles let a long caption touch the edges of its button.
template <class Base>
class Roomy final : public Base {
 public:
  Roomy(int margin, const QString& text, QWidget* parent) : Base(text, parent), margin_(margin) {}

  QSize sizeHint() const override { return Base::sizeHint().expandedTo(Room()); }
  QSize minimumSizeHint() const override { return Base::minimumSizeHint().expandedTo(Room()); }

 private:
  QSize Room() const {
    const QString caption = this->text();
    if (caption.isEmpty()) return {};
    return {this->fontMetrics().size(Qt::TextShowMnemonic, caption).width() + margin_, 0};
  }

  int margin_;
};

constexpr char kViewProperty[] = "formView";
constexpr char kSortedProperty[] = "formSorted";
constexpr int kSpacing = 6;
constexpr int kColumnSpacing = 8;
constexpr int kIndent = 20;
constexpr int kFramePadding = 12;

/// Leaves the mouse wheel to the form, so that scrolling past the control changes no setting.
template <class Base>
class WheelProof : public Base {
 public:
  explicit WheelProof(QWidget* parent) : Base(parent) { this->setFocusPolicy(Qt::StrongFocus); }

 protected:
  void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

class ComboBox final : public WheelProof<QComboBox> {
 public:
  using WheelProof::WheelProof;

  void showPopup() override {
    if (beforePopup) beforePopup();
    QComboBox::showPopup();
  }

  std::function<void()> beforePopup;
};

/// Reads what is typed as every field reads a number, and takes it whole when the box is left or Enter is pressed; the
/// arrows act at once. Every key is kept as it was typed. A text that is no number of the range, such as "1.5", "1'5"
/// or "50" where 10 is the most, is not taken, where its first digit would have been on the way: the box shows the
/// number that it holds again.
class SpinBox final : public WheelProof<QSpinBox> {
 public:
  explicit SpinBox(QWidget* parent) : WheelProof(parent) { setKeyboardTracking(false); }

 protected:
  QValidator::State validate(QString& text, int& /*position*/) const override {
    const auto typable = [](QChar character) { return AcceptInputChar(character.unicode(), input::kSignedInteger); };
    if (!std::ranges::all_of(text, typable)) return QValidator::Invalid;
    const std::optional<int> value = Read(text);
    return value && *value >= minimum() && *value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
  }

  int valueFromText(const QString& text) const override { return Read(text).value_or(value()); }
  // Qt's own drops the group signs, which would make "1,5" 15 again where "," groups thousands.
  void fixup(QString& /*text*/) const override {}

 private:
  static std::optional<int> Read(const QString& text) {
    const std::optional<std::wstring> portable = PortableNumberText(text.toStdWString());
    if (!portable || portable->find_first_not_of(L"+-0123456789") != std::wstring::npos) return std::nullopt;
    const std::optional<double> number = ParsePortableNumber(*portable);
    if (!number || std::abs(*number) > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*number);
  }
};

/// A scrolling control that asks for the size given in its template, not for Qt's fixed 256 by 192 pixels.
template <class Base>
class Sized final : public Base {
 public:
  using Base::Base;
  QSize sizeHint() const override { return this->minimumSize().expandedTo(this->minimumSizeHint()); }
};

std::function<void(const QString&)>& ProblemHandler() {
  static std::function<void(const QString&)> handler;
  return handler;
}

bool IsLayout(const Node& node) {
  return node.kind == Kind::Column || node.kind == Kind::Row || node.kind == Kind::Rows || node.kind == Kind::Indent ||
         node.kind == Kind::Buttons;
}

bool IsVertical(const Node& node) { return node.kind != Kind::Row && node.kind != Kind::Buttons; }

/// The share of the spare room that an element takes in one direction.
int Stretch(const Node& node, Qt::Orientation direction) {
  const bool vertical = direction == Qt::Vertical;
  if (const std::optional<int>& own = vertical ? node.tall : node.wide) return *own;
  // A spring fills its own layout, but only a row asks for more room on its account.
  const auto stretches = [&](const Element& child) {
    if (child.GetNode().kind == Kind::Spring) return !vertical && !IsVertical(node);
    return Stretch(child.GetNode(), direction) > 0;
  };
  return std::ranges::any_of(node.children, stretches) ? 1 : 0;
}

bool IsScrolling(const Node& node) { return node.lines > 0 || node.kind == Kind::Tabs; }

class Builder {
 public:
  /// Gives `target` a layout that holds `content`, with the style's margins.
  void Fill(QWidget& target, const Element& content) {
    const Element column = content.GetNode().kind == Kind::Column ? content : Element(Column{content});
    target.setLayout(MakeBox(column.GetNode(), target));
  }

  QWidget* MakeWidget(const Element& element, QWidget& parent) {
    const Node& node = element.GetNode();
    QWidget* widget = IsLayout(node) ? MakePane(element, parent) : Create(node, parent);
    if (node.id != 0) widget->setObjectName(QString::number(node.id));
    ApplyLook(node, *widget);
    ApplySize(node, *widget);
    LinkMnemonic(node, *widget);
    return widget;
  }

 private:
  /// Layouts cannot be hidden or disabled, so one that asks for either is put into a widget.
  static bool StaysLayout(const Node& node) { return IsLayout(node) && !node.hidden && !node.disabled; }

  QWidget* MakePane(const Element& content, QWidget& parent) {
    auto* pane = new QWidget(&parent);
    if (IsLayout(content.GetNode())) {
      pane->setLayout(MakeLayout(content.GetNode(), *pane));
    } else {
      Fill(*pane, content);
    }
    if (content.GetNode().kind != Kind::Indent) pane->layout()->setContentsMargins({});
    return pane;
  }

  QLayout* MakeLayout(const Node& node, QWidget& parent) {
    if (node.kind == Kind::Rows) return MakeGrid(node, parent);
    return MakeBox(node, parent);
  }

  QBoxLayout* MakeBox(const Node& node, QWidget& parent) {
    const bool vertical = IsVertical(node);
    auto* box = new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    box->setSpacing(vertical ? kSpacing : kColumnSpacing);
    if (node.kind == Kind::Indent) box->setContentsMargins(kIndent, 0, 0, 0);
    const bool onlyButtons = std::ranges::all_of(node.children, [](const Element& child) {
      const Kind kind = child.GetNode().kind;
      return kind == Kind::Button || kind == Kind::Gap || kind == Kind::Spring;
    });
    const bool besideList = !vertical && std::ranges::any_of(node.children, IsScrolling, &Element::GetNode);

    bool filled = false;
    for (const Element& element : node.children) {
      const Node& child = element.GetNode();
      const int stretch = Stretch(child, vertical ? Qt::Vertical : Qt::Horizontal);
      if (child.kind == Kind::Buttons && vertical) {
        if (!std::exchange(filled, true)) box->addStretch(1);
        box->addSpacing(kSpacing);
      }
      filled = filled || stretch > 0 || child.kind == Kind::Spring;
      if (child.kind == Kind::Spring) {
        box->addStretch(1);
      } else if (child.kind == Kind::Gap) {
        box->addSpacing(2 * kSpacing);
      } else if (StaysLayout(child)) {
        box->addLayout(MakeLayout(child, parent), stretch);
      } else if (vertical) {
        const bool keepsWidth = KeepsWidth(child) && !onlyButtons;
        box->addWidget(MakeWidget(element, parent), stretch, keepsWidth ? Qt::AlignLeft : Qt::Alignment());
      } else {
        box->addWidget(MakeWidget(element, parent), stretch, VerticalAlignment(child, besideList));
      }
    }
    if (!filled) box->addStretch(1);
    return box;
  }

  QGridLayout* MakeGrid(const Node& node, QWidget& parent) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(kColumnSpacing);
    grid->setVerticalSpacing(kSpacing);
    int columns = 0;
    for (const Element& line : node.children) {
      int width = 0;
      for (const Element& cell : line.GetNode().children) width += cell.GetNode().span;
      columns = std::max(columns, width);
    }
    for (int row = 0; const Element& line : node.children) AddGridRow(*grid, row++, columns, line.GetNode(), parent);

    // A further, empty column takes the spare width, so that units stay beside their numbers.
    bool filled = false;
    for (int column = 0; column < columns; ++column) filled = filled || grid->columnStretch(column) > 0;
    if (!filled) grid->setColumnStretch(columns, 1);
    return grid;
  }

  void AddGridRow(QGridLayout& grid, int row, int columns, const Node& line, QWidget& parent) {
    const bool besideList = std::ranges::any_of(line.children, IsScrolling, &Element::GetNode);
    grid.setRowStretch(row, Stretch(line, Qt::Vertical));
    if (line.children.size() == 1 && line.children.front().GetNode().kind == Kind::Gap) {
      grid.setRowMinimumHeight(row, kSpacing);
    }
    int column = 0;
    for (const Element& element : line.children) {
      const Node& cell = element.GetNode();
      const int wide = Stretch(cell, Qt::Horizontal);
      const bool last = &element == &line.children.back();
      const bool runsOn = last && (wide > 0 || column + cell.span < columns) && !cell.centered && !cell.rightAligned;
      const int span = runsOn ? columns + 1 - column : cell.span;
      if (wide > 0 && !last) grid.setColumnStretch(column + span - 1, wide);
      if (StaysLayout(cell)) {
        grid.addLayout(MakeLayout(cell, parent), row, column, 1, span);
      } else if (cell.kind != Kind::Gap && cell.kind != Kind::Spring) {
        Qt::Alignment alignment = VerticalAlignment(cell, besideList);
        if (KeepsWidth(cell)) alignment |= Qt::AlignLeft;
        grid.addWidget(MakeWidget(element, parent), row, column, 1, span, alignment);
      }
      column += span;
    }
  }

  static bool KeepsWidth(const Node& node) {
    const bool isLabel = node.kind == Kind::Label || node.kind == Kind::Value || node.kind == Kind::Picture;
    return !isLabel && !IsLayout(node) && node.kind != Kind::Pane && Stretch(node, Qt::Horizontal) == 0;
  }

  static Qt::Alignment VerticalAlignment(const Node& node, bool besideList) {
    const bool isLine = node.children.empty() && !IsScrolling(node) && Stretch(node, Qt::Vertical) == 0;
    return besideList && isLine ? Qt::AlignTop : Qt::Alignment();
  }

  QWidget* Create(const Node& node, QWidget& parent) {
    const QString text = QString::fromStdWString(node.text);
    switch (node.kind) {
      case Kind::Label:
      case Kind::Text:
      case Kind::Value:
      case Kind::Picture:
        return MakeLabel(node, parent);
      case Kind::Edit:
        return MakeEdit(node, parent);
      case Kind::Memo: {
        auto* memo = new Sized<QPlainTextEdit>(&parent);
        memo->setTabChangesFocus(true);
        memo->setReadOnly(node.readOnly);
        return memo;
      }
      case Kind::Spin: {
        auto* spin = new SpinBox(&parent);
        spin->setAlignment(Qt::AlignRight);
        if (node.innerId != 0) spin->findChild<QLineEdit*>()->setObjectName(QString::number(node.innerId));
        return spin;
      }
      case Kind::Button: {
        auto* button =
            new Roomy<QPushButton>(std::max(caption_room::kButton, parent.fontMetrics().height()), text, &parent);
        button->setDefault(node.isDefault);
        return button;
      }
      case Kind::Check:
        return new Roomy<QCheckBox>(caption_room::kButton, text, &parent);
      case Kind::Radio:
        return new Roomy<QRadioButton>(caption_room::kButton, text, &parent);
      case Kind::Combo:
        return MakeCombo(node, parent);
      case Kind::ListBox:
        return SetUpList(node, new Sized<QListView>(&parent));
      case Kind::ListCtrl: {
        auto* list = new Sized<QTreeWidget>(&parent);
        list->setRootIsDecorated(false);
        return SetUpList(node, list);
      }
      case Kind::Grid:
        return new Sized<QTableView>(&parent);
      case Kind::Progress:
        return new QProgressBar(&parent);
      case Kind::Host: {
        auto* host = new QWidget(&parent);
        (new QVBoxLayout(host))->setContentsMargins({});
        return host;
      }
      case Kind::Custom:
        return node.create(&parent);
      case Kind::Separator: {
        auto* rule = new QFrame(&parent);
        rule->setFrameStyle(int{QFrame::HLine} | int{QFrame::Sunken});
        return rule;
      }
      case Kind::Group: {
        auto* group = new QGroupBox(text, &parent);
        Fill(*group, node.children.front());
        return group;
      }
      case Kind::Pane:
      case Kind::Page:
        return MakePane(node.children.front(), parent);
      case Kind::Tabs:
        return MakeTabs(node, parent);
      default:
        return new QWidget(&parent);
    }
  }

  static QLabel* MakeLabel(const Node& node, QWidget& parent) {
    // A paragraph wraps, and a picture has no caption.
    const bool caption = node.kind != Kind::Text && node.kind != Kind::Picture;
    auto* label = caption ? new Roomy<QLabel>(caption_room::kLabel, {}, &parent) : new QLabel(&parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(node.kind == Kind::Text);
    label->setAlignment(HorizontalAlignment(node) | (node.kind == Kind::Text ? Qt::AlignTop : Qt::AlignVCenter));
    if (node.kind == Kind::Picture) {
      label->setPixmap(QPixmap(QString::fromStdWString(node.text)));
    } else {
      label->setText(QString::fromStdWString(node.text));
    }
    return label;
  }

  static QLineEdit* MakeEdit(const Node& node, QWidget& parent) {
    auto* edit = new QLineEdit(&parent);
    edit->setReadOnly(node.readOnly);
    edit->setAlignment(HorizontalAlignment(node) | Qt::AlignVCenter);
    if (node.password) edit->setEchoMode(QLineEdit::Password);
    return edit;
  }

  static QComboBox* MakeCombo(const Node& node, QWidget& parent) {
    auto* combo = new ComboBox(&parent);
    combo->setEditable(node.editable);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(20);
    if (node.editable) combo->setCompleter(nullptr);
    // One that stretches lists names of any length, which must not widen the form.
    combo->setMinimumContentsLength(std::min(node.chars, 8));
    combo->setSizeAdjustPolicy(node.wide > 0 ? QComboBox::AdjustToMinimumContentsLengthWithIcon
                                             : QComboBox::AdjustToContents);
    return combo;
  }

  static QWidget* SetUpList(const Node& node, QAbstractItemView* list) {
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(node.multiSelect ? QAbstractItemView::ExtendedSelection
                                            : QAbstractItemView::SingleSelection);
    return list;
  }

  QTabWidget* MakeTabs(const Node& node, QWidget& parent) {
    auto* tabs = new QTabWidget(&parent);
    for (const Element& element : node.children) {
      auto* page = new QWidget(tabs);
      tabs->addTab(page, QString::fromStdWString(element.GetNode().text));
      Fill(*page, element.GetNode().kind == Kind::Page ? element.GetNode().children.front() : element);
    }
    return tabs;
  }

  static Qt::Alignment HorizontalAlignment(const Node& node) {
    return node.centered ? Qt::AlignHCenter : node.rightAligned ? Qt::AlignRight : Qt::AlignLeft;
  }

  static void ApplyLook(const Node& node, QWidget& widget) {
    if (node.bold || node.monospace) {
      QFont font = node.monospace ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : widget.font();
      font.setBold(node.bold);
      widget.setFont(font);
    }
    if (node.sorted) widget.setProperty(kSortedProperty, true);
    if (!node.toolTip.empty()) widget.setToolTip(QString::fromStdWString(node.toolTip));
    if (node.disabled) widget.setEnabled(false);
    if (node.hidden) widget.hide();
  }

  static void ApplySize(const Node& node, QWidget& widget) {
    const QFontMetrics metrics = widget.fontMetrics();
    if (node.lines > 0) widget.setMinimumHeight(node.lines * (metrics.lineSpacing() + 2) + kFramePadding);
    if (node.chars == 0) return;
    const int width = node.chars * metrics.horizontalAdvance(u'0') + kFramePadding;
    const bool isEdit = node.kind == Kind::Edit || node.kind == Kind::Spin;
    if (isEdit && Stretch(node, Qt::Horizontal) == 0) {
      widget.setFixedWidth(width);
    } else if (node.kind == Kind::Text || node.text.empty()) {
      widget.setMinimumWidth(width);
    } else {
      widget.setMinimumWidth(std::max(width, widget.sizeHint().width()));
    }
  }

  void LinkMnemonic(const Node& node, QWidget& widget) {
    if (node.kind == Kind::Label) {
      auto* label = static_cast<QLabel*>(&widget);
      label->setBuddy(label);  // Without a buddy Qt would print the ampersand.
      waitingLabels_.push_back(label);
    } else if ((widget.focusPolicy() & Qt::TabFocus) != 0 || node.kind == Kind::Host) {
      for (QLabel* label : std::exchange(waitingLabels_, {})) label->setBuddy(&widget);
    }
  }

  std::vector<QLabel*> waitingLabels_;
};

/// The mark is a dynamic property, so it is looked for among those alone: `property()` would first go through every
/// property that the widget's class and its bases declare, for each control that a search passes.
bool IsView(const QObject& widget) {
  return std::ranges::any_of(widget.dynamicPropertyNames(),
                             [](const QByteArray& name) { return name == kViewProperty; });
}

QWidget* FindNamed(const QWidget& parent, const QString& name) {
  for (QObject* object : parent.children()) {
    if (!object->isWidgetType()) continue;
    auto* child = static_cast<QWidget*>(object);
    if (child->isWindow() || IsView(*child)) continue;
    if (child->objectName() == name) return child;
    if (QWidget* found = FindNamed(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

void Build(const Element& content, QWidget& target) { Builder().Fill(target, content); }

QWidget* BuildControl(const Element& element, QWidget& parent) { return Builder().MakeWidget(element, parent); }

void MarkAsView(QWidget& widget) { widget.setProperty(kViewProperty, true); }

QWidget* FindControl(const QWidget& root, int id) { return id == 0 ? nullptr : FindNamed(root, QString::number(id)); }

int ControlId(const QWidget& control) { return control.objectName().toInt(); }

bool IsSorted(const QWidget& control) { return control.property(kSortedProperty).toBool(); }

void SetDropDownHook(QWidget& comboBox, std::function<void()> hook) {
  if (auto* combo = dynamic_cast<ComboBox*>(&comboBox)) combo->beforePopup = std::move(hook);
}

QString GetControlText(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) return edit->text();
  if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&control)) return memo->toPlainText();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  if (const auto* combo = qobject_cast<const QComboBox*>(&control)) return combo->currentText();
  if (const auto* group = qobject_cast<const QGroupBox*>(&control)) return group->title();
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&control)) return spin->text();
  return {};
}

void SetControlText(QWidget& control, const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(&control)) {
    label->setText(text);
  } else if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
    edit->setText(text);
    if (!edit->hasFocus()) edit->setCursorPosition(0);
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(&control)) {
    memo->setPlainText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
    button->setText(text);
  } else if (auto* combo = qobject_cast<QComboBox*>(&control)) {
    combo->setEditText(text);
  } else if (auto* group = qobject_cast<QGroupBox*>(&control)) {
    group->setTitle(text);
  }
}

void ReportProblem(const QString& problem) {
  if (ProblemHandler()) {
    ProblemHandler()(problem);
  } else {
    qWarning("%s", qUtf8Printable(problem));
  }
}

void SetProblemHandler(std::function<void(const QString&)> handler) { ProblemHandler() = std::move(handler); }

}  // namespace form
