#include "ui_framework/grid/column_info.h"

#include <QString>

#include "units/base_units.h"
#include "units/formatter.h"

template <class T>
CKQColumnInfo<T>::CKQColumnInfo(int columnId, CStr heading, CStr unitsText, const TFormatter<T>& formatter)
    : CKQBaseColumnInfo(columnId, std::move(heading), std::move(unitsText)),
      formatter_(std::make_unique<TFormatter<T>>(formatter)) {}

template <class T>
CKQColumnInfo<T>::~CKQColumnInfo() = default;

template <class T>
CStr CKQColumnInfo<T>::GetHeading() const {
  QString heading = CKQBaseColumnInfo::GetHeading().ToQString();
  heading.replace("%Unit", formatter_->GetUnitsLabel().ToQString());
  if (GetDimensionFlag()) {
    const CUnitsType& dimension = BJHPoreDim_T::Instance();
    heading.replace("%BJHDim", dimension.GetUnitLabel(GetBaseUnits().GetActiveUnitId(dimension)).ToQString());
  }
  return CStr(heading);
}

template <class T>
CStr CKQColumnInfo<T>::GetUnitsText() const {
  QString text = CKQBaseColumnInfo::GetUnitsText().ToQString();
  text.replace("%min", formatter_->GetEditText(formatter_->GetMin()).ToQString().trimmed());
  text.replace("%max", formatter_->GetEditText(formatter_->GetMax()).ToQString().trimmed());
  text.replace("%Unit", formatter_->GetUnitsLabel().ToQString());
  return CStr(text);
}

template class CKQColumnInfo<double>;
template class CKQColumnInfo<short>;
template class CKQColumnInfo<unsigned short>;
