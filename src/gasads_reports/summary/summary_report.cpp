#include "gasads_reports/summary/summary_report.h"

#include <cmath>

#include "foundation/byte_stream.h"
#include "foundation/format.h"
#include "gasads_reports/bet/bet_report.h"
#include "gasads_reports/bjh/bjh_report_type.h"
#include "gasads_reports/gad.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/langmuir/langmuir_report.h"
#include "gasads_reports/summary_legacy_flags.h"
#include "report_model/report_options_base.h"
#include "report_model/report_options_table.h"
#include "texts/bet_report.h"
#include "texts/gas_reports.h"
#include "texts/summary_report.h"
#include "units/base_units.h"

namespace {

constexpr SReportIdentity kIdentity{EOption::GasAdsReports, report_id::Summary, text::SummaryTitle, text::SummaryTitle,
                                    true};

using Opt = CSummaryReportType::EOption;

/// For each switch: the report whose rows it shows, and the pair of old-selection flags it comes from (-1: none).
struct SSwitchSource {
  int option;
  ReportId report;
  int legacy;
};

constexpr SSwitchSource kSources[] = {
    {Opt::SinglePointArea, report_id::Bet, -1},
    {Opt::BetArea, report_id::Bet, 0},
    {Opt::LangmuirArea, report_id::Langmuir, 1},
    {Opt::TPlotMicroporeArea, report_id::TPlot, 2},
    {Opt::TPlotExternalArea, report_id::TPlot, 2},
    {Opt::BjhAdsorptionArea, report_id::BjhAdsorption, 3},
    {Opt::BjhDesorptionArea, report_id::BjhDesorption, 4},
    {Opt::DhAdsorptionArea, report_id::DhAdsorption, -1},
    {Opt::DhDesorptionArea, report_id::DhDesorption, -1},
    {Opt::SinglePointAdsorptionVolume, 0, -1},
    {Opt::SinglePointDesorptionVolume, 0, -1},
    {Opt::TPlotMicroporeVolume, report_id::TPlot, 2},
    {Opt::BjhAdsorptionVolume, report_id::BjhAdsorption, 3},
    {Opt::BjhDesorptionVolume, report_id::BjhDesorption, 4},
    {Opt::DhAdsorptionVolume, report_id::DhAdsorption, -1},
    {Opt::DhDesorptionVolume, report_id::DhDesorption, -1},
    {Opt::AverageWidth, 0, -1},
    {Opt::BjhAdsorptionWidth, report_id::BjhAdsorption, 3},
    {Opt::BjhDesorptionWidth, report_id::BjhDesorption, 4},
    {Opt::DhAdsorptionWidth, report_id::DhAdsorption, -1},
    {Opt::DhDesorptionWidth, report_id::DhDesorption, -1},
    {Opt::Freundlich, report_id::Freundlich, -1},
    {Opt::Temkin, report_id::Temkin, -1},
    {Opt::AlphaS, report_id::AlphaS, -1},
    {Opt::DftPoreSize, report_id::DftPoreSize, -1},
    {Opt::DftSurfaceEnergy, report_id::DftSurfaceEnergy, -1},
    {Opt::Nanoparticle, 0, -1},
    {Opt::DftDualModel, 0, -1},
    {Opt::HkVolume, report_id::HorvathKawazoe, 5},
    {Opt::HkWidth, report_id::HorvathKawazoe, 5},
    {Opt::RadushkevichArea, report_id::Dubinin, 6},
    {Opt::RadushkevichVolume, report_id::Dubinin, 6},
    {Opt::AstakhovArea, report_id::Dubinin, 7},
    {Opt::AstakhovVolume, report_id::Dubinin, 7},
    {Opt::MpArea, report_id::MpMethod, 8},
    {Opt::MpVolume, report_id::MpMethod, 8},
    {Opt::MpRadius, report_id::MpMethod, 8},
};

/// The switch of a single-point result, and its pressure.
int SwitchOf(CSinglePointSummary::ESummaryFilter item) {
  switch (item) {
    case CSinglePointSummary::DesorptionPoreVolume:
      return Opt::SinglePointDesorptionVolume;
    case CSinglePointSummary::SurfaceArea:
      return Opt::SinglePointArea;
    default:
      return Opt::SinglePointAdsorptionVolume;
  }
}

CStr Dash() { return CStr(text::SummaryDash); }

}  // namespace

