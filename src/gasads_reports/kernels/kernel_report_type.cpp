#include "gasads_reports/kernels/kernel_report_type.h"

#include <algorithm>
#include <cmath>

#include "foundation/format.h"
#include "gasads_reports/gad.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/kernels/kernel_fit.h"
#include "gasads_reports/kernels/model.h"
#include "gasads_reports/kernels/model_list.h"
#include "gasads_reports/pore_pages.h"
#include "gasads_reports/pores/imported_pore_data.h"
#include "gasads_reports/report_header_fill.h"
#include "gasads_reports/report_options.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "numerics/range_ends.h"
#include "report_model/items/graph_curve_data.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_rect.h"
#include "report_model/report_ids.h"
#include "report_model/report_model.h"
#include "report_model/report_options_base.h"
#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"
#include "report_model/report_type_data.h"
#include "report_model/script_data_series.h"
#include "shell/file_subsystem.h"
#include "texts/chem_reports.h"
#include "texts/gas_isotherm.h"
#include "texts/gas_reports.h"
#include "texts/kernel_reports.h"
#include "texts/units.h"
#include "units/base_units.h"
#include "units/value_types/adsorption_values.h"

namespace {

constexpr int kLongestPath = 54;
constexpr int kPoreSizeRecords = 12;
constexpr int kEnergyRecords = 7;
/// Where the ten records of the first version go in the twelve of the second.
constexpr std::array<int, 10> kOldRecordPlaces{0, 1, 2, 3, 5, 6, 7, 9, 10, 11};
constexpr double kLowestPressureWanted = 1.0 / 7600;
constexpr double kHighestPoreSizePressure = 0.9;
constexpr double kHighestEnergyPressure = 0.6;

CStr SampleName(const CGasAdsSample* sample) { return sample ? sample->GetSampleInfo().GetFieldValue(1) : CStr(); }

/// A temperature as the user reads it: its edit text and unit.
CStr TemperatureText(double kelvin) {
  const DBathTemp value(kelvin);
  return value.GetEditText() + L" " + GetBaseUnits().GetUnitsLabel(DBathTemp::Formatter().GetUnits());
}

}  // namespace

// Construction and the stored options.

CDFTReportType::CDFTReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode, const SDFTReportRow& row)
    : TRowReportType(manager, path, mode, row.type),
      variant_(row),
      goodness_(std::make_unique<CDFTGoodnessVsSmoothing>(this)) {}

CDFTReportType::CDFTReportType(CCoordSubset* parent, const SDFTReportRow& row)
    : TRowReportType(parent, row.type), variant_(row), goodness_(std::make_unique<CDFTGoodnessVsSmoothing>(this)) {}

CDFTReportType::~CDFTReportType() = default;

void CDFTReportType::BuildRecords() {
  const short category = GetModelCategory();
  const bool pores = IsPoreSizeType();
  records_.SetCount(0);
  records_.SetCount(pores ? kPoreSizeRecords : kEnergyRecords);
  int slot = 0;
  const auto put = [&](std::unique_ptr<CBaseReport> record) { records_.SetSlot(slot++, std::move(record)); };
  put(std::make_unique<CDFTResultTable>(category));
  put(std::make_unique<CDFTIsothermTable>());
  using G = CDFTResultGraph;
  if (pores) {
    for (const int quantity : {G::eCumulativeArea, G::eIncrementalArea, G::eAreaPerWidth, G::eAreaPerLogWidth})
      put(std::make_unique<G>(category, quantity));
    for (const int quantity : {G::eCumulativeVolume, G::eIncrementalVolume, G::eVolumePerWidth, G::eVolumePerLogWidth})
      put(std::make_unique<G>(category, quantity, this));
  } else {
    for (const int quantity : {G::eCumulativeArea, G::eIncrementalArea, G::eAreaPerWidth})
      put(std::make_unique<G>(category, quantity));
  }
  put(std::make_unique<CDFTGoodnessOfFitGraph>(1));
  put(std::make_unique<CDFTGoodnessOfFitGraph>(0));
  modelID_.SetCategory(category);
  secondModelID_.SetCategory(category);
}

void CDFTReportType::SetDefaults() {
  CReportType::SetDefaults();
  regularization_.SetDefaults();
  GetPressureRange().SetDefaults();
  GetPressureRange().SetFrom(0);
  // A list that a shorter record left is laid out again, so that every page has its record.
  if (records_.GetCount() != (IsPoreSizeType() ? kPoreSizeRecords : kEnergyRecords)) BuildRecords();
  records_.SetDefaults();
  modelID_.SetDefaults();
  secondModelID_.SetDefaults();
  modelID_.SetCategory(GetModelCategory());
  secondModelID_.SetCategory(GetModelCategory());
  secondPath_.Empty();
  secondRange_.SetDefaults();
  secondRange_.SetFrom(1e-9);
  secondRange_.SetTo(1);
  secondRange_.SetFlag(true);
}

