#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/byte_stream.h"
#include "foundation/storage/access_mode.h"
#include "foundation/str.h"

/// What an addressee says to a request.
enum class EAnswer : std::int32_t {
  Refused = 0,  ///< The sender must not go on.
  Accepted = 1,
  NotConcerned = 2,
};

enum class ERequestKind : std::int32_t {
  Open = 0,            ///< May the key be opened in the access mode that is the request's value?
  Data = 1,            ///< A `CDataRequest` for the holder's unsaved data.
  OpenForRun = 2,      ///< May an analysis take the sample?
  Written = 3,         ///< Notice: the sample has been saved.
  GetStatus = 4,       ///< A `CodeRequest` that is answered with the sample's status.
  SetStatus = 5,       ///< A `CodeRequest` that carries a new status.
  StoredCopy = 8,      ///< The stored copy of a subset has changed, or is about to be written.
  IsComplete = 9,      ///< Is the collected data complete?
  Union = 12,          ///< A `UnionRequest`.
  StatusChanged = 14,  ///< Notice: a `CodeRequest` that carries the status now in force.
  OpenForEdit = 18,    ///< May an editor take the sample?
};

enum class EPayload : std::int32_t { None = 0, Stream = 1, Codes = 4, Union = 5 };

/// A question or notice that passes between the users of one file. The sender builds it on the stack and reads the
/// reply from it afterwards. Addressees reach a payload through `dynamic_cast`.
class CBaseRequest {
 public:
  explicit CBaseRequest(ERequestKind kind, std::int32_t value = 0) : CBaseRequest(kind, value, EPayload::None) {}
  CBaseRequest(ERequestKind kind, EAccessMode mode) : CBaseRequest(kind, static_cast<std::int32_t>(mode)) {}
  virtual ~CBaseRequest() = default;

  ERequestKind GetKind() const { return kind_; }
  std::int32_t GetValue() const { return value_; }
  /// The value of an `Open` request.
  EAccessMode GetAccessMode() const { return static_cast<EAccessMode>(value_); }
  EPayload GetPayloadForm() const { return payload_; }

 protected:
  CBaseRequest(ERequestKind kind, std::int32_t value, EPayload payload)
      : kind_(kind), value_(value), payload_(payload) {}

 private:
  ERequestKind kind_;
  std::int32_t value_;
  EPayload payload_;
};

/// Carries a record's bytes back to the sender.
class CDataRequest final : public CBaseRequest {
 public:
  explicit CDataRequest(ERequestKind kind = ERequestKind::Data, std::int32_t value = 1)
      : CBaseRequest(kind, value, EPayload::Stream) {}

  /// For the addressee. Every call starts over, so the last one to write wins.
  ByteWriter& GetStream();
  /// For the sender: reads from the start what was written. Must not outlive the request.
  ByteReader GetReader() const;

 private:
  ByteWriter stream_;
};

/// Carries a code and up to `capacity` values, in either direction.
class CodeRequest final : public CBaseRequest {
 public:
  CodeRequest(std::uint16_t capacity, ERequestKind kind)
      : CBaseRequest(kind, 1, EPayload::Codes), capacity_(capacity) {}

  /// Values beyond the capacity are dropped.
  void SetCodes(std::int32_t code, std::span<const std::int32_t> values = {});
  std::int32_t GetCode() const { return code_; }
  std::uint16_t GetCount() const { return static_cast<std::uint16_t>(values_.size()); }
  std::span<const std::int32_t> GetValues() const { return values_; }

 private:
  std::uint16_t capacity_;
  std::int32_t code_ = 0;
  std::vector<std::int32_t> values_;
};

/// Carries either a text, or a code with numbers. The form that it does not carry reads as empty.
class UnionRequest final : public CBaseRequest {
 public:
  struct Numbers {
    std::uint16_t code = 0;
    std::vector<double> values;
  };

  explicit UnionRequest(const CStr& text);
  UnionRequest(std::uint16_t code, std::span<const double> values);
  UnionRequest(std::uint16_t code, std::span<const float> values);

  const CStr& GetText() const { return text_; }
  const Numbers& GetNumbers() const { return numbers_; }

 private:
  CStr text_;
  Numbers numbers_;
};
