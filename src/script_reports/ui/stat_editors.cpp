// The editors of the statistics items: the choice of data, and for each statistic whether it is shown, its decimals,
// its label and its limits.

#include "foundation/format.h"
#include "script_reports/scr_rpt_1d_stat.h"
#include "script_reports/scr_rpt_2d_stat.h"
#include "script_reports/ui/editor_parts.h"
#include "script_reports/ui/show_if_button.h"
#include "script_reports/ui/stat_sub_editors.h"
#include "script_tests/record_block_list.h"
#include "texts/script_reports.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

enum Control { RecordingName = 1550, FirstShown = 1820, FirstDigits = 1840, FirstLabel = 1860, FirstLimits = 1880 };
enum LimitControl {
  FirstLowerOn = 1637,
  FirstLower = 1638,
  FirstLowerMessage = 1639,
  FirstUpperOn = 1640,
  FirstUpper = 1641,
  FirstUpperMessage = 1642,
  SecondLowerOn = 1643,
  SecondLower = 1644,
  SecondLowerMessage = 1645,
  SecondUpperOn = 1646,
  SecondUpper = 1647,
  SecondUpperMessage = 1648,
  LimitsUnit = 1649,
};

constexpr double kLimitRange = 999999.999999999;

Cells LimitRow(const wchar_t* caption, int check) {
  return {Check{check, caption}, Edit{check + 1}, TextEdit{check + 2}.Chars(30)};
}

const Template kLimitsForm{2131, L"Limits", [] {
                             return Column{
                                 Rows{{Label{L"Limits:"}, Value{LimitsUnit}}},
                                 Group{L"First limits", Rows{{Gap{}, Label{L"Limit"}, Label{L"Message when beyond"}},
                                                             LimitRow(L"&Lower:", FirstLowerOn),
                                                             LimitRow(L"&Upper:", FirstUpperOn)}},
                                 Group{L"Second limits", Rows{{Gap{}, Label{L"Limit"}, Label{L"Message when beyond"}},
                                                              LimitRow(L"L&ower:", SecondLowerOn),
                                                              LimitRow(L"U&pper:", SecondUpperOn)}},
                                 OkCancel{},
                             };
                           }};

/// Edits one statistic's limits, on copies that reach the item only when the user accepts: Cancel leaves them as they
/// were.
class CScrStatLimitsDlg final : public CMessageFormDlg {
 public:
  /// `unit` is the one in which the statistic is judged, that of its unit choice.
  CScrStatLimitsDlg(QWidget* parent, CScrStatSettings& stats, std::size_t i, int width, int decimals, const CStr& unit)
      : CMessageFormDlg(parent, kLimitsForm), stats_(stats), i_(i) {
    AddField<CKQStaticField>(
        LimitsUnit, unit.IsEmpty() ? CStr(text::ScrLimitsNoUnit) : CStr(LoadFormat(text::ScrLimitsUnit) % unit));
    for (int pair = 0; pair < 2; ++pair) {
      const CScrStatSettings::SPair& limits = stats.Pair(pair);
      const int base = pair == 0 ? FirstLowerOn : SecondLowerOn;
      for (int bound = 0; bound < 2; ++bound) {
        SLimit& limit = limits_[pair][bound];
        limit.on = bound == 0 ? limits.lowerOn[i] : limits.upperOn[i];
        limit.value = bound == 0 ? limits.lower[i] : limits.upper[i];
        limit.message = bound == 0 ? limits.belowLower[i] : limits.aboveUpper[i];
        const int check = base + 3 * bound;
        auto* value = AddField<CKQNumericEditField<double>>(check + 1, &limit.value, width, decimals);
        value->SetRange(-kLimitRange, kLimitRange);
        auto* message = AddField<CKQTextEditField>(check + 2, &limit.message, 1024, input::kDefaultText);
        AddField<CKQCheckField>(check, &limit.on)->EnableWhenChecked(value)->EnableWhenChecked(message);
      }
    }
  }

 protected:
  bool CanAccept() override {
    for (int pair = 0; pair < 2; ++pair) {
      CScrStatSettings::SPair& limits = stats_.Pair(pair);
      const SLimit& lower = limits_[pair][0];
      const SLimit& upper = limits_[pair][1];
      limits.lowerOn[i_] = lower.on;
      limits.lower[i_] = lower.value;
      limits.belowLower[i_] = lower.message;
      limits.upperOn[i_] = upper.on;
      limits.upper[i_] = upper.value;
      limits.aboveUpper[i_] = upper.message;
    }
    return true;
  }

 private:
  struct SLimit {
    bool on = false;
    double value = 0;
    CStr message;
  };

  CScrStatSettings& stats_;
  std::size_t i_;
  SLimit limits_[2][2];  // [pair][lower, upper]
};

/// The rows of the statistics: shown, decimals, label and a button for the limits; `simple` ones have the check only.
Element StatisticsGroup(std::size_t count, TextId firstName, const std::function<bool(std::size_t)>& simple) {
  std::vector<Cells> rows{{Gap{}, Label{L"Decimals"}, Label{L"Label"}, Gap{}}};
  for (std::size_t i = 0; i < count; ++i) {
    const int n = static_cast<int>(i);
    const std::wstring name = i == CScrRpt1DStat::WindowRange && count == CScrRpt1DStat::kCount
                                  ? std::wstring(L"Largest range within the window")
                                  : CStr(firstName + n).Str();
    if (simple(i)) {
      rows.push_back({Check{FirstShown + n, name}});
    } else {
      rows.push_back({Check{FirstShown + n, name}, Edit{FirstDigits + n}.Chars(3), TextEdit{FirstLabel + n}.Chars(16),
                      Button{FirstLimits + n, L"Limits..."}});
    }
  }
  return Group{L"Statistics", Rows(rows)};
}