bool CDFTReportType::ReadOldRecords(ByteReader& in) {
  if (!IsPoreSizeType()) return records_.Read(in);
  // The first version had no graphs per width: its ten records move into their places, and the two new ones are off.
  CBaseReportList old(static_cast<int>(kOldRecordPlaces.size()), true);
  for (int i = 0; i < old.GetCount(); ++i) old.SetSlot(i, records_.TakeSlot(kOldRecordPlaces[i]));
  const bool good = old.Read(in);
  // A damaged list may hold more than ten; those have no place.
  const int kept = std::min(old.GetCount(), static_cast<int>(kOldRecordPlaces.size()));
  for (int i = 0; i < kept; ++i) records_.SetSlot(kOldRecordPlaces[i], old.TakeSlot(i));
  for (const int added : {4, 8}) {
    if (CBaseReport* record = records_.GetSlot(added)) record->SetEnabled(false);
  }
  return good;
}

bool CDFTReportType::ReadData(ByteReader& in) {
  if (!CReportType::ReadData(in)) return false;
  // A record that held fewer slots, or empty ones, is read into the type's own layout.
  if (records_.GetCount() != (IsPoreSizeType() ? kPoreSizeRecords : kEnergyRecords)) BuildRecords();
  in.Read(regularization_, modelID_, GetPressureRange());
  const bool records = StoredVersion() == 1 ? ReadOldRecords(in) : records_.Read(in);
  if (!records) return in.Fail();
  if (StoredVersion() >= 2) {
    in.Read(secondPath_, secondModelID_, secondRange_);
  } else {
    secondPath_.Empty();
    secondModelID_.SetDefaults();
    secondRange_.SetFrom(1e-9);
    secondRange_.SetTo(1);
    secondRange_.SetFlag(true);
  }
  modelID_.SetCategory(GetModelCategory());
  secondModelID_.SetCategory(GetModelCategory());
  // Keep the type's layout: a stored list of another length, or with empty slots, takes the defaults there.
  const bool pores = IsPoreSizeType();
  if (records_.GetCount() != (pores ? kPoreSizeRecords : kEnergyRecords) ||
      std::any_of(records_.begin(), records_.end(), [](const CBaseReport* r) { return r == nullptr; })) {
    std::vector<bool> enabled;
    for (int i = 0; i < records_.GetCount(); ++i)
      enabled.push_back(!records_.GetSlot(i) || records_.GetSlot(i)->IsEnabled());
    BuildRecords();
    for (int i = 0; i < std::min<int>(enabled.size(), records_.GetCount()); ++i)
      records_.GetSlot(i)->SetEnabled(enabled[i]);
  }
  return in.Good();
}

bool CDFTReportType::WriteData(ByteWriter& out) const {
  CReportType::WriteData(out);
  return out.Write(regularization_, modelID_, GetPressureRange(), records_, secondPath_, secondModelID_, secondRange_);
}

CStr CDFTReportType::GetDisplayName() const { return GetTypeName() + CStr(text::KernelReportsSuffix); }

bool CDFTReportType::UsesPoint(int index, int /*pointCount*/, int adsorptionCount, int /*desorptionCount*/) const {
  return static_cast<std::uint16_t>(index) < static_cast<std::uint16_t>(adsorptionCount);
}

void CDFTReportType::SetSecondPressureRange(double lower, double upper) {
  secondRange_.SetFrom(lower);
  secondRange_.SetTo(upper);
  secondRange_.SetFlag(true);
}

bool CDFTReportType::SecondSampleExists() const { return !secondPath_.IsEmpty() && CFileSpec(secondPath_).Exists(); }

std::shared_ptr<CGasAdsSample> CDFTReportType::OpenSecondSample(CFileManager* manager) const {
  if (!manager) manager = GetFileManager();
  if (!manager && GetFileSubsystem()) manager = &GetFileSubsystem()->GetFileManager();
  if (!SecondSampleExists() || !manager) return nullptr;
  auto sample = std::make_shared<CGasAdsSample>(manager, CFileSpec(secondPath_), EAccessMode::Read);
  return sample->IsValid() ? sample : nullptr;
}

void CDFTReportType::ClearSecondIsotherm() {
  secondPoints_.RemoveAll();
  secondExcluded_.clear();
  secondName_.Empty();
}

