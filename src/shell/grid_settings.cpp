#include "shell/grid_settings.h"

#include <cwchar>

#include "foundation/format.h"
#include "foundation/profile.h"
#include "report_model/items/graph_axis_data.h"

namespace {

constexpr auto kSection = EProfileSection::Private;
constexpr auto kHorizontalKey = L"GridHorz";
constexpr auto kVerticalKey = L"GridVert";
constexpr auto kStylesKey = L"GridLineStyle";

enum class EOlderMode { Vertical = 1, Horizontal = 2, Both = 3 };

EGridStyle StyleOf(int number) { return number != 0 ? EGridStyle::Dotted : EGridStyle::Solid; }

bool ReadAxis(const CFileSpec& settings, const CStr& key, SGridSettings::Axis& axis) {
  int flags[4]{};
  const CStr value = ReadProfileStringAt(settings, kSection, key);
  const int count = std::swscanf(value.GetString(), L"%i %i %i %i", &flags[0], &flags[1], &flags[2], &flags[3]);
  axis = {flags[0] == 1, flags[1] == 1, flags[2] == 1, flags[3] == 1};
  return count == std::ssize(flags);
}

bool WriteAxis(const CFileSpec& settings, const CStr& key, const SGridSettings::Axis& axis) {
  return WriteProfileStringAt(settings, kSection, key,
                              MakeFormat(L"%i %i %i %i") % int{axis.linearMajor} % int{axis.linearMinor} %
                                  int{axis.logarithmicMajor} % int{axis.logarithmicMinor});
}

SGridSettings::Axis MajorLines(bool on) { return {.linearMajor = on, .logarithmicMajor = on}; }

EGridMode ModeOf(bool on, EGridStyle style) {
  if (!on) return EGridMode::None;
  return style == EGridStyle::Solid ? EGridMode::Solid : EGridMode::Dotted;
}

}  // namespace

void SGridSettings::Read(const CFileSpec& settings) {
  int styles[2]{};
  const CStr stylesText = ReadProfileStringAt(settings, kSection, kStylesKey);
  if (ReadAxis(settings, kHorizontalKey, horizontal) && ReadAxis(settings, kVerticalKey, vertical) &&
      std::swscanf(stylesText.GetString(), L"%i %i", &styles[0], &styles[1]) == std::ssize(styles)) {
    majorStyle = StyleOf(styles[0]);
    minorStyle = StyleOf(styles[1]);
    return;
  }
  const EOlderMode mode{ReadProfileValueAt(settings, kSection, L"GridMode", static_cast<int>(EOlderMode::Both))};
  horizontal = MajorLines(mode == EOlderMode::Horizontal || mode == EOlderMode::Both);
  vertical = MajorLines(mode == EOlderMode::Vertical || mode == EOlderMode::Both);
  majorStyle = minorStyle = StyleOf(ReadProfileValueAt(settings, kSection, L"GridStyle"));
}

bool SGridSettings::Write(const CFileSpec& settings) const {
  SGridSettings stored;
  stored.Read(settings);
  if (stored == *this) return true;  // Also when the file has none of the keys: saving adds none that nobody changed.
  return WriteAxis(settings, kHorizontalKey, horizontal) && WriteAxis(settings, kVerticalKey, vertical) &&
         WriteProfileStringAt(settings, kSection, kStylesKey,
                              MakeFormat(L"%i %i") % static_cast<int>(majorStyle) % static_cast<int>(minorStyle));
}

void SGridSettings::Apply(const Axis& lines, CRSGraphAxisData& axis) const {
  axis.SetMajorGrid(ModeOf(axis.IsLinear() ? lines.linearMajor : lines.logarithmicMajor, majorStyle));
  axis.SetMinorGrid(ModeOf(axis.IsLinear() ? lines.linearMinor : lines.logarithmicMinor, minorStyle));
}
