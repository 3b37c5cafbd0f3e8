#include "degas/steps/outgas_step.h"

#include "degas/script/script_dsg.h"
#include "degas/steps/wait_step.h"
#include "foundation/format.h"
#include "script_tests/record_block_list.h"
#include "texts/degas_steps.h"

void CScrDSGMeasureOutgasLeakBase::SetDefaults() {
  option = false;
  gauge = false;
  duration.SetDefault();
  name = L"Outgas Data";
}

bool CScrDSGMeasureOutgasLeakBase::ReadData(ByteReader& in) {
  return in.Read(AsFlag16(option), AsFlag16(gauge), duration, name);
}

bool CScrDSGMeasureOutgasLeakBase::WriteData(ByteWriter& out) const {
  return out.Write(AsFlag16(option), AsFlag16(gauge), duration, name);
}

void CScrDSGMeasureOutgasLeak::AppendCommands(CScrScriptBase& script, std::uint16_t,
                                              CScrRecordBlockList& blocks) const {
  const std::uint16_t recording = blocks.IndexOf(name);
  const CScrRecordBlock* block = blocks.Find(name);
  script.AddRecordDataHeader(blocks.GetCount());
  script.AddRecordDataItem(recording, block ? block->GetColumnCount() : 0);
  if (CScrScriptDSG* degas = AsDegasScript(script))
    degas->AddMeasureOutgasLeak(option ? 1 : 0, gauge ? 1 : 0, SecondsToMs(duration.GetValue()), recording);
}

void CScrDSGMeasureOutgasLeak::RegisterBlocks(CScrRecordBlockList& blocks) {
  if (CScrRecordBlock* block = blocks.Find(name)) return block->AddRef();
  CScrRecordBlock& block = blocks.Add(name);
  block.SetColumnCount(1);
  block.SetColumn(0, GetVariable());
}

void CScrDSGMeasureOutgasLeak::ReleaseBlocks(CScrRecordBlockList& blocks) {
  if (CScrRecordBlock* block = blocks.Find(name)) block->Release();
}

bool CScrDSGMeasureOutgasLeak::CheckBlocks(const CScrRecordBlockList& blocks) const {
  const CScrRecordBlock* block = blocks.Find(name);
  return !block || block->GetColumns() == std::vector<std::uint16_t>{GetVariable()};
}

CStr CScrDSGMeasureOutgasLeak::GetKindName() const { return text::DsgOutgasName; }

CStr CScrDSGMeasureOutgasLeak::GetDescription() const {
  return LoadFormat(text::DsgOutgasListing) % name % DsgGaugeText(gauge ? 1 : 0) % duration.GetValueText() %
         (option ? CStr(text::DsgOutgasOption) : CStr());
}
