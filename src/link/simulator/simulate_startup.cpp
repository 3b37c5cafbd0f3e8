#include "link/simulator/simulate_startup.h"

#include "link/channels/dispatch.h"
#include "link/layers/crc16.h"

namespace message = startup_message;

namespace {

constexpr std::uint32_t kUploadBlockSize = 0x7C00;
constexpr std::string_view kBootVersion = "Demo Boot Block";
constexpr std::string_view kApplicationVersion = "Demo Application";

}  // namespace

CSimulateStartupArm::CSimulateStartupArm(CCommDataLink& link, EVariant variant)
    : CCommTransport(link, EChannel::Startup, kUploadBlockSize), variant_(variant) {
  status_.status = {.readinessWord = static_cast<std::uint32_t>(EUnitReadiness::Ready),
                    .bootVersion = VersionText(kBootVersion),
                    .applicationVersion = VersionText(kApplicationVersion)};
  status_.inventory.backplane = {.date = wire::Text<6>("mmddyy"), .partNumber = wire::Text<15>("000/00000/00")};
}

void CSimulateStartupArm::OnMessage(MessageId id, ByteSpan data) {
  switch (id) {
    case message::ReqBootBlock:
    case message::ReqApplication:
      status_.status.runsApplication = id == message::ReqApplication;
      Queue(status_.status.runsApplication ? message::EnteringApplication : message::EnteringBootBlock);
      return;
    case message::ReqStatus:
      if (variant_ == EVariant::LongStatus) {
        Queue(message::LongStatus, wire::Encode(status_));
      } else {
        Queue(message::ShortStatus, wire::Encode(status_.status));
      }
      return;
    case message::StartUpload:
      return Dispatch(this, &CSimulateStartupArm::OnStartUpload, data);
    case message::UploadBlock:
      return OnUploadBlock(data);
    case message::ReqFaults:
      Queue(message::FaultWord, wire::Encode(std::uint32_t{0}));
      return;
  }
}

void CSimulateStartupArm::OnStartUpload(const SUploadHeader& header) {
  upload_ = header;
  status_.status.imageCrc = 0;
  RequestBlockAt(0);
}

void CSimulateStartupArm::OnUploadBlock(ByteSpan block) {
  status_.status.imageCrc = Crc16Update(static_cast<std::uint16_t>(status_.status.imageCrc), block);
  const std::uint32_t next = block_.offset + block_.length;
  if (next < upload_.fileSize) return RequestBlockAt(next);
  status_.status.applicationVersion = VersionText(kApplicationVersion);
  Queue(message::UploadDone, wire::Encode(EUploadResult::Success));
}

void CSimulateStartupArm::RequestBlockAt(std::uint32_t offset) {
  block_ = {offset, std::min(kUploadBlockSize, upload_.fileSize - offset)};
  Queue(message::ReqUploadBlock, wire::Encode(block_));
}

CSimulateStartup::CSimulateStartup(CCommDataLink& link) : CCommTransport(link, EChannel::Startup, kPieceSize) {
  status_ = {.readiness = EUnitReadiness::Ready,
             .bootVersion = VersionText(kBootVersion),
             .applicationVersion = VersionText(kApplicationVersion),
             .network = {{192, 168, 77, 101}, {255, 255, 255, 0}}};
  status_.inventory.backplane.version = 1;
  std::uint32_t baseAddress = 0xA5A5A5C1;
  for (SBoardRecord& board : status_.inventory.boards) {
    board = {.version = 1, .baseAddress = baseAddress++, .blockSize = 8};
  }
}

void CSimulateStartup::OnMessage(MessageId id, ByteSpan data) {
  switch (id) {
    case message::ReqBootBlock:
    case message::ReqApplication:
      status_.runsApplication = id == message::ReqApplication;
      Queue(status_.runsApplication ? message::EnteringApplication : message::EnteringBootBlock);
      return;
    case message::ReqStatus:
      Queue(message::StatusBlock, wire::Encode(status_));
      return;
    case message::StartUpload:
      Queue(message::ReqUploadBlock, wire::Encode(SUploadBlockRequest{kImageVersionPointerOffset, sizeof(uint32_t)}));
      return;
    case message::UploadBlock:
      return OnUploadBlock(data);
    case message::ReqFaults:
      Queue(message::FaultRecord, wire::Encode(SFaultRecord{}));
      return;
  }
}

void CSimulateStartup::OnUploadBlock(ByteSpan block) {
  if (std::uint32_t pointer = 0; wire::Decode(block, pointer)) {
    Queue(message::ReqUploadBlock,
          wire::Encode(SUploadBlockRequest{pointer - kImageBaseAddress, VersionText::kWireSize}));
  } else {
    Queue(message::UploadDone, wire::Encode(EUploadResult::Success));
  }
}
