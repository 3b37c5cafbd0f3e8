#include "report_views/ui/graph_dialogs.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QPushButton>

#include "foundation/msg_box.h"
#include "report_model/items/report_graph_data.h"
#include "report_views/layout/typeface.h"
#include "texts/report_views.h"
#include "ui_framework/fields/spin_button_field.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;
using namespace graph_dialog;

constexpr int kLongestName = 200;

const Template kAxisForm{
    53501, L"Axis Properties", [] {
      return Column{
          Rows{{Label{L"&Title:"}, TextEdit{AxisTitle}.Chars(40)}},
          Row{
              Group{L"Scale", Column{Radios{Linear, {L"&Linear", L"Lo&garithmic"}}, Check{Reversed, L"&Reversed"}}},
              Group{L"Range",
                    Rows{
                        {Label{L"&From:"}, Edit{Minimum}.Chars(14), Check{AutoMinimum, L"&Automatic"}},
                        {Label{L"T&o:"}, Edit{Maximum}.Chars(14), Check{AutoMaximum, L"A&utomatic"}},
                    }}
                  .Wide(),
          },
          Group{L"Grid lines",
                Row{Label{L"&Major:"}, Combo{MajorGrid}, Gap{}, Label{L"Mi&nor:"}, Combo{MinorGrid}, Spring{}}},
          OkCancel{Button{TitleFont, L"T&itle Font..."}, Button{LabelFont, L"&Scale Font..."}},
      };
    }};

const Template kCurveForm{53502, L"Curve Properties", [] {
                            return Column{
                                Rows{
                                    {Label{L"&Name:"}, TextEdit{CurveName}.Chars(40)},
                                    {Label{L"&Draw as:"}, Row{Combo{DrawAs}, Button{Color, L"&Color..."},
                                                              Check{Visible, L"&Visible"}, Spring{}}},
                                },
                                Row{
                                    Group{L"Line",
                                          Rows{
                                              {Label{L"&Style:"}, Combo{LineStyle}},
                                              {Label{L"&Width:"}, Spin{LineWidth}},
                                              {Check{Smooth, L"S&mooth"}},
                                          }},
                                    Group{L"Points", Column{Rows{
                                                                {Label{L"S&ymbol:"}, Combo{Marker}},
                                                                {Label{L"Si&ze:"}, Spin{MarkerSize}},
                                                            },
                                                            Spring{}}},
                                },
                                Group{L"Bars", Row{Check{OutlineBars, L"&Outline"}, Check{FillBars, L"&Fill"},
                                                   Combo{FillPattern}, Button{FillColor, L"Fill Co&lor..."}, Spring{}}},
                                OkCancel{},
                            };
                          }};

const Template kLegendForm{
    53503, L"Legend Properties", [] {
      return Column{
          Group{L"Show the legend",
                Radios{NoLegend, {L"&Nowhere", L"At the &right", L"At the &top", L"At the &bottom", L"At the &left"}}},
          OkCancel{Button{LegendFont, L"&Font..."}},
      };
    }};

/// The base of the three dialogs. It watches the graph, and is a child of the main window, which outlives it.
class GraphDialog : public CMessageFormDlg, private CLinkView<CReportDataItemBase> {
 public:
  GraphDialog(QWidget* parent, int form, CReportGraphData& graph)
      : CMessageFormDlg(parent ? parent->window() : nullptr, form) {
    AttachTo(graph);
  }

  /// True when the user accepted and the graph still exists.
  bool Run() { return RunModal() && GetLinked(); }

 protected:
  /// The choices are the enumerators from `first` upwards.
  template <class Enum>
  CKQField* AddChoice(int id, Enum* value, std::initializer_list<const wchar_t*> names, int first = 0) {
    auto* combo = AddField<CKQComboBoxTypedField<Enum>>(id, value);
    for (const wchar_t* name : names) combo->AddItem(name, first++);
    return combo;
  }

  CKQField* AddColorButton(int id, ReportColor* color) {
    const auto showSwatch = [this, id, color] {
      QPixmap swatch(14, 14);
      swatch.fill(ToQColor(*color));
      findChild<QPushButton*>(QString::number(id))->setIcon(swatch);
    };
    swatches_.push_back(showSwatch);
    return AddField<CKQButtonField>(id, [this, color, showSwatch] {
      const QColor chosen = QColorDialog::getColor(ToQColor(*color), this);
      if (chosen.isValid()) *color = ToReportColor(chosen);
      showSwatch();
    });
  }

  void AddFontButton(int id, SReportFontSpec* spec) {
    AddField<CKQButtonField>(id, [this, spec] {
      constexpr double kPointsPerUnit = 0.72;
      QFont font = Typeface(*spec).Font();
      font.setPointSize(qRound(font.pixelSize() * kPointsPerUnit));
      bool accepted = false;
      font = QFontDialog::getFont(&accepted, font, this);
      if (!accepted) return;
      spec->SetFace(font.family(), qRound(font.pointSizeF() / kPointsPerUnit));
      spec->bold = font.bold();
      spec->italic = font.italic();
      spec->underline = font.underline();
    });
  }

