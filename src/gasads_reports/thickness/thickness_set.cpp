#include "gasads_reports/thickness/thickness_set.h"

void CThicknessSet::SetDefaults() {
  for (int kind = Equation::eHalsey; kind <= Equation::eKrukJaroniecSayari; ++kind) Get(kind)->SetDefaults();
  selection = Equation::eHarkinsJura;
}

const Equation* CThicknessSet::Get(int kind) const { return const_cast<CThicknessSet*>(this)->Get(kind); }

Equation* CThicknessSet::Get(int kind) {
  switch (kind) {
    case Equation::eHalsey:
      return &halsey;
    case Equation::eHarkinsJura:
      return &harkinsJura;
    case Equation::eCarbonBlack:
      return &carbonBlack;
    case Equation::eBroekhoffDeBoer:
      return &broekhoffDeBoer;
    case Equation::eUserDefined:
      return &userDefined;
    case Equation::eKrukJaroniecSayari:
      return &krukJaroniecSayari;
    default:
      return nullptr;
  }
}

double CThicknessSet::Thickness(double relativePressure) const {
  const Equation* equation = Selected();
  return equation ? equation->CalcThickness(relativePressure) : 0;
}
