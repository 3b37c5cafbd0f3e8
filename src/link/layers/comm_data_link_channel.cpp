#include "link/layers/comm_data_link_channel.h"

#include "link/layers/comm_data_link.h"

CCommDataLinkChannel::CCommDataLinkChannel(CCommDataLink& link, EChannel number)
    : link_(&link), linkAlive_(link.Watch()), number_(static_cast<std::uint8_t>(number)) {
  if (number_ >= kChannelCount) number_ = 0;
}

CCommDataLinkChannel::~CCommDataLinkChannel() { Unregister(); }

void CCommDataLinkChannel::Register() {
  if (CCommDataLink* link = GetLink()) link->AddChannel(number_, *this);
}

void CCommDataLinkChannel::Unregister() {
  if (CCommDataLink* link = GetLink()) link->RemoveChannel(number_, *this);
}