CSummaryReportType::CSummaryReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CReportType(manager, path, mode, kIdentity) {
  Construct();
}

CSummaryReportType::CSummaryReportType(CCoordSubset* parent) : CReportType(parent, kIdentity) { Construct(); }

void CSummaryReportType::Construct() {
  SetDefaults();
  Load();
}

std::unique_ptr<CReportTypeBase> CSummaryReportType::CreateInstance(CCoordSubset* parent) const {
  return std::make_unique<CSummaryReportType>(parent);
}

TextId CSummaryReportType::GetExtraTextId() const { return text::SummaryExtra; }

CStr CSummaryReportType::GetOutputTitle(int /*output*/) const { return CStr(text::SummaryTitle); }

// Options.

void CSummaryReportType::SetDefaults() {
  CReportType::SetDefaults();
  switches_[Selected] = true;
  SetOptionDefaults();
}

void CSummaryReportType::SetOptionDefaults() {
  for (int option = SinglePointArea; option <= kLastOption; ++option) switches_[option] = true;
  switches_[SinglePointAreaPressure] = switches_[SinglePointAdsorptionPressure] =
      switches_[SinglePointDesorptionPressure] = false;  // Pressures, not switches.
  areaPressure_ = kDefaultAreaPressure;
  adsorptionPressure_ = desorptionPressure_ = kDefaultVolumePressure;
  for (CSummaryPassFail& criterion : criteria_) criterion.SetDefaults();
}

void CSummaryReportType::SetOn(int option, bool on) {
  if (option < 1 || option > kLastOption || option == SinglePointAreaPressure ||
      option == SinglePointAdsorptionPressure || option == SinglePointDesorptionPressure)
    return;
  switches_[option] = on;
}

bool CSummaryReportType::ReadData(ByteReader& in) {
  if (!CReportType::ReadData(in)) return false;
  const int version = StoredVersion();
  auto flag = [this](int option) { return AsFlag16(switches_[option]); };
  in.Read(flag(Selected));
  if (version == 1) {
    SetOptionDefaults();
    ApplyLegacySelection();
    return in.Good();
  }
  in.Read(flag(SinglePointArea));
  if (version >= 8) {
    in.Read(areaPressure_);
  } else {
    // Older records looked for the pressure whenever the row was shown.
    areaPressure_ = switches_[SinglePointArea] ? 0.0 : kDefaultAreaPressure;
  }
  in.Read(flag(BetArea), flag(LangmuirArea), flag(TPlotMicroporeArea), flag(TPlotExternalArea), flag(BjhAdsorptionArea),
          flag(BjhDesorptionArea));
  in.Read(flag(SinglePointAdsorptionVolume), adsorptionPressure_, flag(SinglePointDesorptionVolume),
          desorptionPressure_);
  in.Read(flag(TPlotMicroporeVolume), flag(BjhAdsorptionVolume), flag(BjhDesorptionVolume));
  in.Read(flag(AverageWidth), flag(BjhAdsorptionWidth), flag(BjhDesorptionWidth));
  if (version >= 3) in.Read(flag(Freundlich), flag(Temkin), flag(AlphaS));
  if (version >= 4) in.Read(flag(DftPoreSize), flag(DftSurfaceEnergy));
  if (version >= 6) {
    in.Read(flag(Nanoparticle));
  } else {
    switches_[Nanoparticle] = false;
  }
  for (int option = HkVolume; option <= MpRadius; ++option) in.Read(flag(option));
  if (version >= 5) {
    for (CSummaryPassFail& criterion : criteria_) in.Read(criterion);
  } else {
    for (CSummaryPassFail& criterion : criteria_) criterion.SetDefaults();
  }
  if (version >= 7) {
    in.Read(flag(DhAdsorptionArea), flag(DhDesorptionArea), flag(DhAdsorptionVolume), flag(DhDesorptionVolume),
            flag(DhAdsorptionWidth), flag(DhDesorptionWidth));
  } else {
    for (int option : {DhAdsorptionArea, DhDesorptionArea, DhAdsorptionVolume, DhDesorptionVolume, DhAdsorptionWidth,
                       DhDesorptionWidth})
      switches_[option] = false;
  }
  if (version >= 9) {
    in.Read(flag(DftDualModel));
  } else {
    switches_[DftDualModel] = false;
  }
  return in.Good();
}

