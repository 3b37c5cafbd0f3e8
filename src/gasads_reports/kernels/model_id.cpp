#include "gasads_reports/kernels/model_id.h"

#include "platform/texts.h"
#include "texts/kernel_reports.h"

namespace {

constexpr double kTemperatureTolerance = 2;
constexpr std::size_t kOldFieldWidths[] = {4, 40, 40, 128};

CStr OldField(ByteReader& in, std::size_t width) {
  const std::wstring field = in.FixedNarrow(width).Str();
  return field.substr(0, field.find(L'\0'));
}

}  // namespace

CDFTModelID::CDFTModelID(std::int16_t category, std::int16_t variant, std::int16_t geometry, double temperature,
                         const CStr& adsorptive, const CStr& name, const CStr& title, const CStr& description)
    : category_(category),
      variant_(variant),
      geometry_(geometry),
      temperature_(temperature),
      adsorptive_(adsorptive),
      name_(name),
      title_(title),
      description_(description) {}

CDFTModelID& CDFTModelID::operator=(const CDFTModelID& other) {
  if (this == &other) return *this;
  CDataContainer::operator=(other);
  category_ = other.category_;
  variant_ = other.variant_;
  geometry_ = other.geometry_;
  temperature_ = other.temperature_;
  adsorptive_ = other.adsorptive_;
  name_ = other.name_;
  title_ = other.title_;
  description_ = other.description_;
  return *this;
}

void CDFTModelID::SetDefaults() {
  category_ = variant_ = geometry_ = 0;
  temperature_ = 0;
  adsorptive_ = name_ = title_ = description_ = L"Invalid";
  fileKind_ = eNoFile;
}

bool CDFTModelID::ReadData(ByteReader& in) {
  in.Read(category_, variant_, geometry_, temperature_);
  if (StoredVersion() > 1) {
    in.Read(adsorptive_, name_, title_, description_);
  } else {
    CStr* fields[] = {&adsorptive_, &name_, &title_, &description_};
    for (int i = 0; i < 4; ++i) *fields[i] = OldField(in, kOldFieldWidths[i]);
  }
  return in.Good();
}

bool CDFTModelID::WriteData(ByteWriter& out) const {
  return out.Write(category_, variant_, geometry_, temperature_, adsorptive_, name_, title_, description_);
}

bool CDFTModelID::IsSameKind(const CDFTModelID& other) const {
  return category_ == other.category_ && variant_ == other.variant_ && geometry_ == other.geometry_;
}

bool CDFTModelID::IsSameModel(const CDFTModelID& other) const {
  return IsSameKind(other) && name_.EqualsNoCase(other.name_);
}

bool CDFTModelID::MatchesTemperature(double kelvin) const {
  return temperature_ - kTemperatureTolerance < kelvin && kelvin < temperature_ + kTemperatureTolerance;
}

void CDFTModelID::SetCategory(std::int16_t category) {
  if (category == category_) return;
  category_ = category;
  RefreshEditor();
}

void CDFTModelID::SetTemperature(double kelvin) {
  if (kelvin == temperature_) return;
  temperature_ = kelvin;
  RefreshEditor();
}

void CDFTModelID::SetAdsorptive(const CStr& adsorptive) {
  if (adsorptive.EqualsNoCase(adsorptive_)) return;
  adsorptive_ = adsorptive;
  RefreshEditor();
}

void CDFTModelID::RefreshEditor() const {
  if (editor_) editor_->Refresh();
}

CStr CDFTModelID::GetCategoryText() const { return DFTCategoryText(category_); }

CStr DFTCategoryText(int code) { return CStr(text::KernelCategoryPoreSize + 2 * code); }
CStr DFTVariantText(int code) { return CStr(text::KernelVariantClassical + 2 * code); }
CStr DFTGeometryText(int code) { return CStr(text::KernelGeometrySlit + 2 * code); }
