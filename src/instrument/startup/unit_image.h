#pragma once

#include <memory>
#include <optional>

#include "foundation/file_spec.h"
#include "platform/file_system.h"

class CInstConfigBase;

/// The firmware that a unit is to run.
class UnitImage {
 public:
  /// Reads a real unit's image file; nothing when that is unreadable or empty. A demo unit gets a built-in image, so
  /// that no stand-in ever lies where it could be flashed onto an instrument.
  static std::optional<UnitImage> Load(const CInstConfigBase& unit);

  explicit UnitImage(Bytes content) : content_(std::move(content)) {}

  std::uint16_t GetCrc() const;
  /// Empty when the image does not point to one.
  std::string GetVersionText() const;
  /// The very bytes that were checked, for the upload.
  std::unique_ptr<File> Open() const;

 private:
  Bytes content_;
};
