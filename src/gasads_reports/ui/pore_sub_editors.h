#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "foundation/str.h"
#include "ui_framework/fields/list_box_field.h"
#include "ui_framework/views/kqi_editor.h"
#include "units/base_units.h"

class CContainer;
class CKQComboBoxField;
class CPoreTypedPlotData;
class CReportType;
template <class T>
class CKQNumericEditField;
template <class T>
class CKQComboBoxTypedField;

// The list of pages and the column and plot forms that the micropore reports share. The column and plot forms are
// pages of their own, in child windows of the document window: each is opened once and shown again when asked for.

/// A choice of a list: its text and the value that it stands for.
using SChoice = std::pair<CStr, int>;

/// The pages of a report as a list with check marks. An entry stands for one page flag; marking or clearing it sets
/// that flag at once. A page that has no entry (a plot of an unknown quantity) leaves the others as they are.
class CReportPageListField final : public CKQCheckListBoxField {
 public:
  /// `entries` gives the entries in order, each with the index of its flag in `flags`.
  CReportPageListField(int id, std::span<bool> flags, std::function<std::vector<SChoice>()> entries);

  /// The flag of the highlighted entry; -1 when none is.
  int GetHighlightedPage() const;
  /// Lists the entries anew, with the marks of their flags; the highlight stays.
  void UpdateControl() override;

 private:
  void StoreMark(int index);

  std::span<bool> flags_;
  std::function<std::vector<SChoice>()> entries_;
};

/// The option form of a pore-size report whose pages are listed with their check marks (`ReportPagesList`): activating
/// an entry, or the Options button, opens that page's own form. The list names some pages by the user's units.
class CReportPagesEditor : public CKQIEditor, public CBaseUnitsNotify {
 public:
  using CKQIEditor::CKQIEditor;

  /// Opens the form of page `page`, the flag of its entry. False when none opened.
  virtual bool OpenPageForm(int page) = 0;
  /// A page form has kept or dropped its changes.
  void OnDataChanged() override { UpdateControls(); }
  void OnUnitsChanged() override { UpdateControls(); }

 protected:
  /// Binds the list to the page flags `flags`, its entries given by `entries`, and the Options button.
  void AddPagesList(std::span<bool> flags, std::function<std::vector<SChoice>()> entries);

 private:
  CReportPageListField* pages_ = nullptr;
};

/// Opens `create`'s page in a child window of `owner`'s document window, or shows the one that holds the page `viewId`
/// already. False when the owner has no document window or no page came of it.
bool OpenReportSubForm(Editor& owner, int viewId, const std::function<void(CContainer*)>& create);

/// The kinds of a table's columns, each chosen from a list of the column quantities in the user's units. The kinds of
/// a template's options are fixed.
class CPoreColumnEditor final : public CKQIEditor, public CBaseUnitsNotify {
 public:
  static constexpr int kFirstCombo = 11021;

  /// `kinds` are the columns from `firstColumn` on, whose lists are the controls `kFirstCombo + column`; `choices`
  /// gives the entries, kind 0 first.
  CPoreColumnEditor(int templateId, CEditorHost* host, CDataContainer& columns, int firstColumn,
                    std::vector<std::uint16_t*> kinds, std::function<std::vector<SChoice>()> choices,
                    const CReportType& type);

  void OnUnitsChanged() override;

 private:
  void FillChoices();

  std::vector<CKQComboBoxTypedField<std::uint16_t>*> combos_;
  std::function<std::vector<SChoice>()> choices_;
};

/// Opens the form of a table's columns `firstColumn` to 5, or shows it: the columns choose among "None" and the kinds
/// `firstKind` to `lastKind`, named by `header`.
bool OpenPoreColumnForm(Editor& owner, int templateId, CDataContainer& columns, std::vector<std::uint16_t*> kinds,
                        int firstColumn, int firstKind, int lastKind, std::function<CStr(int)> header,
                        const CReportType& type);
template <class Columns>
bool OpenPoreColumnForm(Editor& owner, int templateId, Columns& columns, int firstColumn, int firstKind, int lastKind,
                        std::function<CStr(int)> header, const CReportType& type) {
  std::vector<std::uint16_t*> kinds;
  for (int column = firstColumn; column < Columns::kCount; ++column) kinds.push_back(&columns.KindAt(column));
  return OpenPoreColumnForm(owner, templateId, columns, std::move(kinds), firstColumn, firstKind, lastKind,
                            std::move(header), type);
}

/// What the plot form of one micropore report offers.
struct SPorePlotChoices {
  /// The quantities that a plot may show, by plot type.
  std::vector<SChoice> types;
  /// What a plot of a type may overlay, in order; never the type itself.
  std::function<std::vector<SChoice>(int type)> overlays;
  /// The unit of the y axis for a type.
  std::function<CUnitsList(int type)> yUnits;
  /// The form's caption for a type, a format that may receive the label of the user's pore size (diameter or radius).
  std::function<CStr(int type)> caption;
  /// The text before the y range for a type; without it the form's own stays.
  std::function<CStr(int type)> yRangeLabel;
};

/// The options of one plot of a micropore report: its quantity and overlay, its style, of which one part always
/// stays on, and the fixed ranges of its axes, x as a width in the user's length unit. The owner hears of every change
/// of the quantity and of every committed edit, so that its page list can follow.
class CPorePlotEditor final : public CKQIEditor, public CBaseUnitsNotify {
 public:
  static constexpr int kTemplateId = 11042;

  CPorePlotEditor(CEditorHost* host, int viewId, CPoreTypedPlotData& plot, const CReportType& type,
                  SPorePlotChoices choices, std::function<void()> onChanged);

  void RevertData() override;
  void OnUnitsChanged() override;

 private:
  void KeepOneStyle(bool curveClicked);
  void OnTypeChanged();
  void FillOverlays();
  void ShowTypeUnits();

  CPoreTypedPlotData& plot_;
  SPorePlotChoices choices_;
  std::function<void()> onChanged_;
  CKQComboBoxTypedField<std::uint16_t>* overlay_ = nullptr;
  CKQNumericEditField<double>* yFields_[2] = {};
};

/// Opens the form of one plot, found again by `viewId`, or shows it. `owner` shows its data again whenever the plot's
/// quantity changes.
bool OpenPorePlotForm(Editor& owner, int viewId, CPoreTypedPlotData& plot, const CReportType& type,
                      SPorePlotChoices choices);
