#include "adsorptives/mass_spec_table.h"

#include <QStringList>

#include "adsorptives/adsorptive_files.h"
#include "foundation/option_flags.h"
#include "foundation/storage/subset_types.h"
#include "platform/file_system.h"
#include "platform/process_state.h"
#include "platform/user_locale.h"

namespace {

CFileSpec TableFile() {
  return CFileSpec::InHome(IsOptionSet(EOption::LogonAndAudit) ? L"status/MS-GAS.DAT" : L"MS-GAS.DAT");
}

bool ParsePeaks(const QStringList& fields, CDoubleArray& values) {
  for (int peak = 0; peak < SMassSpecGas::kPeakCount; ++peak) {
    const auto value = ParsePortableNumber(CStr(fields.value(peak)));
    if (!value) return false;
    values[peak] = *value;
  }
  return true;
}

}  // namespace

CMassSpecTable::CMassSpecTable(CFileManager* manager) : CCoordSubset(manager, TableFile(), EAccessMode::Edit) {
  Load();
}

CMassSpecTable& CMassSpecTable::GetInstance() {
  // The instance is bound to no file, because it outlives the file manager.
  static CMassSpecTable instance;
  [[maybe_unused]] static const bool resets = RegisterStateReset([] { instance.gases_.RemoveAll(); });
  if (instance.GetCount() > 0) return instance;

  CMassSpecTable stored(GetAdsorptiveFileManager());
  if (stored.GetCount() == 0) stored.SetDefaults();
  // The gases serve whether or not they can be kept, and the file layer has told the operator when not.
  if (stored.GetCount() > 0) std::ignore = stored.Save();
  instance.gases_ = stored.gases_;
  return instance;
}

SubsetType CMassSpecTable::GetTypeId() const { return subset_type::MassSpecGases; }

void CMassSpecTable::SetDefaults() {
  gases_.RemoveAll();
  const CStr definitions = ReadTextFile(TableFile().WithExtension(L"DEF").GetPath()).value_or(L"");
  const QStringList lines = definitions.ToQString().remove(u'\r').split(u'\n');
  for (int line = 0; line < lines.size(); ++line) {
    if (lines[line].startsWith(u'#')) continue;
    QStringList fields = lines[line].split(u'\t');
    SMassSpecGas gas{.Name = fields.takeFirst()};
    if (!ParsePeaks(fields, gas.MassChargeRatios) || !ParsePeaks(lines.value(++line).split(u'\t'), gas.Abundances))
      return;
    Add(gas);
  }
}

void MergeMassSpecGases(const CMassSpecList& source, CMassSpecList& target) {
  for (const SMassSpecGas& gas : source) {
    const SMassSpecGas& known = CMassSpecTable::GetInstance().FindByName(gas);
    if (known.Abundances[0] > 0 && target.IndexOf(known) < 0) target.AddOrUpdate(known);
  }
}
