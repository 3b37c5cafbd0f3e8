#include "report_model/report_options_base.h"

#include "foundation/format.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/subset_file.h"
#include "report_model/export_opts.h"
#include "report_model/items/report_text_data.h"
#include "report_model/report_options_table.h"
#include "report_model/report_type_data.h"
#include "report_model/stored_text.h"
#include "texts/report_model.h"

namespace {

/// The base part has a layout number of its own, because each subclass counts its record version.
enum Layout : std::uint16_t { Oldest = 0, WithLogo = 1, WideTexts = 2, WithoutOldBlock = 3, Current = WithoutOldBlock };
constexpr int kFirstVersionWithLayout = 3;

constexpr size_t kOldDescriptionBytes = 41;
constexpr size_t kOldTitleBytes = 51;
constexpr size_t kOldLogoFileBytes = 256;

CReportDataItemBase* AddSelectionLine(CReportTypeData& page, CReportDataItemBase* previous, const CStr& name,
                                      bool selected) {
  constexpr SReportRect kPlace{30, 0, kReportRight, 25};
  CReportTextData* line = page.AddTextItem();
  line->LinkTo(previous, kReportTextGap);
  line->SetRect(kPlace);
  // It heads the rows of the report type's options, which meet in the middle of the page.
  line->SetAlignment(EReportAlignment::Center);
  line->SetStyle(SReportFontSpec::OfStyle(selected ? EReportStyle::TableHeading : EReportStyle::Plain));
  line->SetText(MakeFormat(L"        %s: %s") % name % CStr(YesNoStringId(selected)));
  return line;
}

}  // namespace

CReportOptionsBase::CReportOptionsBase(CFileManager* manager, const CFileSpec& path, EAccessMode mode,
                                       std::unique_ptr<CReportListBase> reports, bool checkCache)
    : CCoordSubset(manager, path, mode, checkCache), reports_(std::move(reports)) {
  CReportOptionsBase::SetDefaults();
}

CReportOptionsBase::CReportOptionsBase(std::unique_ptr<CReportListBase> reports, CCoordSubset* sample)
    : CCoordSubset(sample), reports_(std::move(reports)) {
  CReportOptionsBase::SetDefaults();
}

// A table of texts that nothing uses any more: its default element, then its elements.
void CReportOptionsBase::SkipOldTextBlock(ByteReader& in) {
  constexpr size_t kOldTextBytes = 80;
  in.Skip(1);
  const int count = in.U16();
  in.Skip(sizeof(std::uint16_t));
  for (int i = 0; i <= count && in.Good(); ++i) ReadStoredText(in, IsTaggedTextNext(in), kOldTextBytes);
}

void CReportOptionsBase::NameNewOptionsFile() const {
  // As part of a sample, the options must leave the sample's attributes alone.
  if (IsRoot() && GetAccessMode() == EAccessMode::Edit) SetOptionsFileAttributes(*GetSubsetFile(), true);
}

void CReportOptionsBase::SetOptionsFileAttributes(CSubsetFile& file, bool keepCreator) const {
  if (!keepCreator || file.GetAttribute(attribute::Creator).IsEmpty()) {
    file.SetAttribute(attribute::Creator, GetFileManager()->GetCreatorName(GetTypeId()));
  }
  file.SetAttribute(attribute::FormatVersion, L"V01.00");
  file.SetAttribute(attribute::DocumentTag, L"ROpts");
  file.SetAttribute(attribute::Description, GetDescription());
}

bool CReportOptionsBase::IsSelected(int position) const {
  const CReportTypeBase* type = reports_->GetReportType(position);
  return type && std::ranges::any_of(selected_, [&](ReportId id) { return reports_->FindReportType(id) == type; });
}

bool CReportOptionsBase::IsSelectedId(ReportId id) const { return std::ranges::count(selected_, id) != 0; }

void CReportOptionsBase::AddSelected(ReportId id) {
  if (!IsSelectedId(id) && reports_->FindReportType(id) && selected_.size() < kMaxSelected) selected_.push_back(id);
}

void CReportOptionsBase::RemoveSelected(ReportId id) { std::erase(selected_, id); }

std::vector<CReportTypeBase*> CReportOptionsBase::GetSelectedReportTypes() const {
  std::vector<CReportTypeBase*> types;
  for (int position = 0; position < reports_->GetCount(); ++position) {
    CReportTypeBase* type = reports_->GetReportType(position);
    if (IsSelected(position) && type->IsOffered()) types.push_back(type);
  }
  return types;
}

CReportTypeBase* CReportOptionsBase::GetSelectedReportType(int n) const {
  const auto types = GetSelectedReportTypes();
  return n >= 0 && n < std::ssize(types) ? types[n] : reports_->GetReportType(0);
}

