// The export of a sample's adsorption branch as a thickness curve.

#include "gasads_reports/thickness/ui/surface_area_selector.h"

#include <locale>
#include <sstream>

#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/storage/write_failure.h"
#include "gasads_reports/bet/bet_report.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/langmuir/langmuir_report.h"
#include "gasads_reports/report_header_fill.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "platform/file_system.h"
#include "samples/sample_status.h"
#include "shell/main_frame.h"
#include "texts/thickness_curves.h"
#include "texts/windows.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;
using Selector = SurfaceAreaSelector;

Element SurfaceAreaForm() {
  return Column{
      Group{L"Divide the liquid volume adsorbed by",
            Rows{
                {Radio{Selector::FirstAreaType, L"the &BET surface area:"}, Value{Selector::BetArea},
                 Unit{Selector::BetUnit}},
                {Radio{Selector::FirstAreaType + 1, L"the &Langmuir surface area:"}, Value{Selector::LangmuirArea},
                 Unit{Selector::LangmuirUnit}},
                {Radio{Selector::FirstAreaType + 2, L"this &surface area:"}, Edit{Selector::EnteredArea},
                 Unit{Selector::EnteredUnit}},
            }},
      OkCancel{},
  };
}

const Template kSurfaceAreaForm{Selector::kFormId, L"Export Thickness Curve", SurfaceAreaForm};

/// Liquid volume per STP volume adsorbed × 1e4 / (g × m²/g) turns the whole sample's cm³ STP into Å.
constexpr double kCubicCentimetresPerSquareMetreInAngstrom = 1e4;

/// A data set of the sample alone, filled from its measured points. What cannot be filled stays empty.
std::unique_ptr<GADList> DataSetsOf(CGasAdsSample& sample) {
  auto dataSets = std::make_unique<GADList>();
  GAD* set = dataSets->Adopt(std::make_unique<GAD>(&sample, sample.GetReportOptions(), nullptr));
  if (set) FillReportHeader(sample.GetGasCollectedData(), *set);  // A partly filled set still has its points.
  return dataSets;
}

CStr NoText() { return L"--"; }

}  // namespace

SurfaceAreaSelector::SurfaceAreaSelector(QWidget* parent, CFileManager* manager, const CFileSpec& sampleFile,
                                         const CFileSpec& target)
    : CMessageFormDlg(parent, kFormId),
      sample_(std::make_unique<CGasAdsSample>(manager, sampleFile, EAccessMode::Read)),
      target_(target) {
  ComputeAreas();
  if (!betAvailable_) areaType_ = langmuirAvailable_ ? EAreaType::Langmuir : EAreaType::Entered;
  radio_ = AddField<CKQRadioField>(FirstAreaType, FirstAreaType + 2, &areaType_);
  AddField<CKQNumericEditField>(EnteredArea, &enteredArea_, 0, EnteredUnit);
  radio_->On(EEventKind::ButtonClicked, [this] { OnAreaTypeChanged(); });
}

SurfaceAreaSelector::~SurfaceAreaSelector() = default;

void SurfaceAreaSelector::ComputeAreas() {
  betArea_.Value() = langmuirArea_.Value() = 0;
  betAvailable_ = langmuirAvailable_ = false;
  if (!sample_->IsValid()) return;
  const std::unique_ptr<GADList> dataSets = DataSetsOf(*sample_);
  const GAD& first = *dataSets->GetAt(0);
  if (auto* bet = dynamic_cast<CBETReportType*>(first.GetReportType(report_id::Bet))) {
    betArea_.Value() = bet->GetSurfaceArea(*dataSets, 0);
    betAvailable_ = betArea_.GetValue() > 0;
  }
  // A fit that fails keeps the area of an earlier one, which is not this sample's.
  if (auto* langmuir = dynamic_cast<CLangmuirReportType*>(first.GetReportType(report_id::Langmuir))) {
    if (langmuir->Calculate(*dataSets) && langmuir->IsResultValid()) langmuirArea_.Value() = langmuir->GetSurfaceArea();
    langmuirAvailable_ = langmuirArea_.GetValue() > 0;
  }
}

