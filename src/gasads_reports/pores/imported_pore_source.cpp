#include "gasads_reports/pores/imported_pore_source.h"

#include "gasads_reports/gad.h"
#include "platform/process_state.h"

namespace {

ImportedPoreDataLookup& Lookup() {
  static ImportedPoreDataLookup lookup;
  return lookup;
}

[[maybe_unused]] const bool kResets = RegisterStateReset([] { Lookup() = {}; });

}  // namespace

void SetImportedPoreDataLookup(ImportedPoreDataLookup lookup) { Lookup() = std::move(lookup); }

const CImportedPoreDataSetList* FindImportedPoreData(const GAD& dataSet) {
  const CGasAdsSample* sample = dataSet.GetSample();
  return sample && Lookup() ? Lookup()(*sample) : nullptr;
}