bool CSummaryReportType::WriteData(ByteWriter& out) const {
  if (!CReportType::WriteData(out)) return false;
  auto flag = [this](int option) { return AsFlag16(const_cast<bool&>(switches_[option])); };
  out.Write(flag(Selected), flag(SinglePointArea), areaPressure_, flag(BetArea), flag(LangmuirArea),
            flag(TPlotMicroporeArea), flag(TPlotExternalArea), flag(BjhAdsorptionArea), flag(BjhDesorptionArea));
  out.Write(flag(SinglePointAdsorptionVolume), adsorptionPressure_, flag(SinglePointDesorptionVolume),
            desorptionPressure_);
  out.Write(flag(TPlotMicroporeVolume), flag(BjhAdsorptionVolume), flag(BjhDesorptionVolume), flag(AverageWidth),
            flag(BjhAdsorptionWidth), flag(BjhDesorptionWidth), flag(Freundlich), flag(Temkin), flag(AlphaS),
            flag(DftPoreSize), flag(DftSurfaceEnergy), flag(Nanoparticle));
  for (int option = HkVolume; option <= MpRadius; ++option) out.Write(flag(option));
  for (const CSummaryPassFail& criterion : criteria_) out.Write(criterion);
  return out.Write(flag(DhAdsorptionArea), flag(DhDesorptionArea), flag(DhAdsorptionVolume), flag(DhDesorptionVolume),
                   flag(DhAdsorptionWidth), flag(DhDesorptionWidth), flag(DftDualModel));
}

void CSummaryReportType::SelectAll(bool on) {
  for (int option = SinglePointArea; option <= kLastOption; ++option) SetOn(option, on);
}

void CSummaryReportType::SelectOptionsOfReport(ReportId id) {
  if (id == 0) return;
  for (const SSwitchSource& source : kSources) {
    if (source.report == id) switches_[source.option] = true;
  }
}

bool CSummaryReportType::IsReportSelected(const CReportOptionsBase& options, ReportId id) {
  return options.GetReportList().FindById(id) && options.IsSelectedId(id);
}

void CSummaryReportType::ApplyLegacySelection() {
  for (const SSwitchSource& source : kSources) {
    if (source.legacy >= 0) switches_[source.option] = CSummaryLegacyFlags::IsSelected(source.legacy);
  }
}

// The single-point results.

double CSummaryReportType::GetSinglePointPressure(ESummaryFilter item) const {
  switch (item) {
    case DesorptionPoreVolume:
      return desorptionPressure_;
    case SurfaceArea:
      return areaPressure_;
    default:
      return adsorptionPressure_;
  }
}

void CSummaryReportType::SetSinglePointPressure(ESummaryFilter item, double pressure) {
  switch (item) {
    case AdsorptionPoreVolume:
      adsorptionPressure_ = pressure;
      break;
    case DesorptionPoreVolume:
      desorptionPressure_ = pressure;
      break;
    case SurfaceArea:
      areaPressure_ = pressure;
      break;
    default:
      break;
  }
}

void CSummaryReportType::SetSinglePointShown(ESummaryFilter item, bool shown) {
  if (item <= SurfaceArea) switches_[SwitchOf(item)] = shown;
}

bool CSummaryReportType::IsSinglePointShown(ESummaryFilter item) const { return switches_[SwitchOf(item)]; }

