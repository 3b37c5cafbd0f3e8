#pragma once

#include <functional>

class CGasAdsSample;
class CImportedPoreDataSetList;
class GAD;

/// Where the pore-size plots find the pore data that a sample's report options hold. The report options set it when
/// they come up; until then no sample has imported data.
using ImportedPoreDataLookup = std::function<const CImportedPoreDataSetList*(const CGasAdsSample&)>;
void SetImportedPoreDataLookup(ImportedPoreDataLookup lookup);

/// The imported sets of the data set's sample; null when it has none.
const CImportedPoreDataSetList* FindImportedPoreData(const GAD& dataSet);
