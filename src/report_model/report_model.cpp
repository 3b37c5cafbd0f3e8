#include "report_model/report_model.h"

#include "foundation/byte_stream.h"

namespace {

constexpr std::uint32_t kMagic = 0x0306070F;
constexpr std::uint16_t kBlockTag = 871;
constexpr size_t kReservedBytes = 8;

enum class EBlock : std::uint16_t { DataSet = 2, Page = 3, Title = 4 };

template <class Body>
void WriteBlock(ByteWriter& out, EBlock kind, const Body& contents) {
  ByteWriter body;
  contents.Write(body);
  out.U16(kBlockTag);
  out.U16(static_cast<std::uint16_t>(kind));
  out.U32(static_cast<std::uint32_t>(body.Size()));
  out.Zeros(kReservedBytes);
  out.Raw(body.Data());
}

}  // namespace

CReportTypeData* CReportModel::AddReportTypeData(const CStr& name) {
  return AddReportTypeData(std::make_unique<CReportTypeData>(name));
}

CReportTypeData* CReportModel::AddReportTypeData(std::unique_ptr<CReportTypeData> page) {
  RemoveReportTypeData(FindPage(page->GetName()));
  return pages_.emplace_back(std::move(page)).get();
}

void CReportModel::RemoveReportTypeData(const CReportTypeData* page) {
  std::erase_if(pages_, [page](const auto& held) { return held.get() == page; });
}

CReportTypeData* CReportModel::FindPage(const CStr& name) const {
  const auto found = std::ranges::find_if(pages_, [&](const auto& page) { return page->GetName() == name; });
  return found != pages_.end() ? found->get() : nullptr;
}

CDataSetColumn* CReportModel::AddDataSetColumn(const CStr& name) {
  CDataSetColumn* column = dataSets_.Add(NewDataSetNumber());
  column->SetName(name);
  return column;
}

void CReportModel::Write(ByteWriter& out) const {
  out.U32(kMagic);
  for (const auto& dataSet : dataSets_) WriteBlock(out, EBlock::DataSet, *dataSet);
  for (const auto& page : pages_) WriteBlock(out, EBlock::Page, *page);
  WriteBlock(out, EBlock::Title, title_);
}

bool CReportModel::Read(ByteReader& in) {
  if (in.U32() != kMagic) return false;
  pages_.clear();
  dataSets_.Clear();
  bool sawTitle = false;  // It is written last, so a file without it was cut short.
  while (in.Good() && in.Remaining() > 0) {
    if (in.U16() != kBlockTag) return false;
    const auto kind = static_cast<EBlock>(in.U16());
    in.Skip(sizeof(std::uint32_t) + kReservedBytes);  // Every body tells its own length.
    switch (kind) {
      case EBlock::DataSet:
        ReadDataSet(in);
        break;
      case EBlock::Page:
        ReadPage(in);
        break;
      case EBlock::Title:
        title_.Read(in);
        sawTitle = true;
        break;
    }
  }
  return in.Good() && sawTitle;
}

void CReportModel::ReadDataSet(ByteReader& in) {
  CDataSetColumn column(0);
  if (!column.Read(in)) return;
  CDataSetColumn* target = dataSets_.FindOrAdd(column.GetNumber());
  *target = std::move(column);
}

void CReportModel::ReadPage(ByteReader& in) {
  auto page = std::make_unique<CReportTypeData>();
  page->Read(in);
  page->BindDataSets(dataSets_);
  AddReportTypeData(std::move(page));
}