bool CSummaryReportType::CalculateSinglePointArea(const GAD& dataSet) {
  areaValid_ = false;
  area_ = 0;
  areaPointPressure_ = 0;
  double x = areaPressure_;
  const bool automatic = x <= 0;
  CPressureRange range(0, 1, true);
  if (automatic) {
    x = kDefaultAreaPressure;
    if (const auto* bet = dynamic_cast<const CBETReportType*>(dataSet.GetReportType(report_id::Bet))) {
      range = CPressureRange(std::max(bet->lowerLimit.GetValue(), bet->GetPressureRange().GetFrom()),
                             std::min(bet->upperLimit.GetValue(), bet->GetPressureRange().GetTo()), true);
    }
  }
  double quantity = 0;
  const bool found = dataSet.FindQuantity(x, quantity, report_id::Bet, range, GAD::Adsorption, false);
  if (found && automatic) areaPressure_ = x;  // The next calculation keeps the pressure found.
  areaValid_ = found && quantity > 0;
  if (areaValid_) {
    area_ = (1 - x) * quantity * dataSet.GetValue(GAD::CrossSection) * kAvogadro / kStpMolarVolume;
    areaPointPressure_ = x;
  }
  return areaValid_;
}

std::optional<double> CSummaryReportType::VolumeAt(const GAD& dataSet, double pressure, int branch) {
  if (branch == GAD::Desorption && !dataSet.HasDesorptionPoints()) return std::nullopt;
  double quantity = 0;
  if (!dataSet.FindQuantity(pressure, quantity, report_id::Summary, CPressureRange(0, 1, true), branch, true) ||
      quantity <= 0)
    return std::nullopt;
  return dataSet.GetValue(GAD::DensityFactor) * quantity;
}

double CSummaryReportType::GetPoreWidthAt(const GAD& dataSet, double pressure) {
  if (pressure > kHighestWidthPressure || pressure <= 0) return 0;
  const CReportType* listed = dataSet.GetReportType(report_id::BjhAdsorption);
  if (!listed) return 0;
  // The width follows the method's defaults, not what the user chose for the BJH report.
  std::unique_ptr<CReportTypeBase> made = listed->CreateInstance(nullptr);
  const auto* bjh = dynamic_cast<const CBJHBaseReportType*>(made.get());
  if (!bjh) return 0;
  made->SetDefaults();
  return bjh->PoreDiameterAt(pressure, dataSet.GetAnalysisGas());
}

bool CSummaryReportType::CalculateSinglePointVolumes(const GADList& dataSets) {
  volumeValid_ = {};
  volume_ = {};
  width_ = {};
  if (dataSets.GetCount() == 0) return false;
  const GAD& first = *dataSets.GetAt(0);
  for (int branch : {GAD::Adsorption, GAD::Desorption}) {
    const double x = branch == GAD::Adsorption ? adsorptionPressure_ : desorptionPressure_;
    const std::optional<double> volume = VolumeAt(first, x, branch);
    if (!volume) continue;
    volumeValid_[branch] = true;
    volume_[branch] = *volume;
    width_[branch] = GetPoreWidthAt(first, x);
  }
  return volumeValid_[0] || volumeValid_[1];
}

bool CSummaryReportType::CalculateAverageWidths(const GADList& dataSets, CBETReportType* bet,
                                                CLangmuirReportType* langmuir) {
  averageValid_ = {};
  average_ = {};
  double area = 0;
  if (bet && betValid_) {
    area = bet->GetSurfaceArea(dataSets, 0);
    averageSource_ = CStr(text::SummaryBetSource);
  }
  if (area <= 0 && langmuir && langmuirValid_) {
    area = langmuir->GetSurfaceArea();
    averageSource_ = CStr(text::SummaryLangmuirSource);
  }
  if (area <= 0 && areaValid_) {
    area = area_;
    averageSource_ = CStr(text::SummarySinglePointSource);
  }
  if (area <= 0) return false;
  for (int branch : {0, 1}) {
    if (!volumeValid_[branch]) continue;
    average_[branch] = volume_[branch] * 4 / area * 1e-6 * 1e10;  // Å from cm³/g and m²/g.
    averageValid_[branch] = true;
  }
  return true;
}

void CSummaryReportType::NoteResultValidity(const CBETReportType* bet, const CLangmuirReportType* langmuir) {
  betValid_ = bet && bet->HasResultsFor(0);
  langmuirValid_ = langmuir && langmuir->HasResultsFor(0) && langmuir->IsResultValid();
}

