#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "foundation/records/double_array.h"
#include "numerics/short_array.h"

/// A sum of terms with explicit whole exponents, which need be neither sorted nor distinct.
class CPolynomial {
 public:
  CPolynomial() = default;
  /// The straight line a + b x.
  CPolynomial(double a, double b) : terms_{{0, a}, {1, b}} {}
  /// Takes the exponents 0, 1, 2, ...
  explicit CPolynomial(const CDoubleArray& coefficients);
  /// Pairs the two arrays, as far as the shorter one reaches.
  CPolynomial(const CShortArray& exponents, const CDoubleArray& coefficients);

  double Evaluate(double x) const;
  double Derivative(double x) const;

  int GetTermCount() const { return static_cast<int>(terms_.size()); }
  /// The largest exponent; 0 without terms.
  std::uint16_t GetDegree() const;
  bool HasExponent(std::uint16_t exponent) const;
  /// The coefficient of the first term with this exponent; 0 when there is none.
  double GetCoefficient(std::uint16_t exponent) const;

  /// The stored form. A bad one fails the reader and leaves the polynomial as it was.
  bool Read(ByteReader& in);
  bool Write(ByteWriter& out) const;
  std::uint32_t GetStreamSize() const;

  /// The record of fixed size, which has room for ten terms: further ones are not written, and a record that claims
  /// more is passed over.
  void ReadFixedRecord(ByteReader& in);
  void WriteFixedRecord(ByteWriter& out) const;

  /// The text form: the number of terms, then each exponent and coefficient.
  friend std::istream& operator>>(std::istream& in, CPolynomial& polynomial);
  friend std::ostream& operator<<(std::ostream& out, const CPolynomial& polynomial);

  bool operator==(const CPolynomial&) const = default;

 protected:
  static constexpr std::uint8_t kVersion = 1;
  /// Reads what follows the version byte.
  bool ReadTerms(ByteReader& in);

 private:
  struct Term {
    std::uint16_t exponent = 0;
    double coefficient = 0;
    bool operator==(const Term&) const = default;
  };
  std::vector<Term> terms_;
};

/// A polynomial that may go on as a straight line below a lower and above an upper limit.
class CBoundedPolynomial : public CPolynomial {
 public:
  enum class EContinuation : std::uint16_t { NoLimit = 0, Constant = 1, Tangent = 2 };

  CBoundedPolynomial() = default;
  /// The polynomial without limits.
  CBoundedPolynomial(const CPolynomial& polynomial) : CPolynomial(polynomial) {}

  void SetLowerLimit(EContinuation mode, double limit);
  void SetUpperLimit(EContinuation mode, double limit);

  double Evaluate(double x) const;
  double Derivative(double x) const;

  /// Also accepts the stored form of a plain polynomial.
  bool Read(ByteReader& in);
  bool Write(ByteWriter& out) const;
  std::uint32_t GetStreamSize() const;

  void ReadFixedRecord(ByteReader& in);
  void WriteFixedRecord(ByteWriter& out) const;

  friend std::istream& operator>>(std::istream& in, CBoundedPolynomial& polynomial);
  friend std::ostream& operator<<(std::ostream& out, const CBoundedPolynomial& polynomial);

  bool operator==(const CBoundedPolynomial&) const = default;

 private:
  struct Side {
    EContinuation mode = EContinuation::NoLimit;
    double limit = 0;
    double slope = 0;
    double intercept = 0;

    bool IsLimited() const { return mode != EContinuation::NoLimit; }
    bool operator==(const Side&) const = default;
  };

  void UpdateLimitLines();
  /// The side whose line holds at x, or null.
  const Side* SideAt(double x) const;

  Side lower_;
  Side upper_;
};
