#include "script_tests/document/scr_rpt_list.h"

bool CScrRptList::ReadData(ByteReader& in) {
  const std::uint16_t count = in.U16();
  if (!in.Good()) return false;
  Clear();
  Reserve(count);
  for (std::uint16_t i = 0; i < count; ++i) {
    const std::uint16_t code = in.U16();
    std::unique_ptr<CScrRpt> report;
    if (in.Good() && code <= static_cast<std::uint16_t>(EScrRptKind::Summary))
      report = NewScrRptOfKind(static_cast<EScrRptKind>(code), kind_);
    // A report that could not find where its record ends leaves the stream inside it: nothing after it can be read.
    if (!report || !report->Read(in) || !in.Good() || report->LostPartOfRecord()) {
      Clear();
      return in.Fail();
    }
    reports_.push_back(std::move(report));
  }
  return in.Good();
}

bool CScrRptList::WriteData(ByteWriter& out) const {
  out.U16(GetCount());
  for (const auto& report : reports_) {
    if (!out.Good()) break;
    out.U16(static_cast<std::uint16_t>(report->GetKind()));
    report->Write(out);
  }
  return out.Good();
}

void CScrRptList::Reserve(std::size_t count) {
  if (capacity_ < count) capacity_ = count;
  reports_.reserve(capacity_);
}

std::unique_ptr<CScrRpt> CScrRptList::Insert(std::unique_ptr<CScrRpt> report, std::size_t index) {
  if (!report || index > reports_.size()) return report;
  if (reports_.size() == capacity_) Reserve(capacity_ + kCapacityStep);
  reports_.insert(reports_.begin() + static_cast<std::ptrdiff_t>(index), std::move(report));
  return nullptr;
}

void CScrRptList::Remove(std::size_t index) {
  if (index < reports_.size()) reports_.erase(reports_.begin() + static_cast<std::ptrdiff_t>(index));
}

bool CScrRptList::SwapWithNext(std::size_t index) {
  if (index + 1 >= reports_.size()) return false;
  std::swap(reports_[index], reports_[index + 1]);
  return true;
}

std::size_t CScrRptList::CountSelected() const {
  std::size_t count = 0;
  for (const auto& report : reports_) count += report->IsIncluded() ? 1 : 0;
  return count;
}

CReportDataItemBase* CScrRptList::AddOptionsListing(CReportTypeData* page, CReportModel& model,
                                                    CReportDataItemBase* previous) {
  for (const auto& report : reports_) previous = report->AddOptionsListing(page, model, previous);
  return previous;
}
