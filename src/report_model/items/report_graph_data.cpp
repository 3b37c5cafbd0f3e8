#include "report_model/items/report_graph_data.h"

#include "foundation/byte_stream.h"
#include "report_model/items/report_version_ctrl.h"

namespace {

constexpr CReportVersionCtrl kVersion{7430, 17};
constexpr int kVersionWithoutSubtitle = 16;
constexpr std::uint8_t kLegendVersion = 1;
constexpr std::uint8_t kTitleOptionBit = 0x01;

void SetUpTitle(CReportTextData& item, EReportStyle style) {
  item.SetTextOption(ETextOption::HeightFollowsText, true);
  item.SetTextOption(ETextOption::UniformFormat, true);
  item.SetAlignment(EReportAlignment::Center);
  item.SetStyle(SReportFontSpec::OfStyle(style));
}

void SetTitleFace(CReportTextData& item, const CStr& face, int size) {
  constexpr int kLeading = 8;
  SReportFontSpec font = item.GetFont();
  font.SetFace(face, size);
  item.SetStyle(font);
  item.SetSize(0, size + kLeading);
}

template <class T, class... Arguments>
T* Append(CReportGraphData::List<T>& list, const Arguments&... arguments) {
  return list.emplace_back(std::make_unique<T>(arguments...)).get();
}

template <class T>
void WriteList(ByteWriter& out, const CReportGraphData::List<T>& list) {
  out.U32(static_cast<std::uint32_t>(list.size()));
  for (const auto& element : list) element->Write(out);
}

template <class T, class... Arguments>
void ReadList(ByteReader& in, CReportGraphData::List<T>& list, const Arguments&... arguments) {
  for (std::uint32_t left = in.U32(); left > 0 && in.Good(); --left) Append(list, arguments...)->Read(in);
}

}  // namespace

CReportGraphData::CReportGraphData() : CReportDataItemBase(EReportItemKind::Graph) {
  SetUpTitle(title_, EReportStyle::GraphTitle);
  SetUpTitle(subtitle_, EReportStyle::Text);
}

CRSGraphAxisData* CReportGraphData::AddAxis(const CStr& title, EAxisKind kind, std::uint32_t id) {
  CRSGraphAxisData* axis = Append(axes_, kind, id);
  axis->SetTitle(title);
  return axis;
}

CRSGraphAxisData* CReportGraphData::FindAxis(std::uint32_t id) const {
  const auto found = std::ranges::find(axes_, id, &CRSGraphAxisData::GetId);
  return found != axes_.end() ? found->get() : nullptr;
}

void CReportGraphData::UpdateAxes() {
  for (const auto& axis : axes_) axis->SaveRange();
}

CRSGraphCurveData* CReportGraphData::AddCurve(const CStr& name, CDataSetColumn* x, std::uint32_t xAxisId,
                                              CDataSetColumn* y, std::uint32_t yAxisId, CDataSetColumn* third,
                                              std::uint32_t thirdValue) {
  CRSGraphCurveData* curve = Append(curves_);
  curve->SetXDataSet(x, xAxisId);
  curve->SetYDataSet(y, yAxisId);
  curve->SetDataSet(ECurveSlot::YError, third, thirdValue);
  curve->SetName(name);
  Notify(EReportUpdate::CurveAdded);
  return curve;
}

CRSGraphCurveData* CReportGraphData::GetCurve(int index) const {
  return index >= 0 && index < std::ssize(curves_) ? curves_[index].get() : nullptr;
}

CRSGraphOverlayData* CReportGraphData::AddOverlay(const CBoundedPolynomial& polynomial, std::uint32_t xAxisId,
                                                  std::uint32_t yAxisId) {
  return Append(overlays_, polynomial, xAxisId, yAxisId);
}

