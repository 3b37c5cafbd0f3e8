#include "numerics/polynomial.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "foundation/byte_stream.h"
#include "numerics/elementary.h"

namespace {

constexpr std::uint8_t kBoundedVersion = 2;
constexpr int kFixedRecordTerms = 10;

}  // namespace

CPolynomial::CPolynomial(const CDoubleArray& coefficients) {
  for (const double coefficient : coefficients)
    terms_.push_back({static_cast<std::uint16_t>(terms_.size()), coefficient});
}

CPolynomial::CPolynomial(const CShortArray& exponents, const CDoubleArray& coefficients) {
  for (int i = 0; i < exponents.GetCount() && i < coefficients.GetCount(); ++i) {
    terms_.push_back({exponents[i], coefficients[i]});
  }
}

double CPolynomial::Evaluate(double x) const {
  double sum = 0;
  for (const auto& [exponent, coefficient] : terms_) sum += coefficient * IntegerPower(x, exponent);
  return sum;
}

double CPolynomial::Derivative(double x) const {
  double sum = 0;
  for (const auto& [exponent, coefficient] : terms_) {
    if (exponent > 0) sum += exponent * coefficient * IntegerPower(x, exponent - 1u);
  }
  return sum;
}

std::uint16_t CPolynomial::GetDegree() const {
  return terms_.empty() ? 0 : std::ranges::max(terms_, {}, &Term::exponent).exponent;
}

bool CPolynomial::HasExponent(std::uint16_t exponent) const {
  return std::ranges::find(terms_, exponent, &Term::exponent) != terms_.end();
}

double CPolynomial::GetCoefficient(std::uint16_t exponent) const {
  const auto term = std::ranges::find(terms_, exponent, &Term::exponent);
  return term == terms_.end() ? 0 : term->coefficient;
}

bool CPolynomial::Read(ByteReader& in) {
  if (in.U8() != kVersion) in.Fail();
  return in.Good() && ReadTerms(in);
}

bool CPolynomial::ReadTerms(ByteReader& in) {
  CShortArray exponents;
  CDoubleArray coefficients;
  in.Read(exponents, coefficients);
  if (exponents.GetCount() != coefficients.GetCount()) in.Fail();
  if (in.Good()) *this = CPolynomial(exponents, coefficients);
  return in.Good();
}

bool CPolynomial::Write(ByteWriter& out) const {
  CShortArray exponents;
  CDoubleArray coefficients;
  for (const auto& [exponent, coefficient] : terms_) {
    exponents.Add(exponent);
    coefficients.Add(coefficient);
  }
  return out.Write(kVersion, exponents, coefficients);
}

std::uint32_t CPolynomial::GetStreamSize() const {
  return sizeof kVersion + 2 * sizeof(std::uint32_t) + terms_.size() * (sizeof(std::uint16_t) + sizeof(double));
}

void CPolynomial::ReadFixedRecord(ByteReader& in) {
  std::vector<Term> slots(kFixedRecordTerms);
  for (Term& term : slots) term.coefficient = in.F64();
  for (Term& term : slots) term.exponent = in.U16();
  const int count = in.U16();
  if (in.Good() && count <= kFixedRecordTerms) terms_.assign(slots.begin(), slots.begin() + count);
}

void CPolynomial::WriteFixedRecord(ByteWriter& out) const {
  std::vector<Term> slots = terms_;
  slots.resize(kFixedRecordTerms);
  for (const Term& term : slots) out.F64(term.coefficient);
  for (const Term& term : slots) out.U16(term.exponent);
  out.U16(static_cast<std::uint16_t>(std::min(GetTermCount(), kFixedRecordTerms)));
}

std::istream& operator>>(std::istream& in, CPolynomial& polynomial) {
  int count = 0;
  in >> count;
  std::vector<CPolynomial::Term> terms;
  for (CPolynomial::Term term; std::ssize(terms) < count && in >> term.exponent >> term.coefficient;)
    terms.push_back(term);
  if (in) polynomial.terms_ = std::move(terms);
  return in;
}

