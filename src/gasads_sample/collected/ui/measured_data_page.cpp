// The page of a sample's measured data, which lists its isotherm and opens the editors of its Po, temperature and free
// space. An isotherm is imported on the interactive isotherm, where the user sees what it gives; the page says so.

#include <QTreeWidget>

#include "foundation/format.h"
#include "gasads_sample/collected/gas_ads_collected_data.h"
#include "samples/sample_information_base.h"
#include "samples/sample_status.h"
#include "texts/gas_collected_data.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/lists/list_ctrl_field.h"
#include "ui_framework/views/kqi_editor.h"
#include "units/base_units.h"
#include "units/units_type.h"
#include "units/value_types/result_values.h"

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
  EditPo = 111,
  EditFreeSpace = 112,
  PointList = 120,
  ImportHint = 121,
};

/// The columns of the point list: the number, the pressures and the quantity adsorbed per gram.
enum PointColumn { Number, Relative, Absolute, Quantity, ColumnCount };

const Template kMeasuredDataForm{
    12190, L"Measured Data", [] {
      return Column{
          Rows{{Label{L"Points:"}, Value{Points}.Chars(8)},
               {Label{L"Points on the rising branch:"}, Value{Turn}.Chars(8)},
               {Label{L"Saturation pressure:"}, Value{Po}.Chars(12), Unit{PoUnit}},
               {Label{L"Analysis temperature:"}, Value{Temperature}.Chars(12), Unit{TemperatureUnit}},
               {Label{L"Free space:"}, Value{FreeSpace}.Chars(24)}},
          ListCtrl{PointList}.Chars(72).Lines(12),
          Row{Button{EditPo, L"&Po and Temperature..."}, Button{EditFreeSpace, L"&Free Space..."}, Spring{}},
          Text{ImportHint},
          Spring{},
      };
    }};

// Where an isotherm measured elsewhere comes in, said only where it is true: a sample that waits for its analysis may
// still be entered, an entered one imports on its interactive isotherm, and one measured here imports nothing.
constexpr wchar_t kChooseEnteredHint[] =
    L"To bring in an isotherm measured elsewhere, choose \"Manually entered\" on Sample Description, then \"Isotherm\" "
    L"in the list at the bottom of the window: there Import Isotherm reads a text file, and Paste Isotherm the "
    L"clipboard.";
constexpr wchar_t kImportEnteredHint[] =
    L"This sample holds entered data: choose \"Isotherm\" in the list at the bottom of the window, where Import "
    L"Isotherm reads a text file, and Paste Isotherm the clipboard.";
constexpr wchar_t kReplaceEnteredHint[] =
    L"This isotherm was entered. Import Isotherm or Paste Isotherm, on \"Isotherm\" in the list at the bottom of the "
    L"window, replaces it.";

/// Shows what the data holds and opens its editors; it follows every change.
class CMeasuredDataPage final : public CKQIEditor, private CCollDataView, private CBaseUnitsNotify {
 public:
  CMeasuredDataPage(CContainer* window, CGasAdsCollectedData& data)
      : CKQIEditor(kMeasuredDataForm, window, &data, data.GetFileManager(), data.GetFileSpec()), data_(data) {
    EnableSnapshots(false);  // The editors that it opens keep their own.
    for (const int id : {Points, Turn, Po, PoUnit, Temperature, TemperatureUnit, FreeSpace, ImportHint})
      AddField<CKQStaticField>(id);
    AddField<CKQButtonField>(EditPo, [this] { data_.EditPoAndT(this, false); });
    AddField<CKQButtonField>(EditFreeSpace, [this] { data_.EditFreeSpace(this); });
    points_ = AddField<CKQListCtrlField>(PointList);
    data_.AddObserver(this);
    InitView();
    for (int column = 0; column < ColumnCount; ++column)
      points_->InsertColumnChars(column, {}, column == Number ? 5 : 20);
    Refresh();
  }
  ~CMeasuredDataPage() override { data_.RemoveObserver(this); }

