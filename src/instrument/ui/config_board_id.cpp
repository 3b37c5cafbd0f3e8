#include "instrument/ui/config_board_id.h"

#include "foundation/format.h"
#include "instrument/startup/board_inventory.h"
#include "texts/unit_startup.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

enum Control {
  Board = 1284,
  Version = 1300,
  Date = 1304,
  PartNumber = 1307,
  Revision = 1311,
  ModelOrAddressLabel = 1213,
  ModelOrAddress = 1312,
  SerialOrSizeLabel = 1315,
  SerialOrSize = 1314,
  Information = 1316,
};

const Template kBoardForm{1100, L"Board Identification", [] {
                            return Column{
                                Rows{
                                    {Label{L"&Board:"}, Combo{Board}},
                                    {Label{L"Version:"}, Value{Version}.Chars(36)},
                                    {Label{L"Date:"}, Value{Date}},
                                    {Label{L"Part number:"}, Value{PartNumber}},
                                    {Label{L"Revision:"}, Value{Revision}},
                                    {Label{ModelOrAddressLabel, L"Model number:"}, Value{ModelOrAddress}},
                                    {Label{SerialOrSizeLabel, L"Serial number:"}, Value{SerialOrSize}},
                                    {Label{L"Information:"}, Text{Information}},
                                },
                                Buttons{Button{OkButton, L"Close"}.Default()},
                            };
                          }};

}  // namespace

CConfigBoardID::CConfigBoardID(QWidget* parent, const SBoardInventory& inventory)
    : CMessageFormDlg(parent, kBoardForm), inventory_(inventory) {
  auto* board = AddField<CKQComboBoxTypedField<int>>(Board, &slot_);
  board->AddString(text::Backplane);
  for (std::size_t slot = 1; slot <= inventory_.boards.size(); ++slot)
    board->AddString(LoadFormat(text::BoardSlot) % slot);
  board->On(EEventKind::SelectionChanged, [this] { ShowSelection(); });
  ShowSelection();
}

void CConfigBoardID::ShowSelection() {
  const bool backplane = slot_ == 0;
  SetFieldText(ModelOrAddressLabel, backplane ? text::BackplaneModel : text::BoardBaseAddress);
  SetFieldText(SerialOrSizeLabel, backplane ? text::BackplaneSerial : text::BoardBlockSize);

  const BoardTexts texts =
      backplane ? DescribeBoard(inventory_.backplane) : DescribeBoard(inventory_.boards.at(slot_ - 1));
  auto text = texts.begin();
  for (const int control : {Version, Date, PartNumber, Revision, ModelOrAddress, SerialOrSize, Information})
    SetFieldText(control, *text++);
}
