#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

/// Forms as plain data: nested elements that read like the picture they describe. See docs/forms.md.
namespace form {

/// Control ids that mean the same in every dialog.
enum StandardControl { OkButton = 1, CancelButton = 2, ProgramOkButton = 2124 };

struct Node;

/// A control or a container. The modifiers return a changed copy, so they chain: `Edit{Name}.Chars(30).ReadOnly()`.
class Element {
 public:
  Element(const Element& other);
  Element& operator=(const Element& other);
  ~Element();

  /// The width in characters: exact for a control that does not stretch, the least width for one that does.
  Element Chars(int count) const;
  /// The least height, in lines of text, of a memo, list, grid or host.
  Element Lines(int count) const;
  /// Takes spare width in proportion to `weight`; 0 stops an element that stretches by nature.
  Element Wide(int weight = 1) const;
  /// Takes spare height in proportion to `weight`; 0 stops an element that stretches by nature.
  Element Tall(int weight = 1) const;
  /// Covers several columns of `Rows`. The last cell of a row covers the remaining columns by itself.
  Element Span(int columns) const;
  Element Tip(const wchar_t* toolTip) const;
  Element Hidden() const;
  Element Disabled() const;
  Element Bold() const;
  Element Monospace() const;
  Element Centered() const;
  Element RightAligned() const;
  /// Edits and memos.
  Element ReadOnly() const;
  /// Edits: hides what is typed.
  Element Password() const;
  /// Buttons: the one that Enter presses.
  Element Default() const;
  /// Combo boxes: accepts typed text.
  Element Editable() const;
  /// Combo and list boxes: keeps the items in alphabetical order.
  Element Sorted() const;
  /// List boxes and list controls: several rows can be selected.
  Element MultiSelect() const;

  const Node& GetNode() const { return *node_; }

 protected:
  explicit Element(Node node);

 private:
  Element With(const std::function<void(Node&)>& change) const;

  std::shared_ptr<const Node> node_;
};

/// The cells of one line of `Rows`, or any list of elements that a function puts together.
using Cells = std::vector<Element>;

/// A caption. Its "&" mnemonic moves the focus to the next control that can take it.
struct Label : Element {
  explicit Label(const std::wstring& text);
  Label(int id, const std::wstring& text);
};

/// A paragraph that wraps.
struct Text : Element {
  explicit Text(const std::wstring& text);
  explicit Text(int id, const std::wstring& text = {});
};

/// One line of text that the program fills in.
struct Value : Element {
  explicit Value(int id, const std::wstring& text = {});
};

/// The unit beside a number. Numeric fields fill it in; give a text for a unit that never changes.
struct Unit : Element {
  explicit Unit(const std::wstring& text);
  explicit Unit(int id, const std::wstring& text = {});
};

/// An edit box wide enough for a number (QLineEdit).
struct Edit : Element {
  explicit Edit(int id);
};

/// An edit box for names and paths, which takes the spare width (QLineEdit).
struct TextEdit : Element {
  explicit TextEdit(int id);
};

/// An edit box of several lines (QPlainTextEdit).
struct Memo : Element {
  explicit Memo(int id);
};

/// A whole number with arrows (QSpinBox). `editId` names the edit box inside it.
struct Spin : Element {
  explicit Spin(int id, int editId = 0);
};

struct Button : Element {
  Button(int id, const std::wstring& text);
};

struct Check : Element {
  Check(int id, const std::wstring& text);
};

struct Radio : Element {
  Radio(int id, const std::wstring& text);
};

/// Radio buttons with consecutive ids, one below the other.
struct Radios : Element {
  Radios(int firstId, std::initializer_list<const wchar_t*> texts);
};

/// A drop-down list (QComboBox).
struct Combo : Element {
  explicit Combo(int id);
};

/// A list of one column, with or without check marks (QListView).
struct ListBox : Element {
  explicit ListBox(int id);
};

/// A list with column headings (QTreeWidget).
struct ListCtrl : Element {
  explicit ListCtrl(int id);
};

/// A table of cells (QTableView).
struct Grid : Element {
  explicit Grid(int id);
};

struct Progress : Element {
  explicit Progress(int id);
};

/// A picture from a file or a Qt resource path.
struct Picture : Element {
  Picture(int id, const std::wstring& path);
};

/// An empty place that `CKQBaseView::Embed` fills with any widget or child view.
struct Host : Element {
  explicit Host(int id);
};

/// A widget of any class, made by `create(parent)` whenever the form is built.
struct Custom : Element {
  Custom(int id, std::function<QWidget*(QWidget*)> create);
};

/// A horizontal rule.
struct Separator : Element {
  Separator();
};

/// An empty cell in `Rows`; a little air in a `Row` or `Column`.
struct Gap : Element {
  Gap();
};

/// Takes the spare room of its `Row` or `Column`, pushing what follows to the far edge.
struct Spring : Element {
  Spring();
};

/// Elements one below the other.
struct Column : Element {
  Column(std::initializer_list<Element> children);
  explicit Column(Cells children);
};

/// Elements side by side.
struct Row : Element {
  Row(std::initializer_list<Element> children);
  explicit Row(Cells children);
};

/// Lines whose cells are aligned in columns: typically label, edit box, unit.
struct Rows : Element {
  Rows(std::initializer_list<Cells> lines);
  explicit Rows(const std::vector<Cells>& lines);
};

/// A column moved to the right, for what depends on the check box or radio button above it.
struct Indent : Element {
  Indent(std::initializer_list<Element> children);
};

/// A titled frame around one element (QGroupBox).
struct Group : Element {
  Group(const std::wstring& title, const Element& content);
  Group(int id, const std::wstring& title, const Element& content);
};

/// A frameless group with an id, so that its content can be shown, hidden or disabled as one.
struct Pane : Element {
  Pane(int id, const Element& content);
};

/// One page of `Tabs`.
struct Page : Element {
  Page(const std::wstring& title, const Element& content);
};

/// Pages behind tabs (QTabWidget).
struct Tabs : Element {
  Tabs(int id, std::initializer_list<Element> pages);
};

/// The row of buttons at the bottom right of a dialog.
struct Buttons : Element {
  Buttons(std::initializer_list<Element> buttons);
};

/// OK and Cancel at the bottom right; the given further buttons stand at the left.
struct OkCancel : Element {
  OkCancel();
  OkCancel(std::initializer_list<Element> furtherButtons);
};

/// The usual line of `Rows`: caption, number and, when `unitId` is not 0, its unit.
Cells NumberRow(const std::wstring& caption, int editId, int labelId = 0, int unitId = 0);

/// A form with its id and window title. It can be found by its id for as long as it exists, so define it at namespace
/// scope, beside the view that uses it. Its content is best given as a function, which builds it when the form is
/// first needed: a start then builds none of the many forms.
class Template {
 public:
  Template(int id, std::wstring title, std::function<Element()> build);
  Template(int id, std::wstring title, const Element& content);
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;
  ~Template();

  /// Views take a template id; this lets them be given the template itself.
  operator int() const { return id_; }  // NOLINT(google-explicit-constructor)

  int GetId() const { return id_; }
  const std::wstring& GetTitle() const { return title_; }
  const Element& GetContent() const;

 private:
  int id_;
  std::wstring title_;
  std::function<Element()> build_;
  mutable std::optional<Element> content_;
};

/// The template with this id, or null.
const Template* Find(int id);
const std::vector<const Template*>& AllTemplates();

}  // namespace form
