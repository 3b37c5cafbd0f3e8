#include "report_views/output/report_file.h"

#include <cerrno>

#include "foundation/byte_stream.h"
#include "foundation/file_spec.h"
#include "foundation/msg_box.h"
#include "foundation/storage/write_failure.h"
#include "platform/file_system.h"
#include "report_model/report_model.h"
#include "report_views/output/report_printing.h"
#include "report_views/output/text_export.h"
#include "report_views/output/workbook.h"
#include "texts/report_views.h"

namespace {

std::optional<Bytes> MakeReportFile(const CReportModel& model) {
  ByteWriter out;
  model.Write(out);
  return out.Good() ? std::optional(out.Take()) : std::nullopt;
}

struct Writer {
  const wchar_t* extension;
  std::function<std::optional<Bytes>(const CReportModel&)> make;
};

const Writer* FindWriter(const CFileSpec& file) {
  static const Writer kWriters[] = {
      {L".rep", MakeReportFile}, {L".rpt", MakeReportFile}, {L".pdf", MakePdfFile},
      {L".xls", MakeWorkbook},   {L".txt", MakeTextFile},   {L".ecd", MakeDataExchangeFile},
  };
  const auto found = std::ranges::find_if(
      kWriters, [&](const Writer& writer) { return file.GetExtension().EqualsNoCase(writer.extension); });
  return found != std::end(kWriters) ? found : nullptr;
}

}  // namespace

CHeldReportFailures::CHeldReportFailures() : outer_(std::exchange(active_, this)) {}

CHeldReportFailures::~CHeldReportFailures() { active_ = outer_; }

void CHeldReportFailures::Add(const CStr& failure, int error) {
  failures_.push_back(failure);
  diskFull_ = diskFull_ || IsNoRoom(error);
}

bool IsReportFileName(const CFileSpec& file) { return FindWriter(file) != nullptr; }

bool SaveReport(const CReportModel& model, const CFileSpec& file) {
  const Writer* writer = FindWriter(file);
  const std::optional<Bytes> bytes = writer ? writer->make(model) : MakeReportFile(model);
  if (bytes && WriteFileAtomically(file.GetPath(), *bytes)) return true;
  // The contents are made in memory, so only memory can have been lacking for them.
  const int error = bytes ? LastFileError() : ENOMEM;
  if (CHeldReportFailures* held = CHeldReportFailures::Active()) {
    held->Add(LoadFormat(text::ReportNotSavedAs) % file.GetPath() % DescribeWriteFailure(error), error);
  } else {
    CMsgBox::Error(LoadFormat(text::ReportNotSaved) % file.GetPath() % DescribeWriteFailure(error));
  }
  return false;
}