std::ostream& operator<<(std::ostream& out, const CPolynomial& polynomial) {
  out << polynomial.terms_.size();
  for (const auto& [exponent, coefficient] : polynomial.terms_) out << ' ' << exponent << ' ' << coefficient;
  return out;
}

void CBoundedPolynomial::SetLowerLimit(EContinuation mode, double limit) {
  lower_ = {mode, limit};
  UpdateLimitLines();
}

void CBoundedPolynomial::SetUpperLimit(EContinuation mode, double limit) {
  upper_ = {mode, limit};
  UpdateLimitLines();
}

double CBoundedPolynomial::Evaluate(double x) const {
  const Side* side = SideAt(x);
  return side ? side->slope * x + side->intercept : CPolynomial::Evaluate(x);
}

double CBoundedPolynomial::Derivative(double x) const {
  const Side* side = SideAt(x);
  return side ? side->slope : CPolynomial::Derivative(x);
}

bool CBoundedPolynomial::Read(ByteReader& in) {
  CBoundedPolynomial read;
  const std::uint8_t version = in.U8();
  if (version == kVersion) {
    read.ReadTerms(in);
  } else if (version == kBoundedVersion) {
    in.Read(static_cast<CPolynomial&>(read), read.lower_.mode, read.lower_.limit, read.upper_.mode, read.upper_.limit);
  } else {
    in.Fail();
  }
  if (!in.Good()) return false;
  *this = std::move(read);
  UpdateLimitLines();
  return true;
}

bool CBoundedPolynomial::Write(ByteWriter& out) const {
  return out.Write(kBoundedVersion, static_cast<const CPolynomial&>(*this), lower_.mode, lower_.limit, upper_.mode,
                   upper_.limit);
}

std::uint32_t CBoundedPolynomial::GetStreamSize() const {
  return sizeof kBoundedVersion + CPolynomial::GetStreamSize() + 2 * (sizeof(EContinuation) + sizeof(double));
}

void CBoundedPolynomial::ReadFixedRecord(ByteReader& in) {
  CPolynomial::ReadFixedRecord(in);
  in.U16();  // Aligns the limits.
  for (Side* side : {&lower_, &upper_}) side->limit = in.F64();
  for (Side* side : {&lower_, &upper_}) side->mode = EContinuation{in.U8()};
  UpdateLimitLines();
}

void CBoundedPolynomial::WriteFixedRecord(ByteWriter& out) const {
  CPolynomial::WriteFixedRecord(out);
  out.U16(0);  // Aligns the limits.
  for (const Side& side : {lower_, upper_}) out.F64(side.limit);
  for (const Side& side : {lower_, upper_}) out.U8(static_cast<std::uint8_t>(side.mode));
}

std::istream& operator>>(std::istream& in, CBoundedPolynomial& polynomial) {
  in >> static_cast<CPolynomial&>(polynomial);
  for (CBoundedPolynomial::Side* side : {&polynomial.lower_, &polynomial.upper_}) {
    if (std::uint16_t mode = 0; in >> mode) side->mode = CBoundedPolynomial::EContinuation{mode};
    if (side->IsLimited()) in >> side->limit;
  }
  polynomial.UpdateLimitLines();
  return in;
}

std::ostream& operator<<(std::ostream& out, const CBoundedPolynomial& polynomial) {
  out << static_cast<const CPolynomial&>(polynomial);
  for (const CBoundedPolynomial::Side& side : {polynomial.lower_, polynomial.upper_}) {
    out << ' ' << static_cast<std::uint16_t>(side.mode);
    if (side.IsLimited()) out << ' ' << side.limit;
  }
  return out;
}

void CBoundedPolynomial::UpdateLimitLines() {
  for (Side* side : {&lower_, &upper_}) {
    if (!side->IsLimited()) continue;
    side->slope = side->mode == EContinuation::Tangent ? CPolynomial::Derivative(side->limit) : 0;
    side->intercept = CPolynomial::Evaluate(side->limit) - side->slope * side->limit;
  }
}

const CBoundedPolynomial::Side* CBoundedPolynomial::SideAt(double x) const {
  if (lower_.IsLimited() && x <= lower_.limit) return &lower_;
  if (upper_.IsLimited() && x >= upper_.limit) return &upper_;
  return nullptr;
}
