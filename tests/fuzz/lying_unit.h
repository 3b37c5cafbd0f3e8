#pragma once

#include <array>
#include <span>
#include <vector>

#include "link/layers/comm_data_link.h"
#include "link/layers/crc16.h"
#include "link/records/wire.h"
#include "support/driver.h"
#include "support/environment.h"
#include "support/loopback_analyzer.h"

namespace test {

/// A reply that a lie can change: the channel and the message.
struct LiableReply {
  EChannel channel;
  MessageId id;
  bool operator==(const LiableReply&) const = default;
};

/// One lie of a unit; its 16 bytes are laid out so that any will do.
struct Lie {
  /// These two add to what the unit says. All other kinds overwrite four bytes of a reply, from that poll on.
  enum : uint8_t { kUnaskedScriptMessage = 0xFE, kRawBytes = 0xFF };
  /// A lie names the poll from which it holds, out of so many.
  static constexpr int kPolls = 40;
  static constexpr int kPollMs = 500;

  uint8_t kind = 0;  ///< Also chooses the reply.
  uint8_t poll = 0;
  uint16_t offset = 0;  ///< Or the message's id and, in the upper byte, how many zeros follow the values.
  std::array<uint32_t, 3> values{};
  WIRE_LAYOUT(16, kind, poll, offset, values)

  int FirstPoll() const { return poll % kPolls; }
};

/// A simulated unit (`Simulator`: the analyzer's or a degas unit's) behind a real socket, that tells lies from a list:
/// false words in its replies to the program, and junk or messages that nobody asked for.
template <class Simulator>
class LyingUnit final : public LoopbackPeer {
 public:
  /// It reports `serial` and runs the application of `firmware`. `replies` are those that a lie can change.
  LyingUnit(std::string_view serial, ByteSpan firmware, std::span<const LiableReply> replies) : replies_(replies) {
    SLongStatus& status = unit_.Startup().Status();
    status.inventory.backplane.serial = wire::Text<4>(serial);
    status.status.runsApplication = true;
    status.status.imageCrc = Crc16Update(0, firmware);
  }

  Simulator& Unit() { return unit_; }

  /// Takes the lies of `input`, from now on.
  void StartLying(ByteSpan input) {
    poll_ = 0;
    lies_.clear();
    for (Lie lie; wire::Take(input, lie);) lies_.push_back(lie);
  }

  /// Lets one poll's time pass, and both ends say what they have to say.
  void Poll() {
    for (const Lie& lie : lies_) {
      if (lie.FirstPoll() != poll_) continue;
      Bytes bytes = wire::Encode(lie.values);
      if (lie.kind == Lie::kRawBytes) SendRaw(bytes);
      bytes.resize(bytes.size() + (lie.offset >> 8));
      if (lie.kind == Lie::kUnaskedScriptMessage) unit_.Scripts().Queue(static_cast<MessageId>(lie.offset), bytes);
    }
    Clock().Advance(Lie::kPollMs);
    // A lie can keep the two talking for ever.
    constexpr int kMostRounds = 300;
    constexpr int kQuietRounds = 3;
    quietRounds_ = 0;
    for (int round = 0; round < kMostRounds && ++quietRounds_ <= kQuietRounds; ++round) Driver::Settle();
    ++poll_;
  }
  /// Polls as many times as lies can name.
  void PollAll() {
    for (int poll = 0; poll < Lie::kPolls; ++poll) Poll();
  }

  void Send(ByteSpan prefix, ByteSpan header, ByteSpan data) override {
    quietRounds_ = 0;
    Bytes told(data.begin(), data.end());
    if (uint16_t word = 0; !header.empty() && wire::Decode(prefix.last(sizeof word), word))
      Falsify({static_cast<EChannel>(SControlWord::Unpack(word).channel), header.front()}, told);
    LoopbackPeer::Send(prefix, header, told);
  }

 private:
  void OnFrame(ByteSpan frame) override {
    quietRounds_ = 0;
    AcquireRxSlot()->assign(frame.begin(), frame.end());
    CommitRx();
  }

  void Falsify(LiableReply reply, Bytes& data) const {
    const size_t words = data.size() / sizeof(uint32_t);
    for (const Lie& lie : lies_) {
      if (lie.kind < Lie::kUnaskedScriptMessage && replies_[lie.kind % replies_.size()] == reply &&
          lie.FirstPoll() <= poll_ && words > 0) {
        wire::Store(lie.values.front(), &data[lie.offset % words * sizeof(uint32_t)]);
      }
    }
  }

  std::span<const LiableReply> replies_;
  std::vector<Lie> lies_;
  int poll_ = 0;
  int quietRounds_ = 0;
  CCommDataLink link_{*this};
  Simulator unit_{link_};
};

}  // namespace test
