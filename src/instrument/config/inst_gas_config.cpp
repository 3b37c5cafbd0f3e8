#include "instrument/config/inst_gas_config.h"

#include "adsorptives/adsorptive_files.h"
#include "foundation/msg_box.h"
#include "foundation/storage/subset_types.h"
#include "foundation/storage/write_failure.h"
#include "instrument/status/manual_state.h"
#include "texts/instrument.h"

CInstGasConfig::CInstGasConfig(std::shared_ptr<CInstConfig5917> config)
    : UnitSubset(config->GetSstFile()), CInstConfigData(config), analyzer_(*config) {
  LoadOrCreate();
  PublishGasNames();
  CInstConfigData::Register();
}

SubsetType CInstGasConfig::GetTypeId() const { return subset_type::GasConfiguration; }

void CInstGasConfig::SetDefaults() {
  const Names demoGases{L"N2", L"H2", L"NH3", L"CO", L"", L"He", L"", L"O2", L"CO2", L"NO", L"", L"C2H4"};
  names_ = analyzer_.IsDemo() ? demoGases : Names();
  changed_.Clear();
}

void CInstGasConfig::SetGasObserver(CManualState* observer) {
  observer_ = observer;
  PublishGasNames();
}

bool CInstGasConfig::SetGasNames(const Names& names) {
  PushSnapshot();
  names_ = names;
  changed_.SetToNow();
  const bool saved = Save();
  if (!saved) RestoreSnapshot();
  PopSnapshot();

  if (saved) {
    PublishGasNames();
  } else {
    CMsgBox::Error(LoadFormat(text::GasTableNotSaved) % analyzer_.GetSstFile().GetPath() %
                   DescribeWriteFailure(GetFileError()));
  }
  return saved;
}

void CInstGasConfig::PublishGasNames() {
  for (int index = 0; index < CInstConfig5917::kGasCount; ++index) {
    analyzer_.SetGasName(index, names_[index]);
    if (observer_) observer_->SetGasName(index, names_[index]);
  }
}

std::vector<CStr> CInstGasConfig::GetGasChoices() const {
  std::vector<CStr> choices;
  const auto offer = [&](const CStr& name) {
    if (!name.IsEmpty() && std::ranges::find(choices, name) == choices.end()) choices.push_back(name);
  };
  for (const CStr& name : names_) offer(name);
  for (const SAdsorptiveFile& file : ListAdsorptiveFiles()) offer(file.formula);
  return choices;
}
