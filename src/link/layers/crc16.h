#pragma once

#include "link/records/wire.h"

/// Continues `crc` over `bytes`. Started from 0 this is CRC-16/XMODEM.
std::uint16_t Crc16Update(std::uint16_t crc, ByteSpan bytes);
