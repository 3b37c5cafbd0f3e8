#include "script_tests/scr_rpt_base.h"

namespace {

ScrRptFactory& Factory() {
  static ScrRptFactory factory;
  return factory;
}

}  // namespace

void SetScrRptFactory(ScrRptFactory factory) { Factory() = std::move(factory); }

std::unique_ptr<CScrRpt> NewScrRptOfKind(EScrRptKind kind, int scriptKind) {
  return Factory() ? Factory()(kind, scriptKind) : nullptr;
}
