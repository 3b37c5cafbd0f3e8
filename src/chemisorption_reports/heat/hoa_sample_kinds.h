#pragma once

#include <memory>
#include <optional>

#include "foundation/records/point.h"
#include "foundation/str.h"

class CFileManager;
class CFileSpec;

/// The isotherm that a sample gives the heat-of-adsorption report.
struct SHOAIsotherm {
  CStr name;
  CStr gas;
  /// In mmHg and cm3/g STP.
  PointTable points;
  /// Whether the sample has no mass above 0, so that its quantities are the whole sample's, not per gram.
  bool wholeSample = false;
};

/// A kind of sample other than this product's own whose isotherms the heat-of-adsorption report takes. The folder that
/// knows the kind registers it.
class CHOASampleKind {
 public:
  virtual ~CHOASampleKind() = default;

  /// Whether the file is one of this kind's samples.
  virtual bool IsSampleFile(CFileManager& manager, const CFileSpec& file) const = 0;
  /// In K; nothing for a sample without an isotherm.
  virtual std::optional<double> GetBathTemperature(CFileManager& manager, const CFileSpec& file) const = 0;
  /// Nothing for a sample without an isotherm.
  virtual std::optional<SHOAIsotherm> ReadIsotherm(CFileManager& manager, const CFileSpec& file) const = 0;
};

void RegisterHOASampleKind(std::unique_ptr<CHOASampleKind> kind);
/// Null when the file is of none of the registered kinds.
const CHOASampleKind* FindHOASampleKind(CFileManager& manager, const CFileSpec& file);