 private:
  void OnCollectedDataChanged(CGasAdsCollectedData&) override { Refresh(); }
  /// The conditions, the type of data and the mass, which the quantities per gram follow, may have changed on another
  /// page.
  void showEvent(QShowEvent* event) override {
    data_.FollowConditionsWhileEmpty();
    Refresh();
    CKQIEditor::showEvent(event);
  }
  void OnDataNotify(const CSubsetKey& key, CBaseRequest& notice) override {
    CKQIEditor::OnDataNotify(key, notice);
    if (notice.GetKind() == ERequestKind::StatusChanged) RefreshHint();
  }
  void OnUnitsChanged() override { Refresh(); }

  void Refresh() {
    SetFieldText(Points, CStr::FromInt(data_.GetPressureTable().GetPointCount()));
    SetFieldText(Turn, CStr::FromInt(data_.GetPartCount()));
    // A Po that is still to be measured, and a temperature still to be computed from it, are not yet known; they are
    // not 0 and absolute zero.
    const DPoPress po(data_.GetPo());
    const bool poKnown = po.GetValue() > 0;
    SetFieldText(Po, poKnown ? po.GetEditText() : CStr(text::MeasuredValueNotKnown));
    SetFieldText(PoUnit, poKnown ? po.GetUnitsLabel() : CStr());
    const DBathTemp temperature(data_.GetPoAndTValue());
    const bool temperatureKnown = temperature.GetValue() > 0;
    SetFieldText(Temperature, temperatureKnown ? temperature.GetEditText() : CStr(text::MeasuredValueNotKnown));
    SetFieldText(TemperatureUnit, temperatureKnown ? temperature.GetUnitsLabel() : CStr());
    SetFieldText(FreeSpace, data_.GetFreeSpace().GetModeText());
    RefreshPoints();
    RefreshHint();
  }

  void RefreshHint() {
    CodeRequest status(0, ERequestKind::GetStatus);
    const unsigned code = ForwardRequestToOwner(status) == EAnswer::Accepted ? status.GetCode() : 0;
    const wchar_t* hint = nullptr;
    if (code == sample_status::Entered) {
      hint = data_.HoldsData() ? kReplaceEnteredHint : kImportEnteredHint;
    } else if (code == sample_status::NoAnalysis && !data_.HoldsData()) {
      hint = kChooseEnteredHint;
    }
    if (hint) SetFieldText(ImportHint, hint);
    ShowField(ImportHint, hint != nullptr);
  }

  /// The points as the reduction gives them, per gram, in the user's units; those of the whole sample where it has no
  /// mass, headed so.
  void RefreshPoints() {
    const CSampleInformationBase* information = data_.GetSampleInfoPart();
    const WholeSampleLabels wholeSample(information && information->Mass.GivesWholeSampleQuantities());
    const CBaseUnits& units = GetBaseUnits();
    if (auto* list = qobject_cast<QTreeWidget*>(GetControl(PointList))) {
      const std::array<CStr, ColumnCount> headings{
          L"No.", L"Relative pressure", L"Absolute pressure (" + units.GetUnitsLabel(UnitsOf<GasPressure_T>()) + L")",
          L"Quantity adsorbed (" + units.GetUnitsLabel(UnitsOf<GasAmountAdsorbed_T>()) + L")"};
      for (int column = 0; column < ColumnCount; ++column)
        list->headerItem()->setText(column, headings[column].ToQString());
    }
    points_->DeleteAllItems();
    // Without a Po the quantities cannot be known: the list then shows what was measured.
    const bool reduced = data_.Recalculate();
    int number = 0;
    for (const CPressureData& point : data_.GetPressureTable().GetPoints()) {
      points_->AddRow({CStr::FromInt(++number),
                       DPressureRel(point[CPressureData::RelativePressure]).GetDisplayText().Trim(),
                       DPressureAbs(point[CPressureData::AbsolutePressure]).GetDisplayText().Trim(),
                       reduced ? DVolumeAds(point[CPressureData::QuantityAdsorbed]).GetDisplayText().Trim() : CStr()});
    }
  }

  CGasAdsCollectedData& data_;
  CKQListCtrlField* points_ = nullptr;
};

}  // namespace

bool CGasAdsCollectedData::Edit(CContainer* window) {
  new CMeasuredDataPage(window, *this);
  return true;
}
