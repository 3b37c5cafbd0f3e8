#pragma once

#include <optional>

#include "link/records/wire.h"

// A predictor coder: each byte is guessed from a hash of the bytes before it. A flag byte in front of every eight
// bytes marks those that were guessed right, and they are left out.

/// No pass may expand to more than this: the largest payload and its flag bytes.
inline constexpr std::size_t kMaxExpandedSize = 1158;
inline constexpr std::uint8_t kMaxCompressionPasses = 15;

/// One pass of the coder.
Bytes PredictorCompress(ByteSpan data);
/// Undoes one pass. Nothing when `coded` is empty or would expand beyond kMaxExpandedSize.
std::optional<Bytes> PredictorExpand(ByteSpan coded);

/// Codes `data` again and again for as long as it shrinks. The result is the number of passes, then the coded bytes.
Bytes CompressPasses(ByteSpan data);
/// Undoes CompressPasses. Nothing when `payload` is malformed.
std::optional<Bytes> ExpandPasses(ByteSpan payload);
