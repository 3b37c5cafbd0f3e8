#include "report_views/layout/page_layout.h"

#include <QLocale>
#include <QPainter>
#include <set>

#include "foundation/format.h"
#include "report_model/items/report_header_data.h"
#include "report_model/report_type_data.h"
#include "report_views/layout/header_blocks.h"
#include "report_views/layout/report_canvas.h"
#include "report_views/layout/typeface.h"
#include "texts/report_views.h"

namespace {

constexpr double kSheetWidth = kReportLeft + kReportRight;
constexpr double kShortestSheet = 600;
constexpr double kTopMargin = 45;
constexpr double kRunningHeadHeight = 34;
constexpr double kFooterHeight = 72;
constexpr double kFooterGap = 10;
constexpr double kNarrowestItem = 60;
constexpr int kLargestGap = 200;
constexpr double kEndless = 1e9;

double GapOf(const CReportDataItemBase& item, EItemLinkSlot slot) {
  return std::clamp(item.GetLink(slot).gap, 0, kLargestGap);
}

/// Blank lines that end a block only space it from what follows; at the foot of a sheet they carry the block's head
/// onto the next sheet alone, a title above nothing.
bool OnlyBlankLinesFrom(const ReportBlock& block, int line) {
  for (; line < block.LineCount(); ++line) {
    if (!block.IsBlankLine(line)) return false;
  }
  return true;
}

}  // namespace

