#include "ui_framework/form/form.h"

#include <algorithm>
#include <utility>

#include "ui_framework/form/node.h"

namespace form {
namespace {

std::vector<const Template*>& Registry() {
  static std::vector<const Template*> templates;
  return templates;
}

/// A control that takes spare room in both directions.
Node Area(Kind kind, int id, int chars, int lines) {
  return {.kind = kind, .id = id, .chars = chars, .lines = lines, .wide = 1, .tall = 1};
}

Cells RadioButtons(int id, std::initializer_list<const wchar_t*> texts) {
  Cells buttons;
  for (const wchar_t* text : texts) buttons.push_back(Radio{id++, text});
  return buttons;
}

Cells AsRows(const std::vector<Cells>& lines) {
  Cells rows;
  for (const Cells& line : lines) rows.push_back(Row(line));
  return rows;
}

Cells PushedRight(Cells left, const Cells& right) {
  left.push_back(Spring{});
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

}  // namespace

Element::Element(Node node) : node_(std::make_shared<const Node>(std::move(node))) {}
Element::Element(const Element& other) = default;
Element& Element::operator=(const Element& other) = default;
Element::~Element() = default;

Element Element::With(const std::function<void(Node&)>& change) const {
  Node node = *node_;
  change(node);
  return Element(std::move(node));
}

Element Element::Chars(int count) const {
  return With([&](Node& node) { node.chars = count; });
}
Element Element::Lines(int count) const {
  return With([&](Node& node) { node.lines = count; });
}
Element Element::Wide(int weight) const {
  return With([&](Node& node) { node.wide = weight; });
}
Element Element::Tall(int weight) const {
  return With([&](Node& node) { node.tall = weight; });
}
Element Element::Span(int columns) const {
  return With([&](Node& node) { node.span = columns; });
}
Element Element::Tip(const wchar_t* toolTip) const {
  return With([&](Node& node) { node.toolTip = toolTip; });
}
Element Element::Hidden() const {
  return With([](Node& node) { node.hidden = true; });
}
Element Element::Disabled() const {
  return With([](Node& node) { node.disabled = true; });
}
Element Element::Bold() const {
  return With([](Node& node) { node.bold = true; });
}
Element Element::Monospace() const {
  return With([](Node& node) { node.monospace = true; });
}
Element Element::Centered() const {
  return With([](Node& node) { node.centered = true; });
}
Element Element::RightAligned() const {
  return With([](Node& node) { node.rightAligned = true; });
}
Element Element::ReadOnly() const {
  return With([](Node& node) { node.readOnly = true; });
}
Element Element::Password() const {
  return With([](Node& node) { node.password = true; });
}
Element Element::Default() const {
  return With([](Node& node) { node.isDefault = true; });
}
Element Element::Editable() const {
  return With([](Node& node) { node.editable = true; });
}
Element Element::Sorted() const {
  return With([](Node& node) { node.sorted = true; });
}
Element Element::MultiSelect() const {
  return With([](Node& node) { node.multiSelect = true; });
}

Label::Label(const std::wstring& text) : Label(0, text) {}
Label::Label(int id, const std::wstring& text) : Element(Node{Kind::Label, id, text}) {}
Text::Text(const std::wstring& text) : Text(0, text) {}
Text::Text(int id, const std::wstring& text)
    : Element(Node{.kind = Kind::Text, .id = id, .text = text, .chars = 44, .wide = 1}) {}
Value::Value(int id, const std::wstring& text)
    : Element(Node{.kind = Kind::Value, .id = id, .text = text, .chars = 8}) {}
Unit::Unit(const std::wstring& text) : Unit(0, text) {}
// No least width: Qt would take it in place of the text's, and clip a long unit in a tight form.
Unit::Unit(int id, const std::wstring& text) : Element(Node{.kind = Kind::Value, .id = id, .text = text}) {}
Edit::Edit(int id) : Element(Node{.kind = Kind::Edit, .id = id, .chars = 12}) {}
TextEdit::TextEdit(int id) : Element(Node{.kind = Kind::Edit, .id = id, .chars = 26, .wide = 1}) {}
Memo::Memo(int id) : Element(Area(Kind::Memo, id, 40, 4)) {}
Spin::Spin(int id, int editId) : Element(Node{.kind = Kind::Spin, .id = id, .chars = 12, .innerId = editId}) {}
Button::Button(int id, const std::wstring& text) : Element(Node{Kind::Button, id, text}) {}
Check::Check(int id, const std::wstring& text) : Element(Node{Kind::Check, id, text}) {}
Radio::Radio(int id, const std::wstring& text) : Element(Node{Kind::Radio, id, text}) {}
Radios::Radios(int firstId, std::initializer_list<const wchar_t*> texts)
    : Element(Column(RadioButtons(firstId, texts))) {}
Combo::Combo(int id) : Element(Node{.kind = Kind::Combo, .id = id, .chars = 12}) {}
ListBox::ListBox(int id) : Element(Area(Kind::ListBox, id, 28, 7)) {}
ListCtrl::ListCtrl(int id) : Element(Area(Kind::ListCtrl, id, 50, 9)) {}
Grid::Grid(int id) : Element(Area(Kind::Grid, id, 50, 10)) {}
Progress::Progress(int id) : Element(Node{.kind = Kind::Progress, .id = id, .chars = 30, .wide = 1}) {}
Picture::Picture(int id, const std::wstring& path) : Element(Node{Kind::Picture, id, path}) {}
Host::Host(int id) : Element(Area(Kind::Host, id, 0, 0)) {}
Custom::Custom(int id, std::function<QWidget*(QWidget*)> create)
    : Element(Node{.kind = Kind::Custom, .id = id, .create = std::move(create)}) {}
Separator::Separator() : Element(Node{.kind = Kind::Separator, .wide = 1}) {}
Gap::Gap() : Element(Node{Kind::Gap}) {}
Spring::Spring() : Element(Node{Kind::Spring}) {}

Column::Column(std::initializer_list<Element> children) : Column(Cells(children)) {}
Column::Column(Cells children) : Element(Node{.kind = Kind::Column, .children = std::move(children)}) {}
Row::Row(std::initializer_list<Element> children) : Row(Cells(children)) {}
Row::Row(Cells children) : Element(Node{.kind = Kind::Row, .children = std::move(children)}) {}
Rows::Rows(std::initializer_list<Cells> lines) : Rows(std::vector<Cells>(lines)) {}
Rows::Rows(const std::vector<Cells>& lines) : Element(Node{.kind = Kind::Rows, .children = AsRows(lines)}) {}
Indent::Indent(std::initializer_list<Element> children) : Element(Node{.kind = Kind::Indent, .children = children}) {}
Group::Group(const std::wstring& title, const Element& content) : Group(0, title, content) {}
Group::Group(int id, const std::wstring& title, const Element& content)
    : Element(Node{.kind = Kind::Group, .id = id, .text = title, .children = {content}, .wide = 1}) {}
Pane::Pane(int id, const Element& content) : Element(Node{.kind = Kind::Pane, .id = id, .children = {content}}) {}
Page::Page(const std::wstring& title, const Element& content)
    : Element(Node{.kind = Kind::Page, .text = title, .children = {content}}) {}
Tabs::Tabs(int id, std::initializer_list<Element> pages)
    : Element(Node{.kind = Kind::Tabs, .id = id, .children = pages, .wide = 1, .tall = 1}) {}
Buttons::Buttons(std::initializer_list<Element> buttons)
    : Element(Node{.kind = Kind::Buttons, .children = PushedRight({}, buttons)}) {}
OkCancel::OkCancel() : OkCancel(std::initializer_list<Element>{}) {}
OkCancel::OkCancel(std::initializer_list<Element> furtherButtons)
    : Element(Node{.kind = Kind::Buttons,
                   .children = PushedRight(furtherButtons,
                                           {Button{OkButton, L"OK"}.Default(), Button{CancelButton, L"Cancel"}})}) {}

Cells NumberRow(const std::wstring& caption, int editId, int labelId, int unitId) {
  return {Label{labelId, caption}, Edit{editId}, Unit{unitId}};
}

Template::Template(int id, std::wstring title, std::function<Element()> build)
    : id_(id), title_(std::move(title)), build_(std::move(build)) {
  Registry().push_back(this);
}

Template::Template(int id, std::wstring title, const Element& content)
    : id_(id), title_(std::move(title)), content_(content) {
  Registry().push_back(this);
}

const Element& Template::GetContent() const {
  if (!content_) content_ = build_();
  return *content_;
}

Template::~Template() { std::erase(Registry(), this); }

const Template* Find(int id) {
  const auto found = std::ranges::find(Registry(), id, &Template::GetId);
  return found == Registry().end() ? nullptr : *found;
}

const std::vector<const Template*>& AllTemplates() { return Registry(); }

}  // namespace form
