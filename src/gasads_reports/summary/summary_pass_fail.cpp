#include "gasads_reports/summary/summary_pass_fail.h"

#include "foundation/byte_stream.h"
#include "foundation/format.h"
#include "report_model/report_options_table.h"
#include "texts/summary_report.h"
#include "units/value_types/result_values.h"
#include "units/value_types/sample_values.h"

namespace {

using Formatter = const TFormatter<double>& (*)();

struct SQuantityKind {
  TextId category;
  Formatter formatter;
};

/// Quantity by quantity: its category and the type in which its limits are entered, shown and compared.
constexpr SQuantityKind kKinds[CSummaryPassFail::kQuantityCount] = {
    {text::CriterionArea, DSurfaceArea::Formatter},                       // 0
    {text::CriterionArea, DSurfaceArea::Formatter},                       // 1
    {text::CriterionArea, DSurfaceArea::Formatter},                       // 2
    {text::CriterionArea, DSurfaceArea::Formatter},                       // 3
    {text::CriterionArea, DSurfaceArea::Formatter},                       // 4
    {text::CriterionArea, DSurfaceArea::Formatter},                       // 5
    {text::CriterionArea, DSurfaceArea::Formatter},                       // 6
    {text::CriterionVolume, DPoreVolume::Formatter},                      // 7
    {text::CriterionVolume, DPoreVolume::Formatter},                      // 8
    {text::CriterionVolume, DPoreVolume::Formatter},                      // 9
    {text::CriterionVolume, DPoreVolume::Formatter},                      // 10
    {text::CriterionVolume, DPoreVolume::Formatter},                      // 11
    {text::CriterionSize, DPoreWidth3::Formatter},                        // 12
    {text::CriterionSize, DPoreWidth3::Formatter},                        // 13
    {text::CriterionSize, DPoreWidth3::Formatter},                        // 14
    {TextId::None, DNanoparticleSize::Formatter},                         // 15
    {text::CriterionDubininAstakhov, DSurfaceArea::Formatter},            // 16
    {text::CriterionDubininAstakhov, DPoreVolume::Formatter},             // 17
    {text::CriterionDubininRadushkevich, DSurfaceArea::Formatter},        // 18
    {text::CriterionDubininRadushkevich, DMonolayerCapacity::Formatter},  // 19
    {text::CriterionMp, DSurfaceArea::Formatter},                         // 20
    {text::CriterionMp, DPoreVolume::Formatter},                          // 21
    {text::CriterionMp, DPoreWidth3::Formatter},                          // 22
    {text::CriterionHk, DPoreVolume::Formatter},                          // 23
    {text::CriterionHk, DPoreWidth3::Formatter},                          // 24
    {text::CriterionArea, DSurfaceArea::Formatter},                       // 25
    {text::CriterionArea, DSurfaceArea::Formatter},                       // 26
    {text::CriterionVolume, DPoreVolume::Formatter},                      // 27
    {text::CriterionVolume, DPoreVolume::Formatter},                      // 28
    {text::CriterionSize, DPoreWidth3::Formatter},                        // 29
    {text::CriterionSize, DPoreWidth3::Formatter},                        // 30
};

bool IsKnownQuantity(int quantity) { return quantity >= 0 && quantity < CSummaryPassFail::kQuantityCount; }

}  // namespace

CSummaryPassFail::CSummaryPassFail() : maximum(DGeneric::Formatter()), minimum(DGeneric::Formatter()) {}

void CSummaryPassFail::SetDefaults() {
  enabled = false;
  quantity = 0;
  minimumOn = maximumOn = false;
  adsorptionPressure = desorptionPressure = 0.3;
  belowMinimumMessage = CStr();
  aboveMaximumMessage = CStr();
}

TFormattedNumeric<double> CSummaryPassFail::MakeQuantityNumber(int quantity) {
  return TFormattedNumeric<double>(IsKnownQuantity(quantity) ? kKinds[quantity].formatter() : DGeneric::Formatter());
}

CStr CSummaryPassFail::GetCategoryText(int quantity) {
  if (!IsKnownQuantity(quantity)) return CStr(L"---");
  return kKinds[quantity].category == TextId::None ? CStr() : CStr(kKinds[quantity].category);
}

CStr CSummaryPassFail::GetQuantityText(int quantity) {
  if (!IsKnownQuantity(quantity)) return GetCategoryText(quantity);
  return GetCategoryText(quantity) + CStr(text::ResultSinglePointArea + quantity);
}

void CSummaryPassFail::TakeQuantityType(bool keepValues) {
  const TFormattedNumeric<double> number = MakeQuantityNumber();
  const double lower = minimum.GetValue();
  const double upper = maximum.GetValue();
  minimum = number;
  maximum = number;
  if (keepValues) {
    minimum.Value() = lower;
    maximum.Value() = upper;
  }
}

bool CSummaryPassFail::ReadData(ByteReader& in) {
  in.Read(AsFlag16(enabled), quantity, AsFlag16(minimumOn), AsFlag16(maximumOn), adsorptionPressure,
          desorptionPressure);
  // The limits are numbers of the quantity's type, so they take it before their values are read.
  TakeQuantityType(false);
  in.Read(minimum, maximum);
  if (StoredVersion() >= 2) {
    in.Read(aboveMaximumMessage, belowMinimumMessage);
  } else {
    aboveMaximumMessage.ReadNarrow(in, kMessageLength);
    belowMinimumMessage.ReadNarrow(in, kMessageLength);
  }
  return in.Good();
}

bool CSummaryPassFail::WriteData(ByteWriter& out) const {
  return out.Write(AsFlag16(enabled), quantity, AsFlag16(minimumOn), AsFlag16(maximumOn), adsorptionPressure,
                   desorptionPressure, minimum, maximum, aboveMaximumMessage, belowMinimumMessage);
}

void CSummaryPassFail::AddVerdictRows(CReportOptionsTable& table, const CStr& label, std::optional<double> value,
                                      TextId missing) const {
  if (!minimumOn && !maximumOn) return table.AddRow(label, CStr(text::VerdictNoLimit));
  // A result that could not be computed has no value to pass or fail.
  if (!value) return table.AddRow(label, CStr(missing == TextId::None ? text::VerdictNotComputed : missing));
  TFormattedNumeric<double> working(minimum.GetFormatter(), *value);
  const double v = working.GetDisplayedValue();
  const double lower = minimum.GetDisplayedValue();
  const double upper = maximum.GetDisplayedValue();
  if (minimumOn && lower > v) {
    TFormattedNumeric<double> shortfall(minimum.GetFormatter());
    shortfall.SetConverted(lower - v);
    table.AddRow(label, LoadFormat(text::VerdictBelowMinimum) % minimum.GetValueText() % shortfall.GetValueText());
    if (!belowMinimumMessage.IsEmpty()) table.AddRow(L" ", belowMinimumMessage);
    return;
  }
  if (maximumOn && v > upper) {
    TFormattedNumeric<double> excess(maximum.GetFormatter());
    excess.SetConverted(v - upper);
    table.AddRow(label, LoadFormat(text::VerdictAboveMaximum) % maximum.GetValueText() % excess.GetValueText());
    if (!aboveMaximumMessage.IsEmpty()) table.AddRow(L" ", aboveMaximumMessage);
    return;
  }
  table.AddRow(label, CStr(text::VerdictPassed));
}