bool IsSimple2D(std::size_t i) { return i == 4 || i == 5 || (i >= 7 && i <= 10); }

const Template k1DForm{
    1064, L"1-D Statistics", [] {
      return Column{
          Rows{{Label{L"Recording:"}, Value{RecordingName}}},
          scr_form::TitleRow(),
          Group{L"Data", CNoviceRpt1DStatSubEditor::Layout(false)},
          StatisticsGroup(CScrRpt1DStat::kCount, text::ScrStatMean, [](std::size_t) { return false; }),
          OkCancel{},
      };
    }};

const Template k2DForm{1065, L"2-D Statistics", [] {
                         return Column{
                             Rows{{Label{L"Recording:"}, Value{RecordingName}}},
                             scr_form::TitleRow(),
                             Group{L"Data", CNoviceRpt2DStatSubEditor::Layout(false)},
                             StatisticsGroup(CScrRpt2DStat::kCount, text::ScrStat2DSlope, IsSimple2D),
                             OkCancel{},
                         };
                       }};

/// What the two full editors share: the title, the show-if button and the rows of the statistics.
class CScrStatEditor : public CMessageFormDlg {
 public:
  /// `unit` gives the unit of a statistic's limits from the choice of data as it stands in the editor.
  CScrStatEditor(QWidget* parent, int templateId, CDataContainer& item, CScrShowIfBase& holder, CStr& title,
                 CScrStatSettings& stats, const CScrRecordBlock* block, const std::function<bool(std::size_t)>& simple,
                 std::function<std::pair<int, int>(std::size_t)> widths, std::function<CStr(std::size_t)> unit)
      : CMessageFormDlg(parent, templateId),
        item_(item),
        stats_(stats),
        widths_(std::move(widths)),
        unit_(std::move(unit)) {
    item.PushSnapshot();
    AddField<CKQStaticField>(RecordingName, block ? block->GetName() : CStr());
    AddField<CKQTextEditField>(scr_form::Name, &title, 0, input::kPrintable);
    AddField<CScrShowIfButton>(holder, this);
    for (std::size_t i = 0; i < stats.GetCount(); ++i) {
      const int n = static_cast<int>(i);
      auto* shown = AddField<CKQCheckField>(FirstShown + n, stats.ShownFlag(i));
      if (simple(i)) continue;
      const int labelLength = stats.GetCount() == CScrRpt2DStat::kCount ? 16 : 0;
      shown->EnableWhenChecked(AddField<CKQTextEditField>(FirstDigits + n, &stats.Digits(i), 1, input::kDefaultText));
      shown->EnableWhenChecked(
          AddField<CKQTextEditField>(FirstLabel + n, &stats.Label(i), labelLength, input::kDefaultText));
      AddField<CKQButtonField>(FirstLimits + n, [this, i] {
        const auto [width, decimals] = widths_(i);
        CScrStatLimitsDlg(this, stats_, i, width, decimals, unit_(i)).RunModal();
      });
    }
  }
  ~CScrStatEditor() override { item_.PopSnapshot(); }

 protected:
  void OnOK() override {
    CommitCurrentField();
    stats_.TrimDigits();
    CMessageFormDlg::OnOK();
  }
  bool CanCancel() override {
    if (item_.HasSnapshot()) item_.RestoreSnapshot();
    return true;
  }

 private:
  CDataContainer& item_;
  CScrStatSettings& stats_;
  std::function<std::pair<int, int>(std::size_t)> widths_;
  std::function<CStr(std::size_t)> unit_;
};

}  // namespace

bool CScrRpt1DStat::Edit(QWidget* parent, const CScrRecordBlock* block) {
  const auto widths = [](std::size_t i) {
    return i == RelStdDev ? std::pair{8, 5} : i == Elapsed ? std::pair{6, 0} : std::pair{17, 9};
  };
  CNoviceRpt1DStatSubEditor* data = nullptr;
  const auto unit = [this, block, &data](std::size_t i) {
    CScr1DComboBoxData chosen = choice;
    if (data) chosen.column = OfferedColumn(block, data->GetColumnEntry());
    return GetStatUnit(GetScriptKind(), i, chosen, EScrUnits::Choice);
  };
  CScrStatEditor editor(
      parent, k1DForm, *this, *this, title, stats, block, [](std::size_t) { return false; }, widths, unit);
  data = new CNoviceRpt1DStatSubEditor(&editor, GetScriptKind(), block, choice, 0, false);
  dynamic_cast<CKQCheckField*>(editor.FindField(FirstShown + static_cast<int>(WindowRange)))
      ->EnableWhenChecked(data->GetWindowField());
  if (!editor.RunModal()) return false;
  choice.column = OfferedColumn(block, data->GetColumnEntry());
  return true;
}

bool CScrRpt2DStat::Edit(QWidget* parent, const CScrRecordBlock* block) {
  // The sub-editor keeps the choice of x and y up to date as the user changes it.
  const auto unit = [this](std::size_t i) { return GetStatUnit(GetScriptKind(), i, choice, EScrUnits::Choice); };
  CScrStatEditor editor(
      parent, k2DForm, *this, *this, title, stats, block, IsSimple2D,
      [](std::size_t) {
        return std::pair{17, 9};
      },
      unit);
  auto* data = new CNoviceRpt2DStatSubEditor(&editor, GetScriptKind(), block, choice, 0, false);
  if (!editor.RunModal()) return false;
  if (data->GetXEntry() >= 2) choice.xColumn = OfferedColumn(block, data->GetXEntry() - 2);
  if (!block || data->GetYEntry() < block->GetColumnCount()) choice.yColumn = OfferedColumn(block, data->GetYEntry());
  return true;
}
