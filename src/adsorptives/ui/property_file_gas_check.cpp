#include "adsorptives/ui/property_file_gas_check.h"

#include <algorithm>

#include "adsorptives/property_file_gas.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "numerics/adsorptive_properties.h"
#include "texts/adsorptive_editors.h"

bool MayTakePropertyFile(const CStr& path, CAdsorptiveProperties& record, double pointsWeight, const CStr& adsorptive,
                         bool measured, QWidget* parent) {
  double& fileWeight = record.Constants().molecularWeight;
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
  const TextId question = fileWeight > 0 ? text::PropertiesForUntoldGas : text::PropertiesOfUntoldGas;
  if (measured && !CMsgBox().AskYesNo(LoadFormat(question) % path % adsorptive, parent).IsYes()) return false;
  if (!(fileWeight > 0)) fileWeight = std::max(pointsWeight, 0.0);
  return true;
}