bool CDFTReportType::WantsOverlays() const {
  return std::any_of(records_.begin(), records_.end(),
                     [](const CBaseReport* record) { return record && record->UsesOverlaySamples(); });
}

// Results.

const CDFTFitResult* CDFTReportType::GetResult(int index) const {
  if (index < 0 || index >= GetResultCount()) return nullptr;
  // An old result of a smoothing that is still to be computed again would show curves of the past.
  if (resultsInteractive_ && (index >= static_cast<int>(done_.size()) || !done_[index])) return nullptr;
  return results_[index].get();
}

std::vector<const CDFTFitResult*> CDFTReportType::GetResults() const {
  std::vector<const CDFTFitResult*> results;
  for (int i = 0; i < GetResultCount(); ++i) results.push_back(GetResult(i));
  return results;
}

const CDFTFitResult* CDFTReportType::GetPageResult(int dataSet) const {
  if (!resultsInteractive_ || dataSet < 0) return GetResult(dataSet);
  return GetResult(dataSet == 0 ? regularization_.GetIndex() : kSmoothingSteps + dataSet - 1);
}

std::vector<const CDFTFitResult*> CDFTReportType::GetPageResults() const {
  const int count = resultsInteractive_ ? std::max(0, GetResultCount() - kSmoothingSteps + 1) : GetResultCount();
  std::vector<const CDFTFitResult*> results;
  for (int i = 0; i < count; ++i) results.push_back(GetPageResult(i));
  return results;
}

int CDFTReportType::GetDoneCount() const {
  return static_cast<int>(std::count_if(done_.begin(), done_.end(), [](std::int16_t d) { return d != 0; }));
}

bool CDFTReportType::IsCalculating() const {
  const int done = GetDoneCount();
  return GetOptionFlag() && done > 0 && done < GetResultCount();
}

void CDFTReportType::ClearResults() { std::fill(done_.begin(), done_.end(), 0); }

void CDFTReportType::ClearResult(int index) {
  if (index >= 0 && index < static_cast<int>(done_.size())) done_[index] = 0;
}

void CDFTReportType::FreeResults() {
  results_.clear();
  copies_.clear();
  failures_.clear();
  done_.clear();
}

CStr CDFTReportType::GetFailure(int index) const {
  if (index < 0 || index >= GetResultCount() || index >= std::ssize(done_) || !done_[index] || results_[index])
    return {};
  return index < std::ssize(failures_) ? failures_[index] : CStr();
}

void CDFTReportType::ResetErrors() {
  CReportType::ResetErrors();
  firstNotice_.Empty();
  for (CStr& notice : overlayNotices_) notice.Empty();
}

void CDFTReportType::AddNotice(const CStr& text) { AddError(text); }

