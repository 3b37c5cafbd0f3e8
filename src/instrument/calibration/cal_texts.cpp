#include "instrument/calibration/cal_texts.h"

#include "foundation/format.h"
#include "foundation/records/date_time_value.h"
#include "texts/calibration_display.h"

namespace {

CStr ValueText(float value, const TFormatter<double>& formatter) {
  return formatter.GetDisplayText(value) + L" " + formatter.GetUnitsLabel();
}

}  // namespace

SCalItem::SCalItem(const SCalSummaryValue& value, const TFormatter<double>& formatter)
    : date(value.date), number(ValueText(value.value, formatter)) {}

SCalItem::SCalItem(const SCalSummaryPair& pair, ECalSide side, const TFormatter<double>& formatter)
    : date(side == ECalSide::Value ? pair.valueDate : pair.readingDate),
      number(side == ECalSide::Value ? ValueText(pair.value, formatter) : GetCalReadingText(pair.reading)) {}

CStr GetCalDateText(CalDate date) { return date == kNeverCalibrated ? CStr() : CDateTimeValue(date).GetDateTimeText(); }

CStr GetCalReadingText(float reading) { return LoadFormat(text::CalReadingFormat) % reading; }

CStr GetPositionName(std::uint32_t position) {
  return position == kManifoldPosition ? CStr(text::CalManifoldRow)
                                       : CStr(LoadFormat(text::CalPortRow) % (position + 1));
}