bool SurfaceAreaSelector::InitView() {
  if (!CMessageFormDlg::InitView()) return false;
  const CStr unit = betArea_.GetUnitsLabel();
  SetFieldText(BetArea, betAvailable_ ? betArea_.GetEditText() : NoText());
  SetFieldText(BetUnit, unit);
  if (!langmuirAvailable_ && areaType_ == EAreaType::Langmuir) {
    areaType_ = betAvailable_ ? EAreaType::Bet : EAreaType::Entered;
    radio_->UpdateControl();
  }
  SetFieldText(LangmuirArea, langmuirAvailable_ ? langmuirArea_.GetEditText() : NoText());
  SetFieldText(LangmuirUnit, unit);
  OnAreaTypeChanged();
  return true;
}

void SurfaceAreaSelector::OnAreaTypeChanged() {
  for (int control : {BetArea, BetUnit, LangmuirArea, LangmuirUnit, EnteredArea, EnteredUnit})
    EnableField(control, false);
  radio_->EnableButton(FirstAreaType, betAvailable_);
  radio_->EnableButton(FirstAreaType + 1, langmuirAvailable_);
  switch (areaType_) {
    case EAreaType::Bet:
      EnableField(BetArea, betAvailable_);
      EnableField(BetUnit, betAvailable_);
      break;
    case EAreaType::Langmuir:
      EnableField(LangmuirArea, langmuirAvailable_);
      EnableField(LangmuirUnit, langmuirAvailable_);
      break;
    case EAreaType::Entered:
      EnableField(EnteredArea);
      EnableField(EnteredUnit);
      break;
  }
}

bool SurfaceAreaSelector::OnAccept() {
  using namespace sample_status;
  const CStr samplePath = sample_->GetFileSpec().GetPath();
  const bool measured = (sample_->GetTypeWord() & (Complete | Analyzing | Entered)) != 0;
  if (!sample_->IsValid() || !measured || sample_->GetGasCollectedData().GetPartCount() <= 0) {
    CMsgBox::Error(LoadFormat(text::ThicknessExportNoIsotherm) % samplePath, this);
    return false;
  }
  const std::unique_ptr<GADList> dataSets = DataSetsOf(*sample_);
  const GAD& set = *dataSets->GetAt(0);
  const double area = areaType_ == EAreaType::Bet        ? betArea_.GetValue()
                      : areaType_ == EAreaType::Langmuir ? langmuirArea_.GetValue()
                                                         : enteredArea_.GetValue();
  // Without a mass there is no quantity per gram, and every thickness would be infinite.
  const double mass = set.GetValue(GAD::SampleMass);
  if (mass <= 0 || area <= 0) {
    CMsgBox::Error(LoadFormat(text::ThicknessExportNoMass) % samplePath, this);
    return false;
  }
  const double factor = set.GetValue(GAD::DensityFactor) / (mass * area) * kCubicCentimetresPerSquareMetreInAngstrom;

  // Six significant digits and ".", as a data file has them whatever the user's locale.
  std::ostringstream text;
  text.imbue(std::locale::classic());
  const CPressureTable& points = set.GetPressureTable();
  for (int i = set.GetBranchStart(true); i < set.GetBranchEnd(true); ++i) {
    const CPressureData& point = points[i];
    text << DPressureRel(point[CPressureData::RelativePressure]).GetDisplayValue() << '\t'
         << DThickness(point[CPressureData::QuantityAdsorbed] * factor).GetDisplayValue() << "\r\n";
  }
  const std::string bytes = text.str();
  if (!WriteFileAtomically(target_.GetPath(),
                           ByteSpan(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))) {
    CMsgBox::Error(LoadFormat(text::SaveFailed) % target_.GetPath() % DescribeWriteFailure(LastFileError()), this);
    return false;
  }
  return true;
}

bool RunSurfaceAreaSelector(QWidget* parent, const CGasAdsSample& sample, const CFileSpec& target) {
  return SurfaceAreaSelector(parent, sample.GetFileManager(), sample.GetFileSpec(), target).RunModal();
}

void RegisterThicknessCurveExport() {
  GetGasAdsSampleReportHooks().exportThicknessCurve = [](const CGasAdsSample& sample, const CFileSpec& target) {
    return RunSurfaceAreaSelector(GetMainFrame(), sample, target);
  };
}