QPageSize GetDefaultPaper() {
  const QLocale::Territory territory = QLocale().territory();
  const bool letter = territory == QLocale::UnitedStates || territory == QLocale::Canada ||
                      territory == QLocale::Mexico || territory == QLocale::AnyTerritory;
  return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QSizeF GetSheetSize(const QSizeF& paper) {
  return {kSheetWidth, std::max(std::floor(kSheetWidth * paper.height() / paper.width()), kShortestSheet)};
}

QSizeF GetDefaultSheetSize() { return GetSheetSize(GetDefaultPaper().sizePoints()); }

PageLayout::PageLayout(const CReportTypeData& page, const QSizeF& sheet)
    : paged_(true),
      sheet_(sheet),
      body_(QPointF(kReportLeft, kTopMargin + kRunningHeadHeight),
            QPointF(kReportRight, sheet.height() - kFooterHeight)),
      sourceLeft_(kReportLeft),
      sourceRight_(kReportRight),
      name_(page.GetName().ToQString().simplified()),
      runningHead_(page.GetHeader() ? GetRunningHead(*page.GetHeader()) : QString()),
      end_{0, kTopMargin} {
  std::vector<CReportDataItemBase*> items;
  for (const auto& item : page.GetItems()) items.push_back(item.get());
  PlaceItems(std::move(items));
}

PageLayout::PageLayout(const std::vector<CReportDataItemBase*>& items, double width)
    : paged_(false), body_(0, 0, std::max(width, kNarrowestItem), kEndless), sourceLeft_(kEndless), sourceRight_(0) {
  for (const CReportDataItemBase* item : items) {
    sourceLeft_ = std::min<double>(sourceLeft_, item->GetRect().left);
    sourceRight_ = std::max<double>(sourceRight_, item->GetRect().right);
  }
  PlaceItems(items);
  sheet_ = {body_.width(), end_.y};
}

void PageLayout::PlaceItems(std::vector<CReportDataItemBase*> items) {
  std::ranges::stable_sort(items, {}, [](const CReportDataItemBase* item) {
    return std::pair(item->GetKind() != EReportItemKind::Header, item->GetRect().top);
  });
  std::map<std::int32_t, CReportDataItemBase*> byId;
  for (CReportDataItemBase* item : items) byId.emplace(item->GetId(), item);
  const auto target = [&](const CReportDataItemBase* item, EItemLinkSlot slot) {
    const auto found = byId.find(item->GetLink(slot).targetId);
    return found != byId.end() ? found->second : nullptr;
  };
  const auto placeOf = [this](const CReportDataItemBase* item) {
    const auto found = placed_.find(item);
    return found != placed_.end() ? &found->second : nullptr;
  };

  // An item waits for those that it is linked to. A link that closes a cycle is passed over.
  std::set<const CReportDataItemBase*> seen{nullptr};
  for (CReportDataItemBase* next : items) {
    if (!seen.insert(next).second) continue;
    for (std::vector waiting{next}; !waiting.empty();) {
      CReportDataItemBase* item = waiting.back();
      CReportDataItemBase* above = target(item, EItemLinkSlot::Primary);
      CReportDataItemBase* beside = target(item, EItemLinkSlot::Secondary);
      if (seen.insert(above).second) {
        waiting.push_back(above);
      } else if (seen.insert(beside).second) {
        waiting.push_back(beside);
      } else {
        PlaceItem(*item, placeOf(above), placeOf(beside));
        waiting.pop_back();
      }
    }
  }
  placed_.clear();
}

void PageLayout::PlaceHeader(const CReportHeaderData& header) {
  Placed place{body_.left(), body_.right(), end_, end_, &header};
  for (auto& block : MakeHeaderBlocks(header, body_.width())) {
    place.start = place.end;
    Flow(std::move(block), place, false);
  }
  placed_[&header] = place;
}

PageLayout::Placed PageLayout::SpanOf(const CReportDataItemBase& item) const {
  const auto toBody = [this](double x) {
    const double share = (x - sourceLeft_) / std::max(sourceRight_ - sourceLeft_, 1.0);
    return body_.left() + std::clamp(share, 0.0, 1.0) * body_.width();
  };
  Placed place{.left = toBody(item.GetRect().left), .right = toBody(item.GetRect().right), .rowLeader = &item};
  if (place.right - place.left < kNarrowestItem) {
    place.left = body_.left();
    place.right = body_.right();
  }
  return place;
}

void PageLayout::PlaceItem(CReportDataItemBase& item, const Placed* above, const Placed* beside) {
  if (item.GetKind() == EReportItemKind::Header) return PlaceHeader(static_cast<CReportHeaderData&>(item));

  Placed place = SpanOf(item);
  place.start = {0, paged_ ? kTopMargin : 0};
  const double leftBeside = beside ? beside->right + GapOf(item, EItemLinkSlot::Secondary) : kEndless;
  if (leftBeside + kNarrowestItem <= body_.right()) {
    place.right = std::min(leftBeside + place.right - place.left, body_.right());
    place.left = leftBeside;
    place.start = beside->start;
    place.rowLeader = beside->rowLeader;
  }

  // Below the whole row of its target; and, whatever the links say, never over another item.
  const double gap = above ? GapOf(item, EItemLinkSlot::Primary) + 1 : kReportTableGap;
  for (const auto& [other, where] : placed_) {
    const bool inRowAbove = above && where.rowLeader == above->rowLeader && where.left >= above->left;
    const bool inTheWay = where.left < place.right && place.left < where.right;
    if (inRowAbove || inTheWay) place.start = std::max(place.start, Position{where.end.sheet, where.end.y + gap});
  }

  place.end = {place.start.sheet, place.start.y - gap};
  if (auto block = MakeBlock(item, place.right - place.left)) {
    Flow(std::move(block), place, item.GetFlag(EReportItemFlag::KeepTogether));
  }
  placed_[&item] = place;
}

void PageLayout::Flow(std::unique_ptr<ReportBlock> owned, Placed& place, bool keepTogether) {
  const ReportBlock& block = *blocks_.emplace_back(std::move(owned));
  const double needed = keepTogether && block.Height() <= body_.height() ? block.Height() : block.LeastRoom();
  if (place.start.y + needed > body_.bottom() && place.start.y > body_.top()) {
    place.start = {place.start.sheet + 1, body_.top()};
  }

  const double furniture = block.HeadHeight() + block.FootHeight();
  Position at = place.start;
  for (int first = 0;; at = {at.sheet + 1, body_.top()}) {
    const double room = body_.bottom() - at.y;
    const int fitting = static_cast<int>(std::clamp((room - furniture) / block.LineHeight(), 1.0, kEndless));
    int end = std::min(first + fitting, block.LineCount());
    if (end < block.LineCount()) {
      int wholeRows = end;
      while (wholeRows > first && !block.CanBreakBefore(wholeRows)) --wholeRows;
      if (wholeRows > first) end = wholeRows;
    }
    const double height = std::min(furniture + (end - first) * block.LineHeight(), room);
    slices_.push_back({&block, at.sheet, QRectF(place.left, at.y, place.right - place.left, height), first, end});
    place.end = {at.sheet, at.y + height};
    first = end;
    if (first >= block.LineCount() || OnlyBlankLinesFrom(block, first)) break;
  }
  end_ = std::max(end_, place.end);
}

void PageLayout::PaintFurniture(ReportCanvas& canvas, int sheet) const {
  const Typeface face = Typeface(EReportStyle::CurveLabel).Tint(ink::kMuted);
  const auto shortened = [&](const QString& text, double width) {
    return QFontMetricsF(face.Font()).elidedText(text, Qt::ElideRight, width);
  };
  QRectF line(body_.left(), kTopMargin, body_.width(), face.LineHeight());
  if (sheet > 0 && !runningHead_.isEmpty()) {
    face.Draw(canvas.Painter(), line, shortened(runningHead_, line.width()), EReportAlignment::Left);
    canvas.DrawRule(line.left(), line.right(), line.bottom() + 2, ink::kRule);
  }

  line.moveTop(body_.bottom() + kFooterGap + 4);
  const int count = numbering_.sheetCount > 0 ? numbering_.sheetCount : GetSheetCount();
  const QString number =
      CStr(LoadFormat(text::ReportSheetNumber) % (numbering_.firstSheet + sheet) % count).ToQString();
  canvas.DrawRule(line.left(), line.right(), body_.bottom() + kFooterGap, ink::kRule);
  face.Draw(canvas.Painter(), line, shortened(name_, line.width() - 2 * face.Width(number)), EReportAlignment::Left);
  face.Draw(canvas.Painter(), line, number, EReportAlignment::Right);
}

void PageLayout::PaintSheet(ReportCanvas& canvas, int sheet) const {
  const QRectF whole({}, sheet_);
  for (const BlockSlice& slice : slices_) {
    if (slice.sheet == sheet) slice.block->Paint(canvas, slice, whole);
  }
  if (paged_) PaintFurniture(canvas, sheet);
}

void PageLayout::PaintWithoutGraphs(ReportCanvas& canvas, int sheet, const QRectF& visible) const {
  for (const BlockSlice& slice : slices_) {
    const bool seen = slice.sheet == sheet && slice.rect.intersects(visible);
    if (seen && !slice.block->GetGraph()) slice.block->Paint(canvas, slice, visible);
  }
  if (paged_) PaintFurniture(canvas, sheet);
}
