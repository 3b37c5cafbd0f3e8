#include "adsorptives/ui/property_file_status.h"

#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/storage/write_failure.h"
#include "platform/file_system.h"
#include "texts/adsorptive_editors.h"

void ReportPropertyFileStatus(CAdsorptiveProperties::EStatus status, const CStr& path) {
  using EStatus = CAdsorptiveProperties::EStatus;
  if (status == EStatus::Ok) return;
  if (status == EStatus::WriteFailed || status == EStatus::CannotCreate) {
    return CMsgBox::Error(LoadFormat(text::PropertyFileWriteFailed) % path % DescribeWriteFailure(LastFileError()));
  }
  // The texts stand in the order of the statuses.
  const int offset = static_cast<int>(status) - static_cast<int>(EStatus::IrregularRow);
  CMsgBox::Error(LoadFormat(text::PropertyFileIrregularRow + offset) % path);
}