  void OnInitDialog() override {
    CMessageFormDlg::OnInitDialog();
    for (const auto& show : swatches_) show();
  }

 private:
  void Update(EReportUpdate) override {}

  std::vector<std::function<void()>> swatches_;
};

class AxisDialog final : public GraphDialog {
 public:
  AxisDialog(QWidget* parent, CReportGraphData& graph, const CRSGraphAxisData& axis, double lowest, double highest)
      : GraphDialog(parent, kAxisForm, graph),
        title_(axis.GetTitle()),
        logarithmic_(!axis.IsLinear()),
        reversed_(axis.GetScaleMode() == EAxisScaleMode::Reversed),
        autoMinimum_(axis.IsAutoMinimum()),
        autoMaximum_(axis.IsAutoMaximum()),
        minimum_(autoMinimum_ ? lowest : axis.GetMinimum()),
        maximum_(autoMaximum_ ? highest : axis.GetMaximum()),
        majorGrid_(axis.GetMajorGrid()),
        minorGrid_(axis.GetMinorGrid()),
        titleFont_(axis.GetTitleFont()),
        labelFont_(axis.GetLabelFont()) {
    constexpr SNumericFormat kEndFormat{0, 6, ENumberStyle::General};
    AddField<CKQTextEditField>(AxisTitle, &title_, kLongestName);
    AddField<CKQRadioField>(Linear, Logarithmic, &logarithmic_);
    AddField<CKQCheckField>(Reversed, &reversed_);
    auto* minimum = AddField<CKQNumericEditField>(Minimum, &minimum_, kEndFormat);
    auto* maximum = AddField<CKQNumericEditField>(Maximum, &maximum_, kEndFormat);
    AddField<CKQCheckField>(AutoMinimum, &autoMinimum_)->EnableWhenUnchecked(minimum);
    AddField<CKQCheckField>(AutoMaximum, &autoMaximum_)->EnableWhenUnchecked(maximum);
    AddChoice(MajorGrid, &majorGrid_, {L"None", L"Solid", L"Dotted"});
    AddChoice(MinorGrid, &minorGrid_, {L"None", L"Solid", L"Dotted"});
    AddFontButton(TitleFont, &titleFont_);
    AddFontButton(LabelFont, &labelFont_);
  }

  void ApplyTo(CRSGraphAxisData& axis) const {
    axis.SetTitle(title_);
    logarithmic_ ? axis.SetLogarithmic() : axis.SetLinear();
    axis.SetScaleMode(reversed_ ? EAxisScaleMode::Reversed : EAxisScaleMode::Normal);
    axis.SetTickFlags(autoMinimum_, autoMaximum_);
    axis.SetRange(minimum_, maximum_);
    axis.SetMajorGrid(majorGrid_);
    axis.SetMinorGrid(minorGrid_);
    axis.SetTitleFont(titleFont_);
    axis.SetLabelFont(labelFont_);
    axis.SaveRange();
  }

 protected:
  bool CanAccept() override {
    const bool empty = !autoMinimum_ && !autoMaximum_ && minimum_ >= maximum_;
    const bool notPositive = logarithmic_ && ((!autoMinimum_ && minimum_ <= 0) || (!autoMaximum_ && maximum_ <= 0));
    if (empty || notPositive) CMsgBox::Error(empty ? text::AxisRangeEmpty : text::AxisRangeNotPositive, this);
    return !empty && !notPositive;
  }

 private:
  CStr title_;
  bool logarithmic_;
  bool reversed_;
  bool autoMinimum_;
  bool autoMaximum_;
  double minimum_;
  double maximum_;
  EGridMode majorGrid_;
  EGridMode minorGrid_;
  SReportFontSpec titleFont_;
  SReportFontSpec labelFont_;
};

class CurveDialog final : public GraphDialog {
 public:
  CurveDialog(QWidget* parent, CReportGraphData& graph, const CRSGraphCurveData& curve)
      : GraphDialog(parent, kCurveForm, graph),
        name_(curve.GetName()),
        visible_(curve.IsVisible()),
        type_(curve.GetGraphType()),
        color_(curve.GetColor()),
        lineStyle_(curve.GetLineStyle()),
        lineWidth_(static_cast<unsigned short>(curve.GetLineWidth())),
        smooth_(curve.GetLineFlag()),
        marker_(curve.GetMarker()),
        markerSize_(static_cast<unsigned short>(curve.GetMarkerSize())),
        fillBars_(curve.GetFillBars()),
        outlineBars_(curve.GetOutlineBars()),
        pattern_(curve.GetFillPattern()),
        fillColor_(curve.GetSecondColor()) {
    AddField<CKQTextEditField>(CurveName, &name_, kLongestName);
    AddField<CKQCheckField>(Visible, &visible_);
    AddChoice(DrawAs, &type_, {L"Bars", L"Line", L"Points", L"Line and points"})
        ->On(EEventKind::SelectionChanged, [this] { EnableForType(); });
    AddColorButton(Color, &color_);
    AddChoice(LineStyle, &lineStyle_, {L"Solid", L"Dashed", L"Dotted", L"Dash, dot", L"Dash, dot, dot"});
    AddField<CKQSpinButtonField<unsigned short>>(LineWidth, &lineWidth_)->SetRange(1, 10);
    AddField<CKQCheckField>(Smooth, &smooth_);
    AddChoice(Marker, &marker_,
              {L"Plus", L"Circle", L"Cross", L"Triangle", L"Inverted triangle", L"Square", L"Diamond", L"Hourglass",
               L"Bow tie", L"None"});
    AddField<CKQSpinButtonField<unsigned short>>(MarkerSize, &markerSize_)->SetRange(0, 8);
    AddField<CKQCheckField>(FillBars, &fillBars_);
    AddField<CKQCheckField>(OutlineBars, &outlineBars_);
    AddChoice(FillPattern, &pattern_,
              {L"Solid", L"Horizontal", L"Vertical", L"Falling", L"Rising", L"Squares", L"Diamonds"},
              static_cast<int>(EFillPattern::Solid));
    AddColorButton(FillColor, &fillColor_);
  }

