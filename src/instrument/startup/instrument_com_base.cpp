#include "instrument/startup/instrument_com_base.h"

#include "instrument/unit/instrument_system_base.h"

void CInstrumentComBase::CloseAllSystems() {
  systems_.ForEach([](CInstrumentSystemBase& system) { system.CloseSystem(/*closeIfLast=*/false, /*notify=*/true); });
}
