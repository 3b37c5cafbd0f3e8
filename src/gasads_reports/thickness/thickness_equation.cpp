#include "gasads_reports/thickness/thickness_equation.h"

#include <locale>
#include <sstream>

#include "foundation/format.h"
#include "numerics/thickness_curves.h"
#include "platform/user_locale.h"
#include "report_model/report_options_table.h"
#include "texts/thickness_curves.h"
#include "units/base_units.h"
#include "units/unit_kinds.h"

namespace {

/// Formulas show the user's decimal point.
class UserDecimalPoint final : public std::numpunct<wchar_t> {
 protected:
  wchar_t do_decimal_point() const override { return DecimalPoint(); }
};

CStr RelativePressureLabel() { return GetBaseUnits().GetUnitsLabel(GasRelativePressure_T::Instance()); }

/// Sets the number of significant digits for what follows.
std::wostream& Digits(std::wostream& out, int digits) {
  out.unsetf(std::ios::floatfield);
  out.precision(digits);
  return out;
}

struct Row {
  TextId label;
  int coefficient;
  const wchar_t* format;
};

void AddRows(const Equation& equation, CReportOptionsTable& list, TextId heading, std::initializer_list<Row> rows) {
  list.AddLabelIdRow(heading, L" ");
  for (const Row& row : rows) {
    list.AddLabelIdRow(row.label, Format(row.format, DecimalPoint()) % equation.GetCoefficient(row.coefficient));
  }
}

constexpr int A = 0;
constexpr int B = 1;
constexpr int C = 2;

}  // namespace

Equation::Equation(double a, double b, double c, EquationEnum /*kind*/, TextId name)
    : coefficients_{a, b, c}, name_(name) {}

void Equation::SetDefaults() { coefficients_ = {0, 0, 0}; }

bool Equation::ReadData(ByteReader& in) {
  in.Read(coefficients_);
  if (StoredVersion() < 2) return in.Good();
  uint16_t reserved = 0;
  CStr name;
  if (!in.Read(reserved, name)) return false;
  reserved_ = reserved;
  name_ = name;
  return true;
}

bool Equation::WriteData(ByteWriter& out) const { return out.Write(coefficients_, reserved_, name_); }

CStr Equation::GetFormula() const {
  std::wostringstream out;
  out.imbue(std::locale(std::locale::classic(), new UserDecimalPoint));
  WriteFormula(out);
  const std::wstring text = out.str();
  return CStr(std::wstring_view(text).substr(0, text.find(L'\0')));
}

// Halsey.

HalseyEquation::HalseyEquation(double a, double b, double c) : Equation(a, b, c, eHalsey, text::HalseyName) {}

void HalseyEquation::SetDefaults() { SetCoefficients(-5.0, 3.54, 0.333); }

double HalseyEquation::CalcThickness(double x) const {
  return HalseyThickness(GetCoefficient(A), GetCoefficient(B), GetCoefficient(C), x);
}

void HalseyEquation::AddCoefficientRows(CReportOptionsTable& list) const {
  AddRows(*this, list, text::HalseyRowsHeading,
          {{text::CoefficientA, A, L"%10.3f"}, {text::FactorB, B, L"%10.3f"}, {text::ExponentC, C, L"%10.3f"}});
}

void HalseyEquation::WriteFormula(std::wostream& out) const { out << *this; }

std::wostream& operator<<(std::wostream& out, const HalseyEquation& equation) {
  Digits(out, 3) << L"t = " << equation.GetCoefficient(B) << L" [ " << equation.GetCoefficient(A) << L" / ln("
                 << RelativePressureLabel() << L") ] ^ " << equation.GetCoefficient(C) << L'\0';
  return out;
}

// Harkins and Jura.

HarkinsEquation::HarkinsEquation(double a, double b, double c)
    : Equation(a, b, c, eHarkinsJura, text::HarkinsJuraName) {}

void HarkinsEquation::SetDefaults() { SetCoefficients(13.99, 0.034, 0.5); }

double HarkinsEquation::CalcThickness(double x) const {
  return HarkinsJuraThickness(GetCoefficient(A), GetCoefficient(B), GetCoefficient(C), x);
}

void HarkinsEquation::AddCoefficientRows(CReportOptionsTable& list) const {
  AddRows(*this, list, text::HarkinsJuraRowsHeading,
          {{text::CoefficientA, A, L"%10.4f"}, {text::CoefficientB, B, L"%10.4f"}, {text::ExponentC, C, L"%10.3f"}});
}

void HarkinsEquation::WriteFormula(std::wostream& out) const { out << *this; }

