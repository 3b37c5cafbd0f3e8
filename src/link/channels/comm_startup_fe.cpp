#include "link/channels/comm_startup_fe.h"

#include "link/channels/dispatch.h"
#include "link/layers/comm_data_link.h"

namespace message = startup_message;

namespace {

// A unit may ask for its usual block size even at the end of a small file.
constexpr std::uint32_t kLargestPaddedBlock = 64 * 1024;

}  // namespace

std::optional<Ipv4Bytes> ParseDottedAddress(std::wstring_view text) {
  Ipv4Bytes address{};
  for (std::uint8_t& number : address) {
    for (; !text.empty() && text.front() >= L'0' && text.front() <= L'9'; text.remove_prefix(1)) {
      number = static_cast<std::uint8_t>(number * 10 + (text.front() - L'0'));
    }
    if (&number == &address.back()) break;
    if (!text.starts_with(L'.')) return std::nullopt;
    text.remove_prefix(1);
  }
  return address;
}

CCommStartupFE::CCommStartupFE(CCommDataLink& link) : CCommTransport(link, EChannel::Startup, SStatusBlock::kWireSize) {
  CCommMonitor::Register(link);
}

void CCommStartupFE::Restart() {
  awaited_ = EAwaited::Link;
  if (CCommDataLink* link = GetLink()) link->Restart();
}

void CCommStartupFE::ReqBootBlock() {
  awaited_ = EAwaited::BootBlock;
  Queue(message::ReqBootBlock);
}

void CCommStartupFE::ReqApplication() {
  awaited_ = EAwaited::Application;
  Queue(message::ReqApplication);
}

void CCommStartupFE::ReqStatus() { Queue(message::ReqStatus); }

void CCommStartupFE::Req11() { Queue(message::ReqFaults); }

void CCommStartupFE::Req13() { Queue(message::ClearFaults); }

bool CCommStartupFE::SetAddress(std::wstring_view address, std::wstring_view netMask) {
  const std::optional<Ipv4Bytes> addressBytes = ParseDottedAddress(address);
  const std::optional<Ipv4Bytes> maskBytes = ParseDottedAddress(netMask);
  return addressBytes && maskBytes && Queue(message::SetAddress, wire::Encode(SUnitAddress{*addressBytes, *maskBytes}));
}

void CCommStartupFE::OnConnected() {
  switch (std::exchange(awaited_, EAwaited::Link)) {
    case EAwaited::Link:
      return OnLinkConnected();
    case EAwaited::BootBlock:
      return OnBootBlockConnected();
    case EAwaited::Application:
      return OnApplicationConnected();
  }
}

void CCommStartupFE::StartUpload(const CFileSpec& file, std::uint8_t fileKind) {
  StartUpload(Files().Open(file.GetPath(), EOpenMode::Read), file, fileKind);
}

void CCommStartupFE::StartUpload(std::unique_ptr<File> content, const CFileSpec& name, std::uint8_t fileKind) {
  uploadFile_ = std::move(content);
  const std::uint64_t size = uploadFile_ ? uploadFile_->Size() : 0;
  const bool readable = uploadFile_ && std::in_range<std::uint32_t>(size);

  upload_ = {fileKind, readable ? static_cast<std::uint32_t>(size) : 0};
  if (readable) Queue(message::StartUpload, wire::Encode(upload_));
  OnUploadStart(name, upload_);
  if (!readable) EndUpload(EUploadResult::FileUnreadable);
}

void CCommStartupFE::SendBlock(const SUploadBlockRequest& request) {
  if (request.length > std::max(upload_.fileSize, kLargestPaddedBlock)) return;
  Bytes block(request.length);
  if (request.offset < upload_.fileSize) {
    const std::uint32_t present = std::min(request.length, upload_.fileSize - request.offset);
    if (!uploadFile_->ReadAt(request.offset, std::span(block).first(present))) {
      return EndUpload(EUploadResult::FileUnreadable);
    }
  }
  Queue(message::UploadBlock, std::move(block));
  OnUploadProgress(request.offset, request.length);
}

void CCommStartupFE::EndUpload(EUploadResult result) {
  uploadFile_.reset();
  OnUploadDone(upload_.fileKind, result);
}

void CCommStartupFE::OnMessage(MessageId id, ByteSpan data) {
  switch (id) {
    case message::EnteringBootBlock:
    case message::EnteringApplication:
      return Dispatch(GetLink(), &CCommDataLink::Restart, data);
    case message::StatusBlock:
      return Dispatch(this, &CCommStartupFE::OnStatusBlock, data);
    case message::ShortStatus:
      return Dispatch(this, &CCommStartupFE::OnShortStatus, data);
    case message::LongStatus:
      return Dispatch(this, &CCommStartupFE::OnLongStatus, data);
    case message::FaultRecord:
      return Dispatch(this, &CCommStartupFE::OnReply12, data);
    case message::FaultWord:
      return Dispatch(this, &CCommStartupFE::OnReply15, data);
    case message::ReqUploadBlock:
      if (uploadFile_) Dispatch(this, &CCommStartupFE::SendBlock, data);
      return;
    case message::UploadDone:
      if (uploadFile_) Dispatch(this, &CCommStartupFE::EndUpload, data);
      return;
  }
}
