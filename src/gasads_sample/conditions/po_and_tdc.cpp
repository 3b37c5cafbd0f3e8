#include "gasads_sample/conditions/po_and_tdc.h"

#include <array>

#include "foundation/format.h"
#include "texts/gasads_conditions.h"
#include "units/base_units.h"

namespace {

constexpr int kEnteredChoice = 5;
constexpr int kFromBathChoice = 3;
constexpr std::array<int, 8> kChoiceOfEnteredTemperature{5, 4, 10, 7, 6, 8, 9, 3};
constexpr std::array<int, 3> kChoiceOfComputedTemperature{2, 1, 0};

}  // namespace

PoAndTDC::PoAndTDC(CCoordSubset* owner) : CLinkSubsetOptions(owner), psatGas(owner) { SetDefaults(); }

int PoAndTDC::GetChoice(std::uint16_t temperatureSource, std::uint16_t poMode) {
  if (temperatureSource == static_cast<std::uint16_t>(TempEnum::Entered) && poMode < kChoiceOfEnteredTemperature.size())
    return kChoiceOfEnteredTemperature[poMode];
  if (temperatureSource == static_cast<std::uint16_t>(TempEnum::Computed) &&
      poMode < kChoiceOfComputedTemperature.size())
    return kChoiceOfComputedTemperature[poMode];
  return kEnteredChoice;
}

CStr PoAndTDC::GetChoiceLabel(int choice, bool collectedSide) {
  const TextId id =
      collectedSide && choice == kFromBathChoice ? text::PoChoiceCollectedFromBath : text::PoChoicePsatGas + choice;
  const CStr symbol = GetBaseUnits().GetUnitsLabel(UnitsOf<GasPo_T>());
  return LoadFormat(id) % symbol % symbol % symbol % symbol;
}

void PoAndTDC::SetDefaults() {
  poMode = PoEntered;
  enteredPo.SetDefault();
  temperatureSource = TempEnum::Entered;
  bathTemperature.SetDefault();
  ambientTemperature.SetDefault();
  psatTable.SetDefaults();
}

bool PoAndTDC::ReadData(ByteReader& in) {
  return in.Read(poMode, enteredPo, temperatureSource, bathTemperature, ambientTemperature, psatTable);
}

bool PoAndTDC::WriteData(ByteWriter& out) const {
  return out.Write(poMode, enteredPo, temperatureSource, bathTemperature, ambientTemperature, psatTable);
}