bool CDFTReportType::CalculateData(const GADList& dataSets, int count) {
  if (count <= 0) {
    ReportNoDataError();
    return false;
  }
  const bool interactive = GetOptionFlag();
  // Results of the other mode are laid out differently: they go before anything else is done.
  if (interactive != resultsInteractive_) FreeResults();
  resultsInteractive_ = interactive;
  if (!results_.empty() && GetDoneCount() == 0) FreeResults();
  failure_ = false;
  firstResult_ = true;

  if (interactive) {
    const int total = kSmoothingSteps + count - 1;
    if (GetDoneCount() == 0) {
      unreadableKernel_.Empty();
      done_.assign(total, 0);
      results_.clear();
      copies_.clear();
      results_.resize(total);
      copies_.resize(total);
      const int selected = regularization_.GetIndex();
      ComputeResult(*dataSets.GetAt(0), selected, selected);
    } else if (IsCalculating()) {
      // The chosen smoothing, when it is still to come, goes before the others: it is the one on the screen, and the
      // one that a report shows.
      const int selected = regularization_.GetIndex();
      const bool selectedMissing = selected >= 0 && selected < GetResultCount() && !done_[selected];
      const int j =
          selectedMissing ? selected : static_cast<int>(std::find(done_.begin(), done_.end(), 0) - done_.begin());
      if (j >= kSmoothingSteps) {
        // A run with fewer overlays than the table was laid out for, a report for one, leaves the others to come.
        if (const GAD* set = dataSets.GetAt(j - kSmoothingSteps + 1)) {
          const auto* own = dynamic_cast<const CDFTReportType*>(set->GetReportType(GetOptionCode()));
          ComputeResult(*set, j, own ? own->GetRegularization().GetIndex() : regularization_.GetIndex());
        }
      } else {
        ComputeResult(*dataSets.GetAt(0), j, j);
      }
    }
    // The pages show the chosen smoothing's fit, once it is there.
    firstResult_ = GetPageResult(0) != nullptr;
    // When that fit failed, the pages are the error page, as in a report made without this page: otherwise a report
    // made while the page is open would have no page at all, and say that none was ticked.
    const int selected = regularization_.GetIndex();
    if (!firstResult_ && selected >= 0 && selected < std::ssize(done_) && done_[selected]) {
      failure_ = true;
      if (!HasDFTModels()) {
        const CStr missing = NoKernelModelsText();
        if (std::find(GetErrors().begin(), GetErrors().end(), missing) == GetErrors().end()) AddError(missing);
      } else if (!HasErrors()) {
        // The report's errors were reset since the fit failed: fitting it again says why.
        ComputeResult(*dataSets.GetAt(0), selected, selected);
      }
    }
    return true;
  }

  results_.clear();
  results_.resize(count);
  unreadableKernel_.Empty();
  for (int i = 0; i < count; ++i) {
    const GAD& set = *dataSets.GetAt(i);
    const auto* own = dynamic_cast<const CDFTReportType*>(set.GetReportType(GetOptionCode()));
    auto result = std::make_unique<CDFTFitResult>(own ? own->GetRegularization() : regularization_,
                                                  set.GetFileSpec().GetPath(), SampleName(set.GetSample()));
    if (i > 0) {
      const CStr notice = CStr(text::OverlaySampleHeading) + set.GetFileSpec().GetCompactPath(kLongestPath);
      if (std::find(overlayNotices_.begin(), overlayNotices_.end(), notice) == overlayNotices_.end()) {
        AddErrorById(text::DataSetSeparator);
        AddError(notice);
        const auto free = std::find_if(overlayNotices_.begin(), overlayNotices_.end(),
                                       [](const CStr& entry) { return entry.IsEmpty(); });
        if (free != overlayNotices_.end()) *free = notice;
      }
    } else {
      const CStr heading(text::ReportedSampleHeading);
      if (firstNotice_ != heading) {
        AddError(heading);
        firstNotice_ = heading;
      }
      // A missing folder gave an empty library: either way there is nothing to fit with.
      if (!HasDFTModels()) AddError(NoKernelModelsText());
    }
    if (!CalculateDataSet(*result, set)) {
      failure_ = true;
      if (i == 0) {
        firstResult_ = false;
        results_.clear();
        return true;
      }
      continue;
    }
    results_[i] = std::move(result);
  }
  return true;
}

void CDFTReportType::ComputeResult(const GAD& dataSet, int index, int smoothingIndex) {
  if (index < 0 || index >= GetResultCount()) return;
  copies_[index] = std::make_unique<CDFTRegularization>(regularization_);
  copies_[index]->SetIndex(smoothingIndex);
  results_[index] = std::make_unique<CDFTFitResult>(*copies_[index], dataSet.GetFileSpec().GetPath(),
                                                    SampleName(dataSet.GetSample()));
  // A failed fit keeps no result. Kept with empty arrays it would read as a perfect fit, of deviation and roughness
  // 0, on the goodness graph, and its marker would stop there. It keeps the reason, which the page shows.
  failures_.resize(results_.size());
  failures_[index].Empty();
  const std::size_t said = GetErrors().size();
  if (!CalculateDataSet(*results_[index], dataSet)) {
    results_[index].reset();
    for (std::size_t line = said; line < GetErrors().size(); ++line)
      failures_[index] += (failures_[index].IsEmpty() ? L"" : L"\n") + GetErrors()[line];
    if (failures_[index].IsEmpty() && !HasDFTModels()) failures_[index] = NoKernelModelsText();
  }
  done_[index] = 1;
}

CStr CDFTReportType::FitErrorText(SStatusWord status, const CStr& modelDescription) {
  if (status.Kind() == SStatusWord::eValid) return {};
  switch (status.Code()) {
    case SStatusWord::eUnreadable:
    case SStatusWord::eNotPrepared:
      return LoadFormat(text::KernelFitFailed) % modelDescription;
    case SStatusWord::eNotFound:
      return CStr(text::KernelFitNoSolution);
    case SStatusWord::eNotValidForFit:
      return CStr(text::KernelModelNotReady);
    default:
      return {};
  }
}

