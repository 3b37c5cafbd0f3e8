#include "foundation/storage/request.h"

#include <algorithm>

ByteWriter& CDataRequest::GetStream() {
  stream_ = ByteWriter();
  return stream_;
}

ByteReader CDataRequest::GetReader() const { return ByteReader(stream_.Data()); }

void CodeRequest::SetCodes(std::int32_t code, std::span<const std::int32_t> values) {
  code_ = code;
  values = values.first(std::min<std::size_t>(values.size(), capacity_));
  values_.assign(values.begin(), values.end());
}

UnionRequest::UnionRequest(const CStr& text) : CBaseRequest(ERequestKind::Union, 1, EPayload::Union), text_(text) {}

UnionRequest::UnionRequest(std::uint16_t code, std::span<const double> values) : UnionRequest(CStr()) {
  numbers_ = {code, {values.begin(), values.end()}};
}

UnionRequest::UnionRequest(std::uint16_t code, std::span<const float> values) : UnionRequest(CStr()) {
  numbers_ = {code, {values.begin(), values.end()}};
}
