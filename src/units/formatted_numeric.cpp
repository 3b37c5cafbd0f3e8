#include "units/formatted_numeric.h"

#include <algorithm>
#include <type_traits>

#include "foundation/byte_stream.h"

template <class T>
T TFormattedNumeric<T>::SetValue(T value) {
  value_ = formatter_->IsInRange(value) ? std::min(std::max(value, GetMin()), GetMax()) : value;
  return value_;
}

template <class T>
T TFormattedNumeric<T>::SetFromText(const CStr& text) {
  T value{};
  return Parse(text, value) ? SetValue(value) : value_;
}

template <class T>
CStr TFormattedNumeric<T>::GetValueText() const {
  return GetEditText() + L" " + GetUnitsLabel();
}

template <class T>
CStr TFormattedNumeric<T>::GetValueText(TextId unitText) const {
  return unitText == TextId::None ? GetValueText() : GetEditText() + L" " + CStr(unitText);
}

template <class T>
bool TFormattedNumeric<T>::Read(ByteReader& in) {
  if constexpr (std::is_integral_v<T>) {
    value_ = static_cast<T>(in.U16());
  } else {
    value_ = in.F64();
  }
  return in.Good();
}

template <class T>
bool TFormattedNumeric<T>::Write(ByteWriter& out) const {
  if constexpr (std::is_integral_v<T>) {
    out.U16(static_cast<uint16_t>(value_));
  } else {
    out.F64(value_);
  }
  return out.Good();
}

template class TFormattedNumeric<double>;
template class TFormattedNumeric<unsigned short>;
template class TFormattedNumeric<short>;