bool CDFTReportType::CalculateDataSet(CDFTFitResult& result, const GAD& dataSet) {
  const auto* found = dynamic_cast<const CDFTReportType*>(dataSet.GetReportType(GetOptionCode()));
  const CDFTReportType& own = found ? *found : *this;
  const CDFTModelID& id = own.GetModelID();
  const std::shared_ptr<CDFTModelList> library = GetDFTModelList();
  const bool haveLibrary = library && library->GetCount() > 0;
  // An identifier that was never chosen holds no gas or temperature to compare with: say what is missing instead.
  if (haveLibrary && (id.GetName().IsEmpty() || id.GetName() == CDFTModelID().GetName()) &&
      library->FindIndex(id) < 0) {
    AddErrorById(text::KernelNoModelChosen);
    return false;
  }
  if (!id.MatchesAdsorptive(dataSet.GetAnalysisGas())) {
    AddError(LoadFormat(text::KernelAdsorptiveMismatch) % dataSet.GetAnalysisGas() % id.GetAdsorptive());
    return false;
  }
  const double temperature = dataSet.GetValue(GAD::AnalysisTemperature);
  if (!id.MatchesTemperature(temperature)) {
    AddError(LoadFormat(text::KernelTemperatureMismatch) % TemperatureText(temperature) %
             TemperatureText(id.GetTemperature()));
    return false;
  }
  PointTable points;
  dataSet.GetPoints(points, 1, GetOptionCode(), own.GetPressureRange(), GAD::Adsorption, false);
  // The reason of a model that cannot be used is said: the error page would give none.
  std::shared_ptr<CDFTModel> model;
  const SStatusWord loaded =
      library ? library->LoadModel(id, model) : SStatusWord::Make(SStatusWord::eLookupFailed, SStatusWord::eNotFound);
  if (!model) {
    CStr said = NoKernelModelsText();
    if (haveLibrary) {
      const int index = library->FindIndex(id);
      const bool notListed = loaded.Code() == SStatusWord::eNotFound || index < 0;
      const CStr reason = notListed
                              ? CStr(text::KernelModelNotFound)
                              : CStr(LoadFormat(text::KernelFileUnsound) %
                                     library->GetDescription(index)->GetFileSpec().GetPath() % ShippedKernelFolder());
      said = LoadFormat(text::KernelModelUnusable) % id.GetName() % reason;
      // The model may be in a file that the scan of the folder never reached.
      if (const CStr unread = UnreadKernelFileText(); notListed && !unread.IsEmpty()) said += L" " + unread;
      AddError(said);
    }
    if (unreadableKernel_.IsEmpty()) unreadableKernel_ = said;
    return false;
  }
  if (!model->Prepare(points).IsValid()) {
    AddError(LoadFormat(text::KernelModelUnusable) % id.GetName() % CStr(text::KernelModelNotPrepared));
    return false;
  }
  // The library's own identifier, so that the pages show the kernel's title and description.
  result.SetModelID(model->GetID());
  ClearSecondIsotherm();
  const double lambda = result.GetValue();

  if (own.IsDualModel() && own.SecondSampleExists()) {
    const std::shared_ptr<CGasAdsSample> second =
        own.OpenSecondSample(dataSet.GetSample() ? dataSet.GetSample()->GetFileManager() : nullptr);
    const auto secondFailed = [&] {
      AddError(LoadFormat(text::KernelSecondSampleUnusable) % own.GetSecondSamplePath());
      return false;
    };
    if (!second) return secondFailed();
    CGasAdsCollectedData& collected = second->GetGasCollectedData();
    // A sample without report options of its own reads its points as this sample's options have them.
    const CReportOptionsBase* options =
        second->GetReportOptions() ? second->GetReportOptions() : dynamic_cast<const CReportOptionsBase*>(GetParent());
    GAD set(second.get(), options, &collected.GetPressureTable().GetPoints());
    FillReportHeader(collected, set);
    secondName_ = SampleName(second.get());
    PointTable secondPoints;
    set.GetPoints(secondPoints, 1, GetOptionCode(), secondRange_, GAD::Adsorption, false);
    set.GetPoints(secondPoints_, 1, report_id::Isotherm, CPressureRange(), GAD::Adsorption, false);
    secondExcluded_ = set.GetExclusions(true, report_id::DftDualModel);
    const CDFTModelID& secondID = own.GetSecondModelID();
    if (secondID.GetName().IsEmpty()) {
      AddErrorById(text::KernelNoSecondModelChosen);
      return false;
    }
    if (!secondID.MatchesTemperature(set.GetValue(GAD::AnalysisTemperature)) ||
        !secondID.MatchesAdsorptive(set.GetAnalysisGas())) {
      AddError(LoadFormat(text::KernelSecondModelUnusable) % secondID.GetName());
      return false;
    }
    std::shared_ptr<CDFTModel> secondModel = secondID.FindModel();
    if (secondPoints.IsEmpty()) return secondFailed();
    if (!secondModel || !secondModel->Prepare(secondPoints).IsValid()) {
      AddError(LoadFormat(text::KernelSecondModelUnusable) % secondID.GetName());
      return false;
    }
    result.SetSecondModel(secondModel->GetID(), secondName_);
    const CDFTDualModel dual(model, secondModel);
    if (!dual.GetStatus().IsValid()) {
      AddError(LoadFormat(text::KernelSecondModelUnusable) % secondID.GetName());
      return false;
    }
    const CDFTKernelFit fit(result, &dual, lambda);
    if (!fit.IsOk()) {
      AddError(FitErrorText(fit.GetStatus(), id.GetDescription()));
      return false;
    }
    result.SetMeasured(points, secondPoints);
    return true;
  }
  const CDFTKernelFit fit(result, model.get(), lambda);
  if (!fit.IsOk()) {
    AddError(FitErrorText(fit.GetStatus(), id.GetDescription()));
    return false;
  }
  result.SetMeasured(points);
  return true;
}

