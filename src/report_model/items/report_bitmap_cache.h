#pragma once

#include <memory>

#include "platform/bytes.h"

class CStr;

/// Keeps the bytes of each picture file once, for as long as any item uses them: every page has the same logo.
class CReportBitmapCache {
 public:
  /// The file's bytes, read on first use and released with their last holder. Null when it cannot be read.
  static std::shared_ptr<const Bytes> Load(const CStr& path);
};
