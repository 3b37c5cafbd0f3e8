#pragma once

#include "gasads_reports/gad.h"
#include "report_model/ptr_table.h"

/// The data sets of one report run: the sample that is reported first, then its overlay samples. It owns them.
class GADList : public PtrTable<GAD> {
 public:
  GADList() : PtrTable<GAD>(true) {}
};
