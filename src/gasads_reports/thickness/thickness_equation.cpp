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

// The formula kinds.

struct CFormulaEquation::SKind {
  /// A coefficient's row in a listing.
  struct SRow {
    TextId label;
    int coefficient;
    const wchar_t* format;
  };

  EquationEnum kind;
  TextId name;
  std::array<double, 3> defaults;
  double (*thickness)(double a, double b, double c, double x);
  TextId heading;
  std::array<SRow, 3> rows;
  std::wostream& (*write)(std::wostream& out, const Equation& equation);
};

namespace {

std::wostream& WriteHalsey(std::wostream& out, const Equation& equation) {
  Digits(out, 3) << L"t = " << equation.GetCoefficient(B) << L" [ " << equation.GetCoefficient(A) << L" / ln("
                 << RelativePressureLabel() << L") ] ^ " << equation.GetCoefficient(C) << L'\0';
  return out;
}

std::wostream& WriteHarkins(std::wostream& out, const Equation& equation) {
  Digits(out, 4) << L"t = [ " << equation.GetCoefficient(A) << L" / ( " << equation.GetCoefficient(B) << L" - log("
                 << RelativePressureLabel() << L") ) ] ^ ";
  Digits(out, 3) << equation.GetCoefficient(C) << L'\0';
  return out;
}

std::wostream& WriteKrukJaroniecSayari(std::wostream& out, const Equation& equation) {
  Digits(out, 4) << L"t = [ " << equation.GetCoefficient(A) << L" / ( ";
  Digits(out, 5) << equation.GetCoefficient(B) << L" - log(" << RelativePressureLabel() << L") ) ] ^ ";
  Digits(out, 4) << equation.GetCoefficient(C) << L'\0';
  return out;
}

std::wostream& WriteCarbon(std::wostream& out, const Equation& equation) {
  const CStr label = RelativePressureLabel();
  Digits(out, 4) << L"t = " << equation.GetCoefficient(C) << L" + " << equation.GetCoefficient(B) << L" (" << label
                 << L") + " << equation.GetCoefficient(A) << L" (" << label << L")²" << L'\0';
  return out;
}

std::wostream& WriteBroekhoffDeBoer(std::wostream& out, const Equation& equation) {
  Digits(out, 4) << L"log(" << RelativePressureLabel() << L") = " << equation.GetCoefficient(A) << L" / t² + "
                 << equation.GetCoefficient(B) << L" exp{ " << equation.GetCoefficient(C) << L" t }" << L'\0';
  return out;
}

const CFormulaEquation::SKind kHalsey{
    Equation::eHalsey,
    text::HalseyName,
    {-5.0, 3.54, 0.333},
    HalseyThickness,
    text::HalseyRowsHeading,
    {{{text::CoefficientA, A, L"%10.3f"}, {text::FactorB, B, L"%10.3f"}, {text::ExponentC, C, L"%10.3f"}}},
    WriteHalsey};
const CFormulaEquation::SKind kHarkins{
    Equation::eHarkinsJura,
    text::HarkinsJuraName,
    {13.99, 0.034, 0.5},
    HarkinsJuraThickness,
    text::HarkinsJuraRowsHeading,
    {{{text::CoefficientA, A, L"%10.4f"}, {text::CoefficientB, B, L"%10.4f"}, {text::ExponentC, C, L"%10.3f"}}},
    WriteHarkins};
const CFormulaEquation::SKind kKrukJaroniecSayari{
    Equation::eKrukJaroniecSayari,
    text::KrukJaroniecSayariName,
    {60.65, 0.03071, 0.3968},
    HarkinsJuraThickness,
    text::KrukJaroniecSayariRowsHeading,
    {{{text::CoefficientA, A, L"%10.4f"}, {text::CoefficientB, B, L"%10.3f"}, {text::ExponentC, C, L"%10.3f"}}},
    WriteKrukJaroniecSayari};
const CFormulaEquation::SKind kCarbon{Equation::eCarbonBlack,
                                      text::CarbonBlackName,
                                      {0.88, 6.45, 2.98},
                                      CarbonBlackThickness,
                                      text::CarbonBlackRowsHeading,
                                      {{{text::ConstantCoefficient, C, L"%10.3f"},
                                        {text::LinearCoefficient, B, L"%10.4f"},
                                        {text::QuadraticCoefficient, A, L"%10.4f"}}},
                                      WriteCarbon};
const CFormulaEquation::SKind kBroekhoffDeBoer{
    Equation::eBroekhoffDeBoer,
    text::BroekhoffDeBoerName,
    {-16.11, 0.1682, -0.1137},
    BroekhoffDeBoerThickness,
    text::BroekhoffDeBoerRowsHeading,
    {{{text::CoefficientA, A, L"%10.3f"}, {text::FactorB, B, L"%10.3f"}, {text::ExponentC, C, L"%10.3f"}}},
    WriteBroekhoffDeBoer};

}  // namespace

CFormulaEquation::CFormulaEquation(double a, double b, double c, const SKind& kind)
    : Equation(a, b, c, kind.kind, kind.name), kind_(&kind) {}

void CFormulaEquation::SetDefaults() {
  const auto& [a, b, c] = kind_->defaults;
  SetCoefficients(a, b, c);
}

double CFormulaEquation::CalcThickness(double x) const {
  return kind_->thickness(GetCoefficient(A), GetCoefficient(B), GetCoefficient(C), x);
}

void CFormulaEquation::AddCoefficientRows(CReportOptionsTable& list) const {
  list.AddLabelIdRow(kind_->heading, L" ");
  for (const SKind::SRow& row : kind_->rows) {
    list.AddLabelIdRow(row.label, Format(row.format, DecimalPoint()) % GetCoefficient(row.coefficient));
  }
}

void CFormulaEquation::WriteFormula(std::wostream& out) const { kind_->write(out, *this); }

const CFormulaEquation::SKind& CFormulaEquation::KindOf(EquationEnum kind) {
  switch (kind) {
    case eHarkinsJura:
      return kHarkins;
    case eCarbonBlack:
      return kCarbon;
    case eBroekhoffDeBoer:
      return kBroekhoffDeBoer;
    case eKrukJaroniecSayari:
      return kKrukJaroniecSayari;
    default:
      return kHalsey;
  }
}

std::wostream& operator<<(std::wostream& out, const HalseyEquation& equation) { return WriteHalsey(out, equation); }
std::wostream& operator<<(std::wostream& out, const HarkinsEquation& equation) { return WriteHarkins(out, equation); }
std::wostream& operator<<(std::wostream& out, const KrukJaroniecSayariEquation& equation) {
  return WriteKrukJaroniecSayari(out, equation);
}
std::wostream& operator<<(std::wostream& out, const CCarbonEquation& equation) { return WriteCarbon(out, equation); }
std::wostream& operator<<(std::wostream& out, const BroekhoffDeBoerEquation& equation) {
  return WriteBroekhoffDeBoer(out, equation);
}