CRSGraphOverlayData* CReportGraphData::AddLineOverlay(double slope, double intercept, std::uint32_t xAxisId,
                                                      std::uint32_t yAxisId) {
  return AddOverlay(CRSGraphOverlayData::Line(slope, intercept), xAxisId, yAxisId);
}

CRSGraphOverlayData* CReportGraphData::AddValueOverlay(double value, std::uint32_t xAxisId, std::uint32_t yAxisId) {
  return Append(overlays_, value, xAxisId, yAxisId);
}

CRSGraphSurfaceData* CReportGraphData::CreateSurface(std::uint32_t xAxisId, std::uint32_t yAxisId,
                                                     std::uint32_t zAxisId) {
  surface_ = std::make_unique<CRSGraphSurfaceData>(xAxisId, yAxisId, zAxisId);
  return GetSurface();
}

void CReportGraphData::SetTitleFont(const CStr& face, int size) { SetTitleFace(title_, face, size); }

void CReportGraphData::SetSubtitleFont(const CStr& face, int size) { SetTitleFace(subtitle_, face, size); }

bool CReportGraphData::GetTitleOption() const { return (optionByte_ & kTitleOptionBit) != 0; }

void CReportGraphData::SetTitleOption(bool on) {
  if (on == GetTitleOption()) return;
  optionByte_ ^= kTitleOptionBit;
  Notify(EReportUpdate::GraphTitleChanged);
}

void CReportGraphData::BindDataSets(const CDataSetList& dataSets) {
  for (const auto& curve : curves_) curve->ResolveDataSets(dataSets);
  if (surface_) surface_->ResolveDataSets(dataSets);
}

SSheetExtent CReportGraphData::ExportToSheet(CReportSheet& sheet, int row, int column) const {
  constexpr int kTitleRows = 3;
  const auto axisTitle = [this](std::uint32_t id) {
    const CRSGraphAxisData* axis = FindAxis(id);
    return axis ? axis->GetTitle() : CStr();
  };
  sheet.SetText(row, column, title_.GetText());
  sheet.SetText(row + 1, column, subtitle_.GetText());
  SSheetExtent body;
  for (const auto& curve : curves_) {
    body.AddBeside(curve->ExportToSheet(sheet, row + kTitleRows, column + body.columns, axisTitle(curve->GetXAxisId()),
                                        axisTitle(curve->GetYAxisId())));
  }
  if (surface_) body.AddBeside(surface_->ExportToSheet(sheet, row + kTitleRows, column + body.columns));
  return {kTitleRows + body.rows + 1, body.columns};
}

void CReportGraphData::Write(ByteWriter& out) const {
  WriteBase(out);
  kVersion.Write(out);
  out.U8(optionByte_);
  out.U32(optionWord_);
  WriteList(out, axes_);
  WriteList(out, curves_);
  WriteList(out, overlays_);
  out.U8(surface_ != nullptr);
  if (surface_) surface_->Write(out);
  title_.Write(out);
  subtitle_.Write(out);
  out.U8(kLegendVersion);
  out.Put(legendMode_);
  legendFont_.Write(out);
}

bool CReportGraphData::Read(ByteReader& in) {
  ReadBase(in);
  ReadBody(in, CReportVersionCtrl::Read(in));
  return in.Good();
}

void CReportGraphData::ReadBody(ByteReader& in, int version) {
  optionByte_ = in.U8();
  optionWord_ = in.U32();
  ReadList(in, axes_, EAxisKind::X, 0u);
  ReadList(in, curves_);
  ReadList(in, overlays_);
  surface_ = in.Flag8() ? std::make_unique<CRSGraphSurfaceData>() : nullptr;
  if (surface_) surface_->Read(in);
  if (in.Good()) title_.Read(in);
  if (in.Good() && version != kVersionWithoutSubtitle) subtitle_.Read(in);
  if (in.U8() != kLegendVersion) in.Fail();
  if (!in.Good()) return;
  legendMode_ = in.Get<ELegendMode>();
  legendFont_.Read(in);
}