// Pages.

int CDFTReportType::GetSubReportCount() const {
  int count = failure_ ? 1 : 0;
  if (firstResult_) {
    for (const CBaseReport* record : records_) count += record && record->IsEnabled();
  }
  return count;
}

int CDFTReportType::SelectedRecordIndex(int output) const {
  int n = output - (failure_ ? 1 : 0);
  for (int i = 0; i < records_.GetCount(); ++i) {
    const CBaseReport* record = records_.GetSlot(i);
    if (record && record->IsEnabled() && n-- == 0) return i;
  }
  return 0;
}

CStr CDFTReportType::GetOutputTitle(int output) const {
  CStr title = GetTitle() + L" ";
  if (output == 0 && failure_) return title + L" " + CStr(text::PreparationErrorsPage);
  const CBaseReport* record = records_.GetSlot(SelectedRecordIndex(output));
  return title + (record ? record->GetName() : CStr());
}

CReportDataItemBase* CDFTReportType::BuildReport(int output, CReportModel& model, CReportTypeData* page,
                                                 const GADList& dataSets, CReportDataItemBase* previous) {
  if (!page) return previous;
  previous = AddValidationWarning(dataSets, page, previous);
  if (output == 0 && failure_) return DoError(page, model, previous);
  CBaseReport* record = records_.GetSlot(SelectedRecordIndex(output));
  if (!record) return previous;
  const std::vector<const CDFTFitResult*> results = GetPageResults();
  CReportDataItemBase* added = record->AddToReport(results, page, model, previous);
  return added ? added : previous;
}

CReportDataItemBase* CDFTReportType::AddOptionsList(CReportTypeData* page, CReportModel& model, int,
                                                    CReportDataItemBase* previous, bool show) {
  if (!page) return previous;
  CReportOptionsTable list(show, page, previous, GetDisplayName(), kReportLeft, kReportRight, model);
  list.AddLabelIdRow(text::KernelVariantLabel, CStr(modelID_.GetVariant() != 0 ? text::KernelVariantDensityValue
                                                                               : text::KernelVariantClassicalValue));
  list.AddLabelIdRow(text::KernelGeometryLabel, CStr(modelID_.GetGeometry() != 0 ? text::KernelGeometryCylinderValue
                                                                                 : text::KernelGeometrySlitValue));
  list.AddLabelIdRow(text::KernelModelLabel, modelID_.GetName());
  if (IsDualModel()) {
    list.AddLabelIdRow(text::KernelSecondSampleLine, CFileSpec(secondPath_).GetCompactPath(kLongestPath));
    list.AddLabelIdRow(text::KernelSecondModelLine, secondModelID_.GetName());
  }
  list.AddLabelIdRow(text::KernelSmoothingLabel, regularization_.GetText());
  return records_.AddSelectionTable(page, model, list.GetItem(), show);
}

void CDFTReportType::AppendScriptData(SScriptDataSeries& series, int dataSet) {
  const CDFTFitResult* result = GetPageResult(dataSet);
  if (!result) return;
  for (int i = 0; i < result->GetWidthCount(); ++i) {
    series.x.push_back(result->GetWidth(i));
    series.y.push_back(result->GetIncrementalVolume(i));
  }
}

void CDFTReportType::AddImportedCurves(CReportModel& model, CReportGraphData& graph, int quantity) const {
  const auto* options = dynamic_cast<const CGasAdsReportOpt*>(GetParent());
  if (!options) return;
  int index = 1;
  for (const CImportedPoreDataSet& set : options->GetImportedPoreData()) {
    CRSGraphCurveData* curve = AddPlotCurve(graph, model, set.GetName(), kXAxisId, kYAxisId, index++, 0, false, 0);
    if (curve) set.AddToCurve(*curve, SCurveKind::FromDFTPlot(quantity), false, false);
  }
}

