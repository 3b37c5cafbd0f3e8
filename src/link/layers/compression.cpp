#include "link/layers/compression.h"

namespace {

constexpr std::size_t kGroupSize = 8;

class Predictor {
 public:
  std::uint8_t Guess() const { return guesses_[hash_]; }

  void Learn(std::uint8_t byte) {
    guesses_[hash_] = byte;
    hash_ = static_cast<std::uint8_t>((hash_ << 2) ^ byte);
  }

 private:
  std::array<std::uint8_t, 256> guesses_{};
  std::uint8_t hash_ = 0;
};

}  // namespace

Bytes PredictorCompress(ByteSpan data) {
  Bytes coded;
  Predictor predictor;
  std::size_t flags = 0;
  for (std::size_t i = 0; i < data.size(); ++i) {
    if (i % kGroupSize == 0) {
      flags = coded.size();
      coded.push_back(0);
    }
    if (predictor.Guess() == data[i]) {
      coded[flags] |= static_cast<std::uint8_t>(1U << (i % kGroupSize));
    } else {
      coded.push_back(data[i]);
    }
    predictor.Learn(data[i]);
  }
  return coded;
}

std::optional<Bytes> PredictorExpand(ByteSpan coded) {
  if (coded.empty()) return std::nullopt;
  Bytes data;
  Predictor predictor;
  for (std::uint8_t flags = 0; wire::Take(coded, flags);) {
    for (std::size_t bit = 0; bit < kGroupSize; ++bit) {
      std::uint8_t byte = predictor.Guess();
      const bool guessed = (flags >> bit & 1) != 0;
      if (!guessed && !wire::Take(coded, byte)) return data;
      if (data.size() == kMaxExpandedSize) return std::nullopt;
      data.push_back(byte);
      predictor.Learn(byte);
    }
  }
  return data;
}

Bytes CompressPasses(ByteSpan data) {
  Bytes best(data.begin(), data.end());
  std::uint8_t passes = 0;
  for (; passes < kMaxCompressionPasses; ++passes) {
    Bytes coded = PredictorCompress(best);
    if (coded.size() >= best.size()) break;
    best = std::move(coded);
  }
  best.insert(best.begin(), passes);
  return best;
}

std::optional<Bytes> ExpandPasses(ByteSpan payload) {
  std::uint8_t passes = 0;
  if (!wire::Take(payload, passes) || passes > kMaxCompressionPasses) return std::nullopt;
  std::optional<Bytes> data(std::in_place, payload.begin(), payload.end());
  for (; passes > 0 && data; --passes) data = PredictorExpand(*data);
  return data;
}
