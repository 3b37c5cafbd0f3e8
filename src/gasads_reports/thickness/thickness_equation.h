#pragma once

#include <array>
#include <iosfwd>

#include "foundation/records/data_container.h"
#include "platform/texts.h"

class CReportOptionsTable;

/// A thickness curve: the statistical thickness t of the adsorbed film, in ångström, at a relative pressure. The
/// t-plot, BJH, Dollimore-Heal and MP reports own one of each kind and keep which one is in use; an equation does not
/// know its kind beyond its class. Five kinds are formulas of three coefficients A, B and C; the sixth is a table.
class Equation : public CDataContainer {
 public:
  enum EquationEnum {
    eHalsey = 0,
    eHarkinsJura = 1,
    eCarbonBlack = 2,
    eBroekhoffDeBoer = 3,
    eUserDefined = 4,
    eKrukJaroniecSayari = 5,
  };

  /// The name comes from the text `name`; a stored record of version 2 or later replaces it.
  Equation(double a, double b, double c, EquationEnum kind, TextId name);

  /// All three coefficients 0.
  void SetDefaults() override;
  uint8_t GetVersion() const override { return 4; }
  /// Version 1 holds the coefficients only; then the name and the reserved word stay as they were.
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  /// The thickness at relative pressure `x`, in ångström. A value that cannot be computed is -1 or 0, as each kind
  /// says.
  virtual double CalcThickness(double x) const = 0;
  virtual const CStr& GetName() const { return name_; }
  /// A heading row, then the coefficients, each by its label.
  virtual void AddCoefficientRows(CReportOptionsTable& list) const = 0;
  /// The formula as a report shows it, with the label of the user's relative-pressure unit and the user's decimal
  /// point.
  CStr GetFormula() const;

  /// 0 is A, 1 is B and 2 is C; any other index is taken modulo 3.
  double GetCoefficient(int index) const { return coefficients_[Index(index)]; }
  /// For fields to bind to, and for imports to write through.
  double& Coefficient(int index) { return coefficients_[Index(index)]; }

 protected:
  /// Writes the formula and a terminating zero character.
  virtual void WriteFormula(std::wostream& out) const = 0;
  void SetCoefficients(double a, double b, double c) { coefficients_ = {a, b, c}; }

 private:
  static size_t Index(int index) { return static_cast<size_t>(((index % 3) + 3) % 3); }

  std::array<double, 3> coefficients_;
  /// Kept and copied, never used.
  uint16_t reserved_ = 0;
  CStr name_;
};

/// A thickness curve that is a formula of its three coefficients. Its kind gives its name, its defaults, its
/// thickness, its rows in a listing and how its formula is written.
class CFormulaEquation : public Equation {
 public:
  /// What tells one kind of formula from the others.
  struct SKind;

  /// The kind's coefficients.
  void SetDefaults() override;
  double CalcThickness(double x) const override;
  void AddCoefficientRows(CReportOptionsTable& list) const override;

 protected:
  CFormulaEquation(double a, double b, double c, const SKind& kind);
  /// The kind of a formula (Halsey's for a kind that is no formula).
  static const SKind& KindOf(EquationEnum kind);

 private:
  void WriteFormula(std::wostream& out) const override;

  const SKind* kind_;
};

/// One kind of formula as a class of its own, made with its coefficients (0 unless given).
template <Equation::EquationEnum Kind>
class TFormulaEquation final : public CFormulaEquation {
 public:
  explicit TFormulaEquation(double a = 0, double b = 0, double c = 0) : CFormulaEquation(a, b, c, KindOf(Kind)) {}
};

/// t = B (A / ln x)^C; 0 below x = 1e-10.
using HalseyEquation = TFormulaEquation<Equation::eHalsey>;
/// t = (A / (B - log10 x))^C; 0 below x = 1e-10.
using HarkinsEquation = TFormulaEquation<Equation::eHarkinsJura>;
/// The Harkins-Jura form with the coefficients of Kruk, Jaroniec and Sayari.
using KrukJaroniecSayariEquation = TFormulaEquation<Equation::eKrukJaroniecSayari>;
/// The carbon-black statistical thickness: t = A x² + B x + C.
using CCarbonEquation = TFormulaEquation<Equation::eCarbonBlack>;
/// The root of log10 x = A / t² + B e^(C t); -1 when there is none that is positive.
using BroekhoffDeBoerEquation = TFormulaEquation<Equation::eBroekhoffDeBoer>;

/// The formula of each kind on a text stream, with the user's decimal point as the stream has it, ended by a zero
/// character.
std::wostream& operator<<(std::wostream& out, const HalseyEquation& equation);
std::wostream& operator<<(std::wostream& out, const HarkinsEquation& equation);
std::wostream& operator<<(std::wostream& out, const KrukJaroniecSayariEquation& equation);
std::wostream& operator<<(std::wostream& out, const CCarbonEquation& equation);
std::wostream& operator<<(std::wostream& out, const BroekhoffDeBoerEquation& equation);