  void ApplyTo(CRSGraphCurveData& curve) const {
    curve.SetName(name_);
    if (visible_ != curve.IsVisible()) visible_ ? curve.Show() : curve.Hide();
    curve.SetGraphType(type_);
    // The fitted line follows the colour of its curve, as the sub-curves do.
    CRSGraphOverlayData* fit = curve.GetLineOverlay();
    if (fit && fit->GetColor() == curve.GetColor()) fit->SetColor(color_);
    curve.SetColor(color_);
    curve.SetLineStyle(lineStyle_);
    curve.SetLineWidth(lineWidth_);
    curve.SetLineFlag(smooth_);
    curve.SetMarker(marker_);
    curve.SetMarkerSize(markerSize_);
    curve.SetFillBars(fillBars_);
    curve.SetOutlineBars(outlineBars_);
    curve.SetFillPattern(pattern_);
    curve.SetSecondColor(fillColor_);
  }

 protected:
  void OnInitDialog() override {
    GraphDialog::OnInitDialog();
    EnableForType();
  }

 private:
  void EnableForType() {
    const auto enable = [this](std::initializer_list<int> ids, bool on) {
      for (const int id : ids) FindField(id)->Enable(on);
    };
    const bool bars = type_ == EGraphType::Histogram;
    enable({LineStyle, LineWidth}, type_ != EGraphType::Points);
    enable({Smooth}, type_ != EGraphType::Points && !bars);
    enable({Marker, MarkerSize}, type_ != EGraphType::Curve && !bars);
    enable({FillBars, OutlineBars, FillPattern, FillColor}, bars);
  }

  CStr name_;
  bool visible_;
  EGraphType type_;
  ReportColor color_;
  ELineStyle lineStyle_;
  unsigned short lineWidth_;
  bool smooth_;
  ECurveMarker marker_;
  unsigned short markerSize_;
  bool fillBars_;
  bool outlineBars_;
  EFillPattern pattern_;
  ReportColor fillColor_;
};

class LegendDialog final : public GraphDialog {
 public:
  LegendDialog(QWidget* parent, CReportGraphData& graph)
      : GraphDialog(parent, kLegendForm, graph), mode_(graph.GetLegendMode()), font_(graph.GetLegendFont()) {
    AddField<CKQRadioField>(NoLegend, AtLeft, &mode_);
    AddFontButton(LegendFont, &font_);
  }

  void ApplyTo(CReportGraphData& graph) const {
    graph.SetLegendMode(mode_);
    graph.SetLegendFont(font_);
  }

 private:
  ELegendMode mode_;
  SReportFontSpec font_;
};

CRSGraphCurveData* FindCurve(const CReportGraphData& graph, CurvePlace place) {
  CRSGraphCurveData* curve = graph.GetCurve(place.index);
  for (int step = 0; curve && step < place.depth; ++step) curve = curve->GetSubCurve();
  return curve;
}

/// The target is looked up only once the dialog has ended: new data may have replaced it in the meantime.
bool RunOn(auto&& dialog, auto findTarget) {
  auto* target = dialog.Run() ? findTarget() : nullptr;
  if (target) dialog.ApplyTo(*target);
  return target != nullptr;
}

}  // namespace

bool EditGraphAxis(QWidget* parent, CReportGraphData& graph, std::uint32_t axisId, double oneEnd, double otherEnd) {
  const auto find = [&] { return graph.FindAxis(axisId); };
  const auto [lowest, highest] = std::minmax(oneEnd, otherEnd);
  return find() && RunOn(AxisDialog(parent, graph, *find(), lowest, highest), find);
}

bool EditGraphCurve(QWidget* parent, CReportGraphData& graph, CurvePlace place) {
  const auto find = [&] { return FindCurve(graph, place); };
  return find() && RunOn(CurveDialog(parent, graph, *find()), find);
}

bool EditGraphLegend(QWidget* parent, CReportGraphData& graph) {
  return RunOn(LegendDialog(parent, graph), [&] { return &graph; });
}
