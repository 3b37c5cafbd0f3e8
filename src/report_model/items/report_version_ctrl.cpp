#include "report_model/items/report_version_ctrl.h"

#include "foundation/byte_stream.h"

void CReportVersionCtrl::Write(ByteWriter& out) const {
  out.U16(classWord_);
  out.U16(version_);
}

std::uint16_t CReportVersionCtrl::Read(ByteReader& in) {
  in.U16();
  return in.U16();
}
