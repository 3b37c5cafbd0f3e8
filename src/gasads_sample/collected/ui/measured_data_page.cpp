// The page of a sample's measured data, from which its isotherm is imported and its Po, temperature and free space are
// edited.

#include "foundation/format.h"
#include "gasads_sample/collected/gas_ads_collected_data.h"
#include "texts/gas_collected_data.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/kqi_editor.h"
#include "units/base_units.h"

namespace {

using namespace form;

enum Control {
  Points = 101,
  Turn = 102,
  Po = 103,
  PoUnit = 104,
  Temperature = 105,
  TemperatureUnit = 106,
  FreeSpace = 107,
  Import = 110,
  EditPo = 111,
  EditFreeSpace = 112,
};

const Template kMeasuredDataForm{
    12190, L"Measured Data",
    Column{
        Rows{{Label{L"Points:"}, Value{Points}.Chars(8)},
             {Label{L"Points on the rising branch:"}, Value{Turn}.Chars(8)},
             {Label{L"Saturation pressure:"}, Value{Po}.Chars(12), Unit{PoUnit}},
             {Label{L"Analysis temperature:"}, Value{Temperature}.Chars(12), Unit{TemperatureUnit}},
             {Label{L"Free space:"}, Value{FreeSpace}.Chars(24)}},
        Row{Button{Import, L"&Import Isotherm..."}, Button{EditPo, L"&Po and Temperature..."},
            Button{EditFreeSpace, L"&Free Space..."}, Spring{}},
        Spring{},
    }};

/// Shows what the data holds and opens its editors; it follows every change.
class CMeasuredDataPage final : public CKQIEditor, private CCollDataView {
 public:
  CMeasuredDataPage(CContainer* window, CGasAdsCollectedData& data)
      : CKQIEditor(kMeasuredDataForm, window, &data, data.GetFileManager(), data.GetFileSpec()), data_(data) {
    EnableSnapshots(false);  // The editors that it opens keep their own.
    for (const int id : {Points, Turn, Po, PoUnit, Temperature, TemperatureUnit, FreeSpace})
      AddField<CKQStaticField>(id);
    AddField<CKQButtonField>(Import, [this] {
      if (data_.ImportIsothermText(GetWnd())) SetModified(true);
    });
    AddField<CKQButtonField>(EditPo, [this] { data_.EditPoAndT(this, false); });
    AddField<CKQButtonField>(EditFreeSpace, [this] { data_.EditFreeSpace(this); });
    data_.AddObserver(this);
    InitView();
    Refresh();
  }
  ~CMeasuredDataPage() override { data_.RemoveObserver(this); }

 private:
  void OnCollectedDataChanged(CGasAdsCollectedData&) override { Refresh(); }

  void Refresh() {
    SetFieldText(Points, CStr::FromInt(data_.GetPressureTable().GetPointCount()));
    SetFieldText(Turn, CStr::FromInt(data_.GetPartCount()));
    const DPoPress po(data_.GetPo());
    SetFieldText(Po, po.GetEditText());
    SetFieldText(PoUnit, po.GetUnitsLabel());
    const DBathTemp temperature(data_.GetPoAndTValue());
    SetFieldText(Temperature, temperature.GetEditText());
    SetFieldText(TemperatureUnit, temperature.GetUnitsLabel());
    SetFieldText(FreeSpace, data_.GetFreeSpace().GetModeText());
  }

  CGasAdsCollectedData& data_;
};

}  // namespace

bool CGasAdsCollectedData::Edit(CContainer* window) {
  new CMeasuredDataPage(window, *this);
  return true;
}
