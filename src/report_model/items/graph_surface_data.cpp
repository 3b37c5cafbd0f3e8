#include "report_model/items/graph_surface_data.h"

#include "foundation/byte_stream.h"

namespace {

enum Version { First = 1, WithExtraColumn = 2, Current = WithExtraColumn };

}  // namespace

CDataSetColumn* CRSGraphSurfaceData::GetColumn(int index) const {
  return index >= 0 && index < GetColumnCount() ? listed_[index].column : nullptr;
}

void CRSGraphSurfaceData::ResolveDataSets(const CDataSetList& dataSets) {
  first_.column = dataSets.Find(first_.number);
  for (Reference& listed : listed_) listed.column = dataSets.Find(listed.number);
  extra_.column = extra_.number != 0 ? dataSets.Find(extra_.number) : nullptr;
}

SSheetExtent CRSGraphSurfaceData::ExportToSheet(CReportSheet& sheet, int row, int column) const {
  const SSheetExtent extent{first_.column ? first_.column->GetCount() : 0, GetColumnCount() + 1};
  for (int j = 0; j < extent.columns; ++j) {
    const CDataSetColumn* cells = j == 0 ? first_.column : GetColumn(j - 1);
    for (int i = 0; cells && i < extent.rows; ++i)
      sheet.SetNumberUnlessMissing(row + i, column + j, cells->GetDouble(i));
  }
  return extent;
}

void CRSGraphSurfaceData::Write(ByteWriter& out) const {
  out.U8(Current);
  for (std::uint32_t id : axisIds_) out.U32(id);
  out.U32(first_.number);
  out.U32(extra_.number);
  out.U16(static_cast<std::uint16_t>(listed_.size()));
  for (const Reference& listed : listed_) out.U32(listed.number);
}

bool CRSGraphSurfaceData::Read(ByteReader& in) {
  const int version = in.U8();
  if (version < First || version > Current) return in.Fail();
  *this = {};
  for (std::uint32_t& id : axisIds_) id = in.U32();
  first_.number = in.U32();
  if (version >= WithExtraColumn) extra_.number = in.U32();
  listed_.resize(in.Count16(sizeof(std::uint32_t)));
  for (Reference& listed : listed_) listed.number = in.U32();
  return in.Good();
}
