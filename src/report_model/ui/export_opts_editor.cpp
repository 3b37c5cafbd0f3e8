#include "report_model/ui/export_opts_editor.h"

#include "foundation/profile.h"
#include "report_model/export_opts.h"
#include "report_model/ui/report_dest_dialogs.h"
#include "report_model/ui/report_dest_sub_editor.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

enum Control { Method = 12901, Conditions = 12902, Quantities = 12903, Codes = 12904, Log = 12905, Headings = 12906 };

const Template kExportOptionsForm{
    kExportOptionsFormId, L"Export Options", [] {
      return Column{
          Group{L"Contents",
                Column{
                    Check{Method, L"Sample information, &method and collected data"},
                    Indent{Check{Conditions, L"Saturation pressure, &temperature and free space"}},
                    Check{Quantities, L"&Quantities adsorbed"},
                    Check{Codes, L"Point &codes and quantities dosed"},
                    Check{Log, L"Sample &log"},
                    Check{Headings, L"&Headings and labels"},
                }},
          Group{L"Send the export to", DestinationBlock(destination_control::kExport)},
          OkCancel{},
      };
    }};

constexpr const wchar_t* kSettingsKey = L"ExportFlags";
constexpr int kHeadingsAndMethod = 5;

class CExportOptsEditor final : public CDestinationDlgBase {
 public:
  CExportOptsEditor(QWidget* parent, int formId, CReportDest& destination, CExportOpts& options, bool full, bool follow)
      : CDestinationDlgBase(parent, formId, {&destination}) {
    auto* method = AddField<CKQCheckField>(Method, &options.method);
    auto* conditions = AddField<CKQCheckField>(Conditions, &options.conditions);
    AddField<CKQCheckField>(Quantities, &options.quantities);
    AddField<CKQCheckField>(Codes, &options.codes);
    AddField<CKQCheckField>(Log, &options.log);
    AddField<CKQCheckField>(Headings, &options.headings);
    new CReportDestSubEditor(this, &destination, false);

    if (follow) {
      method->EnableWhenChecked(conditions, false);
    } else {
      conditions->Disable();
    }
    for (int control : {Method, Quantities, Codes, Log}) EnableField(control, full);
  }
};

}  // namespace

bool RunExportOptions(QWidget* parent, CReportDest& destination, CExportOpts& options, bool store, bool full,
                      bool follow, int formId) {
  options.SetMask(ReadProfileValueAt(GetSettingsFile(), EProfileSection::Private, kSettingsKey, kHeadingsAndMethod));
  if (!store) {
    options.method = true;
    options.conditions = follow;
    options.log = options.quantities = options.codes = false;
  }
  const bool accepted = CExportOptsEditor(parent, formId, destination, options, full, follow).RunModal();
  if (accepted && store)
    WriteProfileIntAt(GetSettingsFile(), EProfileSection::Private, kSettingsKey, options.GetMask());
  return !accepted;
}