// Validation.

bool CDFTReportType::CheckPressureSpan(const GADList& dataSets, CReportOptionsTable* list) const {
  const GAD* sample = dataSets.GetAt(0);
  if (!sample) return false;
  PointTable points;
  sample->GetPoints(points, 1, GetOptionCode(), GetPressureRange(), GAD::Adsorption, false);
  if (points.IsEmpty()) return false;
  const double first = points[0].x;
  const double last = points[points.GetCount() - 1].x;
  const bool low = first > kLowestPressureWanted;
  const double limit = IsPoreSizeType() ? kHighestPoreSizePressure : kHighestEnergyPressure;
  const bool high = last > limit;
  if (list) {
    list->AddRowAndBlank(CStr(text::KernelRangeCheck), CStr(low ? text::KernelLowEndMissing : text::Pass),
                         low ? CStr(text::KernelLowEndAdvice) : CStr());
    const TextId verdict = IsPoreSizeType() ? text::KernelHighEndPoreSize : text::KernelHighEndEnergy;
    const TextId advice = IsPoreSizeType() ? text::KernelHighEndPoreAdvice : text::KernelHighEndEnergyAdvice;
    list->AddRowAndBlank(CStr(L" "), CStr(high ? verdict : text::Pass), high ? CStr(advice) : CStr());
  }
  return low || high;
}

CReportDataItemBase* CDFTReportType::AddValidationDetails(CReportTypeData* page, CReportModel& model, int,
                                                          const GADList& dataSets, CReportDataItemBase* previous) {
  CReportDataItemBase* note = AddNotGeneratedNote(dataSets, page, previous);
  if (note != previous) return note;
  CReportOptionsTable list(page, previous, GetDisplayName(), kReportLeft, kReportRight, model);
  CheckPressureSpan(dataSets, &list);
  list.AddBlankRow();
  return list.GetItem();
}

// Interactive editing.

void CDFTReportType::FillInteractivePlot(CReportModel& model, CReportGraphData& graph, const GADList& dataSets) {
  if (auto* distribution = dynamic_cast<CDFTResultGraph*>(records_.GetSlot(2)))
    distribution->BuildInteractiveGraph(model, graph, *this, dataSets);
  if (IsPoreSizeType() && GetOptionFlag() && GetShowImportedPoreData()) {
    const auto* options = dynamic_cast<const CGasAdsReportOpt*>(GetParent());
    int index = static_cast<int>(graph.GetCurves().size());
    if (options) {
      for (const CImportedPoreDataSet& set : options->GetImportedPoreData()) {
        AddPlotCurve(graph, model, set.GetName() + L" : " + CStr(text::KernelCumulativeVolumeShort), kXAxisId, kYAxisId,
                     index++, 0, false, 0);
        AddPlotCurve(graph, model, set.GetName() + L" : " + CStr(text::KernelVolumePerWidthShort), kXAxisId,
                     kSecondYAxisId, index++, 0, false, 0);
      }
    }
  }
}

int CDFTReportType::RefreshInteractivePlot(CReportGraphData& graph) {
  if (auto* distribution = dynamic_cast<CDFTResultGraph*>(records_.GetSlot(2))) {
    const std::vector<const CDFTFitResult*> results = GetResults();
    distribution->FillInteractiveGraph(graph, results, regularization_.GetIndex(), kSmoothingSteps,
                                       std::max(kSmoothingSteps, GetResultCount()));
  }
  if (IsCalculating()) return 1;
  if (!IsPoreSizeType() || !GetOptionFlag() || !GetShowImportedPoreData()) return 0;
  const auto* options = dynamic_cast<const CGasAdsReportOpt*>(GetParent());
  if (!options) return 0;
  const int sets = static_cast<int>(options->GetImportedPoreData().size());
  int curve = static_cast<int>(graph.GetCurves().size()) - 2 * sets;
  for (const CImportedPoreDataSet& set : options->GetImportedPoreData()) {
    if (CRSGraphCurveData* cumulative = graph.GetCurve(curve++))
      set.AddToCurve(*cumulative, SCurveKind::FromDFTPlot(CDFTResultGraph::eCumulativeVolume), false, false);
    if (CRSGraphCurveData* perWidth = graph.GetCurve(curve++))
      set.AddToCurve(*perWidth, SCurveKind::FromDFTPlot(CDFTResultGraph::eVolumePerWidth), false, false);
  }
  return sets;
}

