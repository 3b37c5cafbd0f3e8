#include "report_model/report_type_data.h"

#include "foundation/byte_stream.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_header_data.h"
#include "report_model/items/report_version_ctrl.h"

namespace {

constexpr CReportVersionCtrl kVersion{7424, 16};

}  // namespace

void CReportTypeData::SetTitle(const CStr& title) {
  title_ = title;
  Notify(EReportUpdate::All);
}

template <class Item>
Item* CReportTypeData::AddItem() {
  auto* item = static_cast<Item*>(items_.emplace_back(std::make_unique<Item>()).get());
  if constexpr (std::is_same_v<Item, CReportHeaderData>) header_ = item;
  Notify(EReportUpdate::All);
  return item;
}

CReportTextData* CReportTypeData::AddTextItem() { return AddItem<CReportTextData>(); }
CReportTableData* CReportTypeData::AddTableItem() { return AddItem<CReportTableData>(); }
CReportGraphData* CReportTypeData::AddGraphItem() { return AddItem<CReportGraphData>(); }
CReportImageData* CReportTypeData::AddImageItem() { return AddItem<CReportImageData>(); }
CReportHeaderData* CReportTypeData::AddHeaderItem() { return AddItem<CReportHeaderData>(); }

CReportDataItemBase* CReportTypeData::FindItem(std::int32_t id) const {
  const auto found = std::ranges::find(items_, id, &CReportDataItemBase::GetId);
  return found != items_.end() ? found->get() : nullptr;
}

void CReportTypeData::BindDataSets(const CDataSetList& dataSets) {
  for (const auto& item : items_) item->BindDataSets(dataSets);
}

void CReportTypeData::SortItems() {
  std::ranges::stable_sort(items_, {}, [](const auto& item) {
    return std::pair(item->GetKind() != EReportItemKind::Header, item->GetRect().top);
  });
}

SSheetExtent CReportTypeData::GetSheetExtent(CReportSheet& sheet) {
  SortItems();
  SSheetExtent extent;
  for (const auto& item : items_) extent.AddBelow(item->ExportToSheet(sheet, extent.rows, 0));
  return extent;
}

void CReportTypeData::Write(ByteWriter& out) const {
  kVersion.Write(out);
  name_.Write(out);
  title_.Write(out);
  out.U32(static_cast<std::uint32_t>(items_.size()));
  for (const auto& item : items_) {
    item->GetKey().Write(out);
    out.U32(static_cast<std::uint32_t>(item->GetKind()));
    item->Write(out);
  }
}

bool CReportTypeData::Read(ByteReader& in) {
  CReportVersionCtrl::Read(in);
  name_.Read(in);
  title_.Read(in);
  header_ = nullptr;
  items_.clear();
  for (std::uint32_t left = in.U32(); left > 0 && in.Good(); --left) {
    in.Str();  // The item repeats its key.
    auto item = ReadReportDataItem(in);
    if (!item) break;
    if (!header_ && item->GetKind() == EReportItemKind::Header) header_ = static_cast<CReportHeaderData*>(item.get());
    items_.push_back(std::move(item));
  }
  Notify(EReportUpdate::All);
  return in.Good();
}
