#pragma once

#include "ui_framework/forms.h"

/// The controls of a configuration dialog that name the unit.
struct SUnitIdentityControls {
  int serial;
  int bootVersion;
  int firmwareVersion;
  int program;
  int address;
};

/// The rows that name a unit in its configuration dialog: serial number, boot block, firmware, program and address.
inline form::Element UnitIdentityRows(const SUnitIdentityControls& ids) {
  using namespace form;
  return Rows{
      {Label{L"Serial number:"}, Value{ids.serial}.Chars(34)},
      {Label{L"Boot block:"}, Value{ids.bootVersion}},
      {Label{L"Firmware:"}, Value{ids.firmwareVersion}},
      {Label{L"Program:"}, Value{ids.program}},
      {Label{L"IP address:"}, Value{ids.address}},
  };
}
