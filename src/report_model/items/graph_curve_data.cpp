#include "report_model/items/graph_curve_data.h"

#include <algorithm>
#include <span>

#include "foundation/byte_stream.h"

namespace {

enum Version {
  First = 1,
  WithSubCurve = 2,
  WithLineOverlay = 3,
  WithBarStyle = 4,
  WithOptionByte = 5,
  WithSelectionMask = 6,
  Current = WithSelectionMask,
};

/// Sub-curves nest in the file, so a damaged one could otherwise exhaust the stack.
constexpr int kMaxSubCurves = 500;

int NumberCount(const CDataSetColumn* column) { return column && !column->HoldsStrings() ? column->GetCount() : 0; }

}  // namespace

void CRSGraphCurveData::SetDataSet(ECurveSlot slot, CDataSetColumn* column, std::uint32_t value) {
  const auto index = static_cast<size_t>(slot);
  if (index >= slots_.size()) return;
  if (column) {
    slots_[index] = {true, column->GetNumber(), column->GetName(), value, column};
  } else {
    slots_[index].used = false;
  }
}

CDataSetColumn* CRSGraphCurveData::GetDataSet(ECurveSlot slot) const {
  const auto index = static_cast<size_t>(slot);
  return index < slots_.size() && slots_[index].used ? slots_[index].column : nullptr;
}

int CRSGraphCurveData::GetPointCount() const {
  return std::min(NumberCount(GetXDataSet()), NumberCount(GetYDataSet()));
}

bool CRSGraphCurveData::HasNoData(bool withSubCurves) const {
  if (NumberCount(GetXDataSet()) > 0) return false;
  return !withSubCurves || !subCurve_ || subCurve_->HasNoData(true);
}

void CRSGraphCurveData::ResolveDataSets(const CDataSetList& dataSets) {
  for (Slot& slot : slots_) slot.column = slot.used ? dataSets.Find(slot.number, slot.name) : nullptr;
  if (subCurve_) subCurve_->ResolveDataSets(dataSets);
}

template <class T>
void CRSGraphCurveData::Cascade(T CRSGraphCurveData::*field, T value) {
  const T previous = this->*field;
  for (CRSGraphCurveData* curve = this; curve && curve->*field == previous; curve = curve->GetSubCurve()) {
    curve->*field = value;
  }
}

void CRSGraphCurveData::SetGraphType(EGraphType type) { Cascade(&CRSGraphCurveData::graphType_, type); }
void CRSGraphCurveData::SetMarker(ECurveMarker marker) { Cascade(&CRSGraphCurveData::marker_, marker); }
void CRSGraphCurveData::SetLineFlag(bool on) { Cascade(&CRSGraphCurveData::lineFlag_, on); }
void CRSGraphCurveData::SetColor(ReportColor color) { Cascade(&CRSGraphCurveData::color_, color); }
void CRSGraphCurveData::SetSecondColor(ReportColor color) { Cascade(&CRSGraphCurveData::secondColor_, color); }
void CRSGraphCurveData::SetLineStyle(ELineStyle style) { Cascade(&CRSGraphCurveData::lineStyle_, style); }
void CRSGraphCurveData::SetFillPattern(EFillPattern pattern) { Cascade(&CRSGraphCurveData::fillPattern_, pattern); }
void CRSGraphCurveData::SetFillBars(bool on) { Cascade(&CRSGraphCurveData::fillBars_, on); }
void CRSGraphCurveData::SetOutlineBars(bool on) { Cascade(&CRSGraphCurveData::outlineBars_, on); }

void CRSGraphCurveData::SetLineWidth(int width) {
  Cascade(&CRSGraphCurveData::lineWidth_, static_cast<std::uint16_t>(width));
}

void CRSGraphCurveData::SetChainVisible(bool visible) {
  visible_ = visible;
  if (lineOverlay_) lineOverlay_->SetVisible(visible);
  if (subCurve_) subCurve_->SetChainVisible(visible);
}

CRSGraphCurveData* CRSGraphCurveData::AddSubCurve(std::unique_ptr<CRSGraphCurveData> curve) {
  curve->SetChainVisible(visible_);
  CRSGraphCurveData* last = curve.get();
  while (last->subCurve_) last = last->GetSubCurve();
  last->subCurve_ = std::move(subCurve_);
  subCurve_ = std::move(curve);
  return GetSubCurve();
}