void CDFTReportType::RefreshGoodnessVsSmoothing(CReportGraphData& graph) const {
  std::vector<const CDFTFitResult*> results = GetResults();
  results.resize(std::min<std::size_t>(results.size(), kSmoothingSteps));
  goodness_->FillGraph(graph, results);
}

int CDFTReportType::NearestSmoothingIndex(double x) const {
  int best = regularization_.GetIndex();
  double distance = std::abs(x - -1000);
  for (int i = 0; i < kSmoothingSteps; ++i) {
    if (!GetResult(i)) continue;
    const double value = i == 0 ? 1e-6 : regularization_.GetValueAt(i);
    if (std::abs(x - value) < distance) {
      distance = std::abs(x - value);
      best = i;
    }
  }
  return best;
}

void CDFTReportType::FillSecondIsothermCurve(CRSGraphCurveData& curve, CReportModel& model) const {
  if (!curve.GetXDataSet() || !curve.GetYDataSet()) return;
  std::vector<CKQPoint> shown;
  shown.reserve(secondPoints_.GetCount());
  for (const CKQPoint& point : secondPoints_)
    shown.emplace_back(DPressureRel(point.x).GetDisplayValue(), DVolumeAds(point.y).GetDisplayValue());
  FillCurvePoints(curve, shown);
  if (shown.empty()) return;
  CDataSetColumn* mask = curve.GetDataSet(ECurveSlot::SelectionMask);
  if (!mask) mask = model.AddDataSetColumn();
  mask->Clear();
  for (int i = 0; i < secondPoints_.GetCount(); ++i) {
    const double p = secondPoints_[i].x;
    const bool excluded = i < static_cast<int>(secondExcluded_.size()) && secondExcluded_[i];
    mask->AddDouble(IsWithinRangeEnds(p, secondRange_.GetFrom(), secondRange_.GetTo()) && !excluded ? 1.0 : 0.0);
  }
  curve.SetDataSet(ECurveSlot::SelectionMask, mask, 0);
}

// The three types.

const SDFTReportRow& CDFTPoreSizeReportType::Row() {
  static constexpr SDFTReportRow kRow{
      {{EOption::GasAdsReports, report_id::DftPoreSize, text::DftPoreSizeTitle, text::KernelPoreSizeName, true},
       328,
       L"CDFTPoreSizeReportType",
       nullptr,
       text::KernelPoreSizeExtra,
       kVersion,
       11160,
       12157},
      true,
      false,
      CDFTModelID::ePoreSize};
  return kRow;
}
CDFTPoreSizeReportType::CDFTPoreSizeReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : TReportTypeOf(manager, path, mode) {
  BuildRecordsAndLoad();
}
CDFTPoreSizeReportType::CDFTPoreSizeReportType(CCoordSubset* parent) : TReportTypeOf(parent) { BuildRecordsAndLoad(); }

const SDFTReportRow& CDFTSurfaceEnergyReportType::Row() {
  static constexpr SDFTReportRow kRow{{{EOption::GasAdsReports, report_id::DftSurfaceEnergy,
                                        text::DftSurfaceEnergyTitle, text::KernelSurfaceEnergyName, true},
                                       329,
                                       L"CDFTSurfaceEnergyReportType",
                                       nullptr,
                                       text::KernelSurfaceEnergyExtra,
                                       kVersion,
                                       kEditorForm,
                                       12157},
                                      false,
                                      false,
                                      CDFTModelID::eSurfaceEnergy};
  return kRow;
}
CDFTSurfaceEnergyReportType::CDFTSurfaceEnergyReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : TReportTypeOf(manager, path, mode) {
  BuildRecordsAndLoad();
}
CDFTSurfaceEnergyReportType::CDFTSurfaceEnergyReportType(CCoordSubset* parent) : TReportTypeOf(parent) {
  BuildRecordsAndLoad();
}

const SDFTReportRow& CDFTDualModelReportType::Row() {
  static constexpr SDFTReportRow kRow{
      {{EOption::GasAdsReports, report_id::DftDualModel, text::DftDualModelTitle, text::KernelDualModelName, true},
       340,
       L"CDFTDualModelReportType",
       nullptr,
       text::KernelDualModelExtra,
       kVersion,
       12167,
       12168},
      true,
      true,
      CDFTModelID::ePoreSize};
  return kRow;
}
CDFTDualModelReportType::CDFTDualModelReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : TReportTypeOf(manager, path, mode) {
  BuildRecordsAndLoad();
}
CDFTDualModelReportType::CDFTDualModelReportType(CCoordSubset* parent) : TReportTypeOf(parent) {
  BuildRecordsAndLoad();
}
