#include "report_model/report_dest.h"

#include <array>

#include "foundation/option_flags.h"
#include "report_model/report_hooks.h"
#include "texts/report_model.h"

namespace {

enum Version { WithCopies = 2, WithSpareText = 3, WithExport = 5, WithExportChoice = 6, Current = WithExportChoice };

struct ExportTypeRow {
  EExportFileType type;
  const wchar_t* extension;
  TextId name;
};

constexpr std::array kExportTypes{
    ExportTypeRow{EExportFileType::Report, L".rep", text::ExportTypeReport},
    ExportTypeRow{EExportFileType::Spreadsheet, L".xls", text::ExportTypeSpreadsheet},
    ExportTypeRow{EExportFileType::Pdf, L".pdf", text::ExportTypePdf},
    ExportTypeRow{EExportFileType::Text, L".txt", text::ExportTypeText},
    ExportTypeRow{EExportFileType::DataExchange, L".ecd", text::ExportTypeDataExchange},
};

const ExportTypeRow& RowOf(EExportFileType type) {
  const auto row = std::ranges::find(kExportTypes, type, &ExportTypeRow::type);
  return row != kExportTypes.end() ? *row : kExportTypes.front();
}

}  // namespace

CStr GetExportExtension(EExportFileType type) { return RowOf(type).extension; }

CStr GetExportTypeText(EExportFileType type) { return RowOf(type).name; }

CReportDest::CReportDest(EReportDestinationEnum destination, const CStr& path, bool outputOn, int copies,
                         EExportFileType exportType, bool exportOn)
    : outputOn_(outputOn),
      exportOn_(exportOn),
      destination_(destination),
      file_(path),
      copies_(static_cast<std::uint16_t>(copies)),
      exportType_(exportType) {
  if (file_.GetFileName().IsEmpty()) file_.SetFileName(L"*.rep");
  FixSelection();
}

CReportDest& CReportDest::operator=(const CReportDest& other) {
  CDataContainer::operator=(other);
  outputOn_ = other.outputOn_;
  exportOn_ = other.exportOn_;
  destination_ = other.destination_;
  copies_ = other.copies_;
  exportType_ = other.exportType_;
  exportChoice_ = other.exportChoice_;
  SetFileSpec(other.file_);
  return *this;
}

void CReportDest::SetDestination(EReportDestinationEnum destination) {
  destination_ = destination;
  FixSelection();
}

void CReportDest::SetFileSpec(const CFileSpec& file) {
  file_ = file;
  FixSelection();
}

CStr CReportDest::GetDestinationText(int index) {
  static constexpr std::array kNames{text::DestinationScreen,    text::DestinationPrinter, text::DestinationFile,
                                     text::DestinationOther,     text::DestinationOther,   text::ExportTypeReport,
                                     text::ExportTypeSpreadsheet};
  return index >= 0 && index < std::ssize(kNames) ? kNames[index] : TextId::None;
}

void CReportDest::FixSelection() {
  if (!IsOptionSet(EOption::LogonAndAudit)) return;
  file_.SetDirectory(GetReportDirectory());
  const auto& mayWriteFiles = GetReportHooks().mayWriteReportFiles;
  const auto last = !mayWriteFiles || mayWriteFiles() ? EReportDestinationEnum::File : EReportDestinationEnum::Printer;
  if (destination_ > last) destination_ = EReportDestinationEnum::Screen;
}

void CReportDest::SetDefaults() {
  outputOn_ = exportOn_ = false;
  destination_ = EReportDestinationEnum::Screen;
  copies_ = 1;
  exportType_ = EExportFileType::Report;
  exportChoice_ = 0;
  SetFileSpec(L"*.RPT");
}

std::uint8_t CReportDest::GetVersion() const { return Current; }

bool CReportDest::ReadData(ByteReader& in) {
  const int version = StoredVersion();
  if (version >= WithCopies) {
    in.Read(AsFlag16(outputOn_), destination_, copies_);
  } else {
    in.Read(Padding{1}, destination_);
    outputOn_ = false;
    copies_ = 1;
  }
  in.Read(file_);
  if (version == WithSpareText) in.Str();
  if (version >= WithExport) in.Read(AsFlag16(exportOn_), exportType_);
  if (version >= WithExportChoice) in.Read(exportChoice_);
  FixSelection();
  return in.Good();
}

bool CReportDest::WriteData(ByteWriter& out) const {
  return out.Write(AsFlag16(outputOn_), destination_, copies_, file_, AsFlag16(exportOn_), exportType_, exportChoice_);
}