CRSGraphCurveData* CRSGraphCurveData::AddSubCurve(CDataSetColumn* x, CDataSetColumn* y) {
  auto curve = std::make_unique<CRSGraphCurveData>();
  curve->SetXDataSet(x, GetXAxisId());
  curve->SetYDataSet(y, GetYAxisId());
  return AddSubCurve(std::move(curve));
}

CRSGraphOverlayData* CRSGraphCurveData::CreateLineOverlay(double slope, double intercept) {
  lineOverlay_ =
      std::make_unique<CRSGraphOverlayData>(CRSGraphOverlayData::Line(slope, intercept), GetXAxisId(), GetYAxisId());
  return GetLineOverlay();
}

SSheetExtent CRSGraphCurveData::ExportToSheet(CReportSheet& sheet, int row, int column, const CStr& xTitle,
                                              const CStr& yTitle) const {
  constexpr int kHeadingRows = 2;
  sheet.SetText(row, column, name_);
  sheet.SetText(row + 1, column, xTitle);
  sheet.SetText(row + 1, column + 1, yTitle);
  const int points = GetPointCount();
  for (int i = 0; i < points; ++i) {
    sheet.SetNumberUnlessMissing(row + kHeadingRows + i, column, GetXDataSet()->GetDouble(i));
    sheet.SetNumberUnlessMissing(row + kHeadingRows + i, column + 1, GetYDataSet()->GetDouble(i));
  }
  SSheetExtent extent{kHeadingRows + points, 2};
  if (subCurve_) extent.AddBeside(subCurve_->ExportToSheet(sheet, row, column + extent.columns, xTitle, yTitle));
  return extent;
}

void CRSGraphCurveData::Write(ByteWriter& out) const {
  out.U8(Current);
  name_.Write(out);
  // A data set that was renamed after binding must still be found when the file is read.
  for (const Slot& slot : slots_) (slot.column && !slot.name.IsEmpty() ? slot.column->GetName() : slot.name).Write(out);
  out.Put(graphType_);
  out.Put(marker_);
  out.U8(lineFlag_);
  out.U8(visible_);
  out.U32(color_);
  out.Put(lineStyle_);
  out.U32(secondColor_);
  out.Put(fillPattern_);
  out.U8(fillBars_);
  out.U8(outlineBars_);
  out.U16(lineWidth_);
  out.U8(markerSize_);
  labelFont_.Write(out);
  for (const Slot& slot : slots_) out.U8(slot.used);
  for (const Slot& slot : slots_) out.U32(slot.number);
  for (const Slot& slot : slots_) out.U32(slot.value);
  out.U8(subCurve_ != nullptr);
  if (subCurve_) subCurve_->Write(out);
  out.U16(lineOverlay_ != nullptr);
  if (lineOverlay_) lineOverlay_->Write(out);
  out.U8(optionByte_);
}

void CRSGraphCurveData::ReadStyle(ByteReader& in, int version) {
  graphType_ = in.Get<EGraphType>();
  marker_ = in.Get<ECurveMarker>();
  lineFlag_ = in.Flag8();
  visible_ = in.Flag8();
  color_ = in.U32();
  lineStyle_ = in.Get<ELineStyle>();
  secondColor_ = in.U32();
  fillPattern_ = in.Get<EFillPattern>();
  if (version >= WithBarStyle) {
    fillBars_ = in.Flag8();
    outlineBars_ = in.Flag8();
    lineWidth_ = in.U16();
  }
  markerSize_ = in.U8();
  labelFont_.Read(in);
}

bool CRSGraphCurveData::Read(ByteReader& in, int depth) {
  const int version = in.U8();
  if (version < First || version > Current || depth > kMaxSubCurves) return in.Fail();

  *this = {};  // What an older version lacks keeps its default.
  const auto stored = std::span(slots_).first(slots_.size() - (version >= WithSelectionMask ? 0 : 1));
  name_.Read(in);
  for (Slot& slot : stored) slot.name.Read(in);
  ReadStyle(in, version);
  for (Slot& slot : stored) slot.used = in.Flag8();
  for (Slot& slot : stored) slot.number = in.U32();
  for (Slot& slot : stored) slot.value = in.U32();
  if (version >= WithSubCurve && in.Flag8()) {
    subCurve_ = std::make_unique<CRSGraphCurveData>();
    subCurve_->Read(in, depth + 1);
  }
  if (version >= WithLineOverlay && in.Flag16()) {
    lineOverlay_ = std::make_unique<CRSGraphOverlayData>();
    lineOverlay_->Read(in);
  }
  if (version >= WithOptionByte) optionByte_ = in.U8();
  return in.Good();
}
