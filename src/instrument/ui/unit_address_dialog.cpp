#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/storage/write_failure.h"
#include "instrument/startup/inst_init_startup.h"
#include "instrument/ui/config_board_id.h"
#include "platform/file_system.h"
#include "texts/unit_startup.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

using Octets = std::array<unsigned short, 4>;
using OctetControls = std::array<int, 4>;

constexpr wchar_t kAddressKey[] = L"TCPAddr";
constexpr wchar_t kDefaultAddress[] = L"192.168.77.101";

enum Control { UnitNumber = 1257 };
constexpr OctetControls kAddressControls{1260, 1261, 1263, 1264};
constexpr OctetControls kMaskControls{1265, 1266, 1267, 1270};

Cells OctetRow(const wchar_t* caption, const OctetControls& controls) {
  Cells cells{Label{caption}};
  for (const int control : controls) {
    if (control != controls.front()) cells.push_back(Label{L"."});
    cells.push_back(Edit{control}.Chars(4));
  }
  return cells;
}

const Template kAddressForm{1101, L"Unit Address", [] {
                              return Column{
                                  Rows{
                                      {Label{L"Unit number:"}, Edit{UnitNumber}.Chars(4).ReadOnly(), Gap{}},
                                      OctetRow(L"&IP address:", kAddressControls),
                                      OctetRow(L"&Subnet mask:", kMaskControls),
                                  },
                                  OkCancel{},
                              };
                            }};

class AddressDialog final : public CMessageFormDlg {
 public:
  AddressDialog(QWidget* parent, int unitNumber, const SUnitAddress& network) : CMessageFormDlg(parent, kAddressForm) {
    SetFieldText(UnitNumber, CStr::FromInt(unitNumber));
    Bind(kAddressControls, address_, network.address);
    Bind(kMaskControls, mask_, network.netMask);
    SetCurrentField(FindField(kAddressControls.front()));
  }

  CStr GetAddress() const { return Dotted(address_); }
  CStr GetMask() const { return Dotted(mask_); }

 private:
  static CStr Dotted(const Octets& o) { return MakeFormat(L"%d.%d.%d.%d") % o[0] % o[1] % o[2] % o[3]; }

  void Bind(const OctetControls& controls, Octets& octets, const Ipv4Bytes& initial) {
    constexpr int kWidth = 7;
    std::ranges::copy(initial, octets.begin());
    for (std::size_t index = 0; index < octets.size(); ++index)
      AddField<CKQNumericEditField>(controls[index], &octets[index], kWidth, 0)->SetRange(0, UINT8_MAX);
  }

  Octets address_{};
  Octets mask_{};
};

}  // namespace

void CInstInitStartup::OnConfigDialog(CKQBaseView& dialog) {
  const CInstConfigBase& config = GetConfig();
  if (addressText_) dialog.AddField<CKQStaticField>(addressText_, config.ReadUnitString(kAddressKey, kDefaultAddress));
  if (addressButton_) {
    dialog.AddField<CKQButtonField>(addressButton_, [this, &dialog] { ChangeAddress(dialog); });
    dialog.EnableField(addressButton_, !config.IsBusy() && !config.IsDemo());
  }
  if (boardButton_) {
    dialog.AddField<CKQButtonField>(boardButton_,
                                    [this, &dialog] { CConfigBoardID(dialog.GetWnd(), inventory_).RunModal(); });
    dialog.EnableField(boardButton_, !config.IsDemo());
  }
}

void CInstInitStartup::ChangeAddress(CKQBaseView& dialog) {
  AddressDialog edited(dialog.GetWnd(), GetConfig().GetUnitNumber(), network_);
  if (!edited.RunModal()) return;
  // A unit that moved to an address which the settings do not know could not be found again.
  if (!GetConfig().WriteUnitString(kAddressKey, edited.GetAddress()))
    return CMsgBox::Error(LoadFormat(text::UnitAddressNotSaved) % DescribeWriteFailure(LastFileError()),
                          dialog.GetWnd());
  SetAddress(edited.GetAddress(), edited.GetMask());
  if (addressText_) dialog.SetFieldText(addressText_, edited.GetAddress());
  CMsgBox::Error(text::UnitAddressChanged, dialog.GetWnd());
}
