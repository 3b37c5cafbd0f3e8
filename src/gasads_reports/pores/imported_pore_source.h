#pragma once

class CImportedPoreDataSetList;
class GAD;

/// The pore data imported into the report options of the data set's sample, which the pore-size plots overlay; null
/// when its options hold none.
const CImportedPoreDataSetList* FindImportedPoreData(const GAD& dataSet);
