#pragma once

#include "foundation/storage/product_features.h"

class ByteReader;
class CCoordSubset;
class CDataContainer;

/// Ties a task or an option record to the subset in whose record it is stored.
class CLinkSubsetOptions {
 public:
  /// The owner may be null; otherwise it must outlive the record.
  explicit CLinkSubsetOptions(CCoordSubset* owner) : owner_(owner) {}

  CCoordSubset* GetOwner() const { return owner_; }
  /// Whether the product that created the owner's file has the feature. False without an owner.
  bool HasFeature(EFeature feature) const;

 private:
  CCoordSubset* owner_;
};

/// Reads a record that stands inside another. A version byte of 0 stands for no record: it gives the defaults and
/// false, and reading goes on. Any other failure fails the stream, because nothing tells where the record ends.
bool ReadNestedRecord(ByteReader& in, CDataContainer& record);
