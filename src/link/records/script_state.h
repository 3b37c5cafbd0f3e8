#pragma once

#include "link/records/wire.h"

/// Finished and Cancelled last until the program stops the script.
enum class EScriptState : std::int8_t { Idle = 0, Running = 1, Finished = 3, Cancelled = 4 };

/// A script records its data in at most this many streams.
inline constexpr std::uint16_t kMaxScriptStreams = 128;

struct SScriptProgress {
  std::uint16_t currentStep = 0;
  std::uint16_t highestStep = 0;
  WIRE_LAYOUT(4, currentStep, highestStep)
  bool operator==(const SScriptProgress&) const = default;
};

/// The script waits until the program lets it continue.
struct SWaitPrompt {
  std::uint16_t serial = 0;  ///< Tells a new prompt from an equal one before it.
  bool shown = false;
  std::uint8_t kind = 0;
  std::uint16_t number = 0;  ///< Counts the wait prompts of the whole script.
  WIRE_LAYOUT(6, serial, wire::ByteFlag(shown), kind, number)
  bool operator==(const SWaitPrompt&) const = default;
};

/// The script waits for a value from the operator.
struct SDataPrompt {
  std::uint16_t serial = 0;
  bool shown = false;
  std::uint16_t number = 0;  ///< Counts the data prompts of the current step.
  WIRE_LAYOUT(6, serial, wire::ByteFlag(shown), wire::Reserved<1>{}, number)
  bool operator==(const SDataPrompt&) const = default;
};

/// The numbers of the log records that the unit holds. They wrap.
struct SLogRange {
  std::uint16_t first = 0;
  std::uint16_t end = 0;
  WIRE_LAYOUT(4, first, end)
  bool operator==(const SLogRange&) const = default;
};

/// The head of a state message. `streamCount` SStreamState records follow it.
struct SScriptState {
  std::uint32_t stateWord = 0;
  EScriptState state = EScriptState::Idle;
  bool suspended = false;
  SScriptProgress progress;
  SWaitPrompt waitPrompt;
  SDataPrompt dataPrompt;
  SLogRange log;
  std::uint16_t streamCount = 0;
  WIRE_LAYOUT(28, stateWord, state, wire::ByteFlag(suspended), progress, waitPrompt, dataPrompt, log, streamCount)
};

/// The record blocks that the unit holds for one stream.
struct SStreamState {
  std::uint16_t firstBlock = 0;
  std::uint16_t currentBlock = 0;
  std::uint16_t recordCount = 0;  ///< In the current block.
  WIRE_LAYOUT(8, firstBlock, currentBlock, recordCount, wire::Reserved<2>{})
  bool operator==(const SStreamState&) const = default;
};

struct SRecordBlockRequest {
  std::uint16_t stream = 0;
  std::uint16_t sequence = 0;
  WIRE_LAYOUT(4, stream, sequence)
};
