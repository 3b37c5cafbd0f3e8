#include "shell/grid_settings.h"
#include "ui_framework/fields/check_field.h"
#include "ui_framework/fields/radio_field.h"
#include "ui_framework/views/form_dialog.h"

namespace {

using namespace form;

enum Control { MajorSolid = 1114, MajorDotted = 1115, MinorSolid = 1116, MinorDotted = 1117 };

struct AxisControls {
  int linearMajor;
  int linearMinor;
  int logarithmicMajor;
  int logarithmicMinor;
};
constexpr AxisControls kHorizontal{1111, 1110, 1119, 1118};
constexpr AxisControls kVertical{1113, 1112, 1121, 1120};

Element AxisGroup(const wchar_t* title, const AxisControls& ids) {
  return Group{title, Rows{
                          {Label{L"Linear scale:"}, Check{ids.linearMajor, L"Major"}, Check{ids.linearMinor, L"Minor"}},
                          {Label{L"Logarithmic scale:"}, Check{ids.logarithmicMajor, L"Major"},
                           Check{ids.logarithmicMinor, L"Minor"}},
                      }};
}

const Template kGridLinesForm{1136, L"Graph Grid Lines", [] {
                                return Column{
                                    AxisGroup(L"Horizontal axis", kHorizontal),
                                    AxisGroup(L"Vertical axis", kVertical),
                                    Row{
                                        Group{L"Major lines", Radios{MajorSolid, {L"&Solid", L"&Dotted"}}}.Wide(),
                                        Group{L"Minor lines", Radios{MinorSolid, {L"S&olid", L"Do&tted"}}}.Wide(),
                                    },
                                    OkCancel{},
                                };
                              }};

void BindAxis(CKQBaseView& view, const AxisControls& ids, SGridSettings::Axis& axis) {
  view.AddField<CKQCheckField>(ids.linearMajor, &axis.linearMajor);
  view.AddField<CKQCheckField>(ids.linearMinor, &axis.linearMinor);
  view.AddField<CKQCheckField>(ids.logarithmicMajor, &axis.logarithmicMajor);
  view.AddField<CKQCheckField>(ids.logarithmicMinor, &axis.logarithmicMinor);
}

}  // namespace

bool SGridSettings::Edit(QWidget* parent) {
  SGridSettings edited = *this;
  CKQFormDialog dialog(parent, kGridLinesForm);
  BindAxis(dialog, kHorizontal, edited.horizontal);
  BindAxis(dialog, kVertical, edited.vertical);
  dialog.AddField<CKQRadioField>(MajorSolid, MajorDotted, &edited.majorStyle);
  dialog.AddField<CKQRadioField>(MinorSolid, MinorDotted, &edited.minorStyle);
  if (!dialog.RunModal()) return false;
  *this = edited;
  return true;
}