std::wostream& operator<<(std::wostream& out, const HarkinsEquation& equation) {
  Digits(out, 4) << L"t = [ " << equation.GetCoefficient(A) << L" / ( " << equation.GetCoefficient(B) << L" - log("
                 << RelativePressureLabel() << L") ) ] ^ ";
  Digits(out, 3) << equation.GetCoefficient(C) << L'\0';
  return out;
}

// Kruk, Jaroniec and Sayari.

KrukJaroniecSayariEquation::KrukJaroniecSayariEquation(double a, double b, double c)
    : Equation(a, b, c, eKrukJaroniecSayari, text::KrukJaroniecSayariName) {}

void KrukJaroniecSayariEquation::SetDefaults() { SetCoefficients(60.65, 0.03071, 0.3968); }

double KrukJaroniecSayariEquation::CalcThickness(double x) const {
  return HarkinsJuraThickness(GetCoefficient(A), GetCoefficient(B), GetCoefficient(C), x);
}

void KrukJaroniecSayariEquation::AddCoefficientRows(CReportOptionsTable& list) const {
  AddRows(*this, list, text::KrukJaroniecSayariRowsHeading,
          {{text::CoefficientA, A, L"%10.4f"}, {text::CoefficientB, B, L"%10.3f"}, {text::ExponentC, C, L"%10.3f"}});
}

void KrukJaroniecSayariEquation::WriteFormula(std::wostream& out) const { out << *this; }

std::wostream& operator<<(std::wostream& out, const KrukJaroniecSayariEquation& equation) {
  Digits(out, 4) << L"t = [ " << equation.GetCoefficient(A) << L" / ( ";
  Digits(out, 5) << equation.GetCoefficient(B) << L" - log(" << RelativePressureLabel() << L") ) ] ^ ";
  Digits(out, 4) << equation.GetCoefficient(C) << L'\0';
  return out;
}

// Carbon black.

CCarbonEquation::CCarbonEquation(double a, double b, double c)
    : Equation(a, b, c, eCarbonBlack, text::CarbonBlackName) {}

void CCarbonEquation::SetDefaults() { SetCoefficients(0.88, 6.45, 2.98); }

double CCarbonEquation::CalcThickness(double x) const {
  return CarbonBlackThickness(GetCoefficient(A), GetCoefficient(B), GetCoefficient(C), x);
}

void CCarbonEquation::AddCoefficientRows(CReportOptionsTable& list) const {
  AddRows(*this, list, text::CarbonBlackRowsHeading,
          {{text::ConstantCoefficient, C, L"%10.3f"},
           {text::LinearCoefficient, B, L"%10.4f"},
           {text::QuadraticCoefficient, A, L"%10.4f"}});
}

void CCarbonEquation::WriteFormula(std::wostream& out) const { out << *this; }

std::wostream& operator<<(std::wostream& out, const CCarbonEquation& equation) {
  const CStr label = RelativePressureLabel();
  Digits(out, 4) << L"t = " << equation.GetCoefficient(C) << L" + " << equation.GetCoefficient(B) << L" (" << label
                 << L") + " << equation.GetCoefficient(A) << L" (" << label << L")²" << L'\0';
  return out;
}

// Broekhoff and de Boer.

BroekhoffDeBoerEquation::BroekhoffDeBoerEquation(double a, double b, double c)
    : Equation(a, b, c, eBroekhoffDeBoer, text::BroekhoffDeBoerName) {}

void BroekhoffDeBoerEquation::SetDefaults() { SetCoefficients(-16.11, 0.1682, -0.1137); }

double BroekhoffDeBoerEquation::CalcThickness(double x) const {
  return BroekhoffDeBoerThickness(GetCoefficient(A), GetCoefficient(B), GetCoefficient(C), x);
}

void BroekhoffDeBoerEquation::AddCoefficientRows(CReportOptionsTable& list) const {
  AddRows(*this, list, text::BroekhoffDeBoerRowsHeading,
          {{text::CoefficientA, A, L"%10.3f"}, {text::FactorB, B, L"%10.3f"}, {text::ExponentC, C, L"%10.3f"}});
}

void BroekhoffDeBoerEquation::WriteFormula(std::wostream& out) const { out << *this; }

std::wostream& operator<<(std::wostream& out, const BroekhoffDeBoerEquation& equation) {
  Digits(out, 4) << L"log(" << RelativePressureLabel() << L") = " << equation.GetCoefficient(A) << L" / t² + "
                 << equation.GetCoefficient(B) << L" exp{ " << equation.GetCoefficient(C) << L" t }" << L'\0';
  return out;
}
