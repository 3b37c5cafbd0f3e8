#include "report_model/items/report_data_item_base.h"

#include <string>

#include "foundation/byte_stream.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_header_data.h"
#include "report_model/items/report_version_ctrl.h"

namespace {

constexpr CReportVersionCtrl kVersion{1, 7425};
constexpr std::uint32_t kLinkedBelow = 1;
constexpr std::uint32_t kUnlinked = 4;

/// Far beyond any page, yet small enough for sums of coordinates not to overflow.
constexpr std::int32_t kCoordinateLimit = 1 << 28;

std::int32_t NextItemId() {
  static std::int32_t lastId = 0;
  return ++lastId;
}

std::int32_t ReadCoordinate(ByteReader& in) { return std::clamp(in.I32(), -kCoordinateLimit, kCoordinateLimit); }

}  // namespace

CReportDataItemBase::CReportDataItemBase(EReportItemKind kind)
    : kind_(kind), id_(NextItemId()), key_(std::to_wstring(id_)), flags_(0), primaryLinkKind_(kUnlinked) {
  for (auto flag : {EReportItemFlag::Bit0, EReportItemFlag::Bit1, EReportItemFlag::Frame}) SetFlag(flag, true);
}

void CReportDataItemBase::SetRect(const SReportRect& rect, bool notify) {
  if (rect == rect_) return;
  rect_ = rect;
  if (notify) Notify(EReportUpdate::RectChanged);
}

void CReportDataItemBase::MoveTo(int left, int top, bool notify) {
  if (left == rect_.left && top == rect_.top) return;
  rect_ = {left, top, left + rect_.Width() - 1, top + rect_.Height() - 1};
  if (notify) Notify(EReportUpdate::Moved);
}

void CReportDataItemBase::SetSize(int width, int height, bool notify) {
  if (width == rect_.Width() && height == rect_.Height()) return;
  rect_.right = rect_.left + width - 1;
  rect_.bottom = rect_.top + height - 1;
  if (notify) Notify(EReportUpdate::Resized);
}

void CReportDataItemBase::SetFlag(EReportItemFlag flag, bool on) {
  const auto bit = static_cast<std::uint8_t>(flag);
  flags_ = on ? flags_ | bit : flags_ & ~bit;
}

bool CReportDataItemBase::Link(CReportDataItemBase* target, int gap, EItemLinkSlot forward, EItemLinkSlot back) {
  if (!target || target == this || target->GetLink(forward).targetId == id_) return false;
  links_[static_cast<int>(forward)] = {target->id_, gap, target->key_};
  SItemLink& backLink = target->links_[static_cast<int>(back)];
  if (!backLink.IsSet()) backLink = {id_, backLink.gap, key_};
  return true;
}

void CReportDataItemBase::LinkTo(CReportDataItemBase* target, int gap) {
  if (!Link(target, gap, EItemLinkSlot::Primary, EItemLinkSlot::PrimaryBack)) return;
  primaryLinkKind_ = kLinkedBelow;
  Notify(EReportUpdate::LinksChanged);
}

void CReportDataItemBase::LinkSecondaryTo(CReportDataItemBase* target, int gap) {
  if (Link(target, gap, EItemLinkSlot::Secondary, EItemLinkSlot::SecondaryBack)) Notify(EReportUpdate::LinksChanged);
}

void CReportDataItemBase::ClearLinks() {
  primaryLinkKind_ = kUnlinked;
  links_ = {};
  Notify(EReportUpdate::LinksChanged);
}

unsigned CReportDataItemBase::GetLinkMask() const {
  unsigned mask = 0;
  for (size_t slot = 0; slot < links_.size(); ++slot) mask |= (links_[slot].IsSet() ? 1u : 0u) << slot;
  return mask;
}

bool CReportDataItemBase::HasPrimaryLink() const {
  return GetLink(EItemLinkSlot::Primary).IsSet() || GetLink(EItemLinkSlot::PrimaryBack).IsSet();
}

bool CReportDataItemBase::HasSecondaryLink() const {
  return GetLink(EItemLinkSlot::Secondary).IsSet() || GetLink(EItemLinkSlot::SecondaryBack).IsSet();
}

SSheetExtent CReportDataItemBase::ExportToSheet(CReportSheet&, int, int) const { return {}; }

void CReportDataItemBase::WriteBase(ByteWriter& out) const {
  kVersion.Write(out);
  key_.Write(out);
  for (std::int32_t edge : {rect_.left, rect_.top, rect_.right, rect_.bottom}) out.I32(edge);
  out.U8(flags_);
  out.I32(id_);
  out.U32(primaryLinkKind_);
  for (const SItemLink& link : links_) {
    out.I32(link.targetId);
    out.I32(link.gap);
    link.targetKey.Write(out);
  }
}

void CReportDataItemBase::ReadBase(ByteReader& in) {
  figureWriter_ = EFigureWriter::Unknown;
  CReportVersionCtrl::Read(in);
  key_.Read(in);
  for (std::int32_t* edge : {&rect_.left, &rect_.top, &rect_.right, &rect_.bottom}) *edge = ReadCoordinate(in);
  flags_ = in.U8();
  id_ = in.I32();
  primaryLinkKind_ = in.U32();
  for (SItemLink& link : links_) {
    link.targetId = in.I32();
    link.gap = ReadCoordinate(in);
    link.targetKey.Read(in);
  }
}

std::unique_ptr<CReportDataItemBase> CreateReportDataItem(EReportItemKind kind) {
  switch (kind) {
    case EReportItemKind::Text:
      return std::make_unique<CReportTextData>();
    case EReportItemKind::Table:
      return std::make_unique<CReportTableData>();
    case EReportItemKind::Graph:
      return std::make_unique<CReportGraphData>();
    case EReportItemKind::Image:
      return std::make_unique<CReportImageData>();
    case EReportItemKind::Header:
      return std::make_unique<CReportHeaderData>();
  }
  return nullptr;
}

std::unique_ptr<CReportDataItemBase> ReadReportDataItem(ByteReader& in) {
  auto item = CreateReportDataItem(in.Get<EReportItemKind>());
  if (!item || !in.Good()) {
    in.Fail();
    return nullptr;
  }
  item->Read(in);
  return item;
}
