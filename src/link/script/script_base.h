#pragma once

#include "link/script/script_record.h"

/// A command script under construction: a buffer of records with a fixed capacity. A record that does not fit is left
/// out and marks the script as overflowed, so check HasOverflowed() once before sending.
class CScrScriptBase {
 public:
  explicit CScrScriptBase(std::size_t capacity) : capacity_(capacity) {}
  virtual ~CScrScriptBase() = default;

  const Bytes& GetBytes() const { return bytes_; }
  bool HasOverflowed() const { return overflowed_; }
  void SetOverflow(bool overflowed) { overflowed_ = overflowed; }
  /// Set by whoever builds a script that records more than kMaxScriptStreams streams.
  bool HasTooManyTables() const { return tooManyTables_; }
  void SetTooManyTables(bool tooMany = true) { tooManyTables_ = tooMany; }

  void AddScriptStart();
  void AddStepNumber(std::uint16_t step);
  void AddControl7FF1(std::uint16_t argument);
  void AddControl7FF4();

  void AddRepeatStart(std::uint16_t count);
  /// Starts a loop that runs at most `maxRepeats` times, until the unit finds the condition of the given variant met.
  void AddDataBlock(std::uint16_t maxRepeats, std::uint16_t variant, ByteSpan condition);
  void AddRepeatStop();
  /// Starts a block that runs only when the condition of the given variant holds.
  void AddDataBlock1(std::uint16_t variant, ByteSpan condition);
  void AddDoIfStop();

  /// Announces how many streams of data the script records.
  void AddRecordDataHeader(std::uint16_t streamCount);
  /// Announces the width of one stream.
  void AddRecordDataItem(std::uint16_t stream, std::uint16_t valuesPerRecord);
  /// Records the listed variables again and again, until AddRecordStop.
  void AddTimedRecordList(std::uint16_t stream, std::uint32_t periodMs, std::span<const std::uint16_t> items);
  void AddRecordStop();
  /// Records the listed variables once.
  void AddRecordList(std::uint16_t stream, std::span<const std::uint16_t> items);

 protected:
  /// Appends a record whose type is a value of any enum. The payload is padded with zeros.
  template <class Type>
  void AddRecord(Type type, ByteSpan payload = {}) {
    Append({static_cast<std::uint32_t>(type), payload});
  }

 private:
  void Append(const SScriptRecord& record);
  void AddWithArguments(EScriptControl type, SScriptArguments arguments, ByteSpan data = {});

  Bytes bytes_;
  std::size_t capacity_;
  bool overflowed_ = false;
  bool tooManyTables_ = false;
};