DNanoparticleSize CSummaryReportType::MakeNanoparticleSize(double area, double density) {
  const double product = area * density;
  return DNanoparticleSize(product != 0 ? 6 / product * 10000 : 0);
}

bool CSummaryReportType::CalculateData(const GADList& dataSets, int /*count*/) {
  if (dataSets.GetCount() == 0) return true;
  const GAD& first = *dataSets.GetAt(0);
  if (IsOn(AverageWidth) || IsOn(SinglePointAdsorptionVolume) || IsOn(SinglePointDesorptionVolume))
    CalculateSinglePointVolumes(dataSets);
  if (IsOn(AverageWidth)) {
    auto* bet = dynamic_cast<CBETReportType*>(first.GetReportType(report_id::Bet));
    auto* langmuir = dynamic_cast<CLangmuirReportType*>(first.GetReportType(report_id::Langmuir));
    // Their own pages tell of their failures.
    if (bet) {
      const CErrorsHeldBack quiet(*bet);
      bet->Calculate(dataSets);
    }
    if (langmuir) {
      const CErrorsHeldBack quiet(*langmuir);
      langmuir->Calculate(dataSets);
    }
    NoteResultValidity(bet, langmuir);
    if (IsOn(SinglePointArea) && bet) CalculateSinglePointArea(first);
    CalculateAverageWidths(dataSets, bet, langmuir);
  } else {
    averageValid_ = {};
    average_ = {};
  }
  return true;
}

void CSummaryReportType::AddSinglePointRows(CReportOptionsTable& values, const GADList& dataSets) {
  CalculateSinglePointVolumes(dataSets);
  CStr dimension = GetBaseUnits().GetUnitsLabel(BJHPoreDim_T::Instance(), false);
  dimension.MakeLower();
  for (int branch : {0, 1}) {
    const auto item = static_cast<ESummaryFilter>(branch);
    const double x = GetSinglePointPressure(item);
    // A pressure that is set stays named where the isotherm gives no volume there (it does not reach it, or has no
    // desorption branch): only the value is missing.
    const bool set = IsSinglePointShown(item) && x > 0;
    const bool shown = set && volumeValid_[branch];
    values.AddRow(CStr(branch == 0 ? text::SummaryPointAdsHeading : text::SummaryPointDesHeading), L" ");
    values.AddRow(CStr(text::SummaryPointVolume), shown ? DPoreVolume(volume_[branch]).GetValueText() : Dash());
    values.AddRow(CStr(text::SummaryPointPressure),
                  set ? DPressureRel(x).GetEditText() : CStr(text::SummaryPointNotSet));
    values.AddRow(LoadFormat(text::SummaryPointWidth) % dimension,
                  shown ? DPoreSize(width_[branch]).GetValueText() : Dash());
    values.AddBlankRow();
  }
  if (IsOn(SinglePointArea) && dataSets.GetCount() > 0) {
    const bool found = CalculateSinglePointArea(*dataSets.GetAt(0));
    // Without a pressure of its own the area takes the point in the BET range nearest to the default pressure; where
    // none is found, the pressure that it aimed at is named.
    const double x = found ? areaPointPressure_ : areaPressure_ > 0 ? areaPressure_ : kDefaultAreaPressure;
    values.AddRow(CStr(text::SummaryPointArea), found ? DSurfaceArea(area_).GetValueText() : Dash());
    values.AddRow(CStr(text::SummaryPointPressure), DPressureRel(x).GetEditText());
  }
}

bool CSummaryReportType::MayCheckItem(int position, const std::vector<bool>& ticked, int first, int last) {
  const int count = static_cast<int>(ticked.size());
  int found = -1;
  int others = 0;
  for (int index = 0; index < count; ++index) {
    if (index == position || !ticked[index]) continue;
    if (found < 0) found = index;
    ++others;
  }
  if (others == 0) return true;
  if (others > 1) return false;
  const bool bothLeading = found < first && position < first;
  const bool bothTrailing = found >= count - last && position >= count - last;
  return !(bothLeading || bothTrailing);
}

CSinglePointSummary* FindSinglePointSummaryOf(const CReportListBase& reports) {
  return dynamic_cast<CSummaryReportType*>(reports.FindById(report_id::Summary));
}
