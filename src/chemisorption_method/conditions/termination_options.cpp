#include "chemisorption_method/conditions/termination_options.h"

#include "texts/chem_tasks.h"

CTerminationOptions::CTerminationOptions(CCoordSubset* owner)
    : CLinkSubsetOptions(owner), backfillGas(owner, text::HydrogenKey) {}

void CTerminationOptions::SetDefaults() {
  backfill = true;
  coolSample = false;
}

bool CTerminationOptions::ReadData(ByteReader& in) { return in.Read(AsFlag16(backfill), AsFlag16(coolSample)); }

bool CTerminationOptions::WriteData(ByteWriter& out) const {
  return out.Write(AsFlag16(backfill), AsFlag16(coolSample));
}
