#include "gasads_reports/method_report_type.h"

#include "foundation/byte_stream.h"

void CMethodReportType::ReadPressureRange(ByteReader& in, bool asRecord, bool flag) {
  if (asRecord) {
    in.Read(GetPressureRange());
    return;
  }
  double from = 0;
  double to = 0;
  in.Read(from, to);
  GetPressureRange() = CPressureRange(from, to, flag);
}
