#include "adsorptives/ui/property_file_gas_check.h"

#include "adsorptives/property_file_gas.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "texts/adsorptive_editors.h"

bool MayTakePropertyFile(const CStr& path, double fileWeight, double pointsWeight, const CStr& adsorptive,
                         bool measured, QWidget* parent) {
  switch (JudgePropertyFileGas(fileWeight, pointsWeight)) {
    case EPropertyFileGas::Same:
      return true;
    case EPropertyFileGas::Other:
      CMsgBox::Error(LoadFormat(text::PropertiesOfOtherGas) % path % MolecularWeightText(fileWeight) % adsorptive %
                         MolecularWeightText(pointsWeight),
                     parent);
      return false;
    case EPropertyFileGas::Unknown:
      break;
  }
  if (!measured) return true;
  const TextId question = fileWeight > 0 ? text::PropertiesForUntoldGas : text::PropertiesOfUntoldGas;
  return CMsgBox().AskYesNo(LoadFormat(question) % path % adsorptive, parent).IsYes();
}