bool CReportOptionsBase::ReadFromFile(CSubsetFile* file) {
  if (!CCoordSubset::ReadFromFile(file)) return false;
  for (CReportTypeBase* type : *reports_) {
    if (!file->HasSubset(type->GetTypeId())) {
      type->SetDefaults();
    } else if (!type->ReadFromFile(file)) {
      return false;
    }
  }
  return true;
}

bool CReportOptionsBase::WriteToFile(CSubsetFile* file) {
  if (!CCoordSubset::WriteToFile(file) ||
      !std::ranges::all_of(*reports_, [file](CReportTypeBase* type) { return type->WriteToFile(file); }))
    return false;
  if (!IsRoot()) return true;
  SetOptionsFileAttributes(*file, false);
  return file->WriteAttributes();
}

void CReportOptionsBase::SetDefaults() {
  selected_.clear();
  description_ = L"Report Options";
  dataCheck_ = reserved_ = 0;
  header_ = {};
  overlays_.SetDefaults();
}

void CReportOptionsBase::ReadHeaderOptions(ByteReader& in, int layout) {
  header_ = {};
  header_.title = ReadStoredText(in, layout >= WideTexts, kOldTitleBytes);
  in.Read(dataCheck_, reserved_);
  header_.showLogo = false;
  if (layout < WithLogo) return;
  in.Read(AsFlag16(header_.showTitle), AsFlag16(header_.showLogo));
  header_.logoFile = ReadStoredText(in, layout >= WideTexts, kOldLogoFileBytes);
  in.Read(header_.logoHeight, header_.logoWidth);
}

bool CReportOptionsBase::ReadData(ByteReader& in) {
  const int layout = StoredVersion() >= kFirstVersionWithLayout ? in.Get<Layout>() : Oldest;
  const int count = in.U16();
  if (count > kMaxSelected) return in.Fail();
  std::vector<ReportId> stored(kMaxSelected);
  for (ReportId& id : stored) id = in.U16();
  stored.resize(count);

  description_ = ReadStoredText(in, layout >= WideTexts, kOldDescriptionBytes);
  ReadHeaderOptions(in, layout);
  overlays_.SetDefaults();  // An old list is shorter, and must not leave the tail of the present one behind.
  in.Read(overlays_);
  if (layout < WithoutOldBlock) SkipOldTextBlock(in);

  if (layout < WideTexts) ConvertSelection(stored);
  ClearSelection();
  for (ReportId id : stored) AddSelected(id);
  return in.Good();
}

bool CReportOptionsBase::WriteData(ByteWriter& out) const {
  std::array<ReportId, kMaxSelected> table{};
  std::ranges::copy(selected_, table.begin());
  return out.Write(Current, static_cast<std::uint16_t>(selected_.size()), table, description_, header_.title,
                   dataCheck_, reserved_, AsFlag16(header_.showTitle), AsFlag16(header_.showLogo), header_.logoFile,
                   header_.logoHeight, header_.logoWidth, overlays_);
}

void CReportOptionsBase::AddOptionRows(CReportOptionsTable& table) const {
  table.AddLabelIdRow(text::ReportOptionsDescriptionLabel, description_);
  table.AddYesNo(text::ShowReportTitleLabel, header_.showTitle);
  if (header_.showTitle) table.AddLabelIdRow(text::ReportTitleLabel, header_.title);
  table.AddYesNo(text::ShowLogoLabel, header_.showLogo);
  if (header_.showLogo) {
    table.AddLabelIdRow(text::LogoFileLabel, header_.logoFile);
    AddLabelledValueById(table, text::LogoHeightLabel, header_.logoHeight);
    AddLabelledValueById(table, text::LogoWidthLabel, header_.logoWidth);
  }
  AddOwnOptions(table);
  for (const CStr& name : overlays_.GetNames()) table.AddLabelIdRow(text::OverlayFileLabel, name);
}

CReportDataItemBase* CReportOptionsBase::AddToReport(CReportTypeData* page, CReportModel& model,
                                                     const CExportOpts& options, CReportDataItemBase* previous) {
  if (!page) return previous;
  CReportOptionsTable table(options.headings, page, previous, CStr(), kReportLeft, kReportRight, model);
  AddOptionRows(table);
  previous = table.GetItem();
  for (int position = 0; position < reports_->GetCount(); ++position) {
    CReportTypeBase* type = reports_->GetReportType(position);
    previous = AddSelectionLine(*page, previous, type->GetDefaultName(), IsSelected(position));
    if (IsSelected(position)) previous = type->AddToReport(page, model, options, previous);
  }
  return previous;
}
