#include "degas/steps/temperature_step.h"

#include "degas/script/script_dsg.h"
#include "foundation/format.h"
#include "texts/degas_steps.h"

void CScrDSGSetTemperature::SetDefaults() {
  common = false;
  ports = {};
}

bool CScrDSGSetTemperature::ReadData(ByteReader& in) {
  in.Read(AsFlag16(common));
  for (SPort& port : ports) in.Read(AsFlag16(port.include));
  for (SPort& port : ports) in.Read(AsFlag16(port.heat));
  for (SPort& port : ports) in.Read(port.target);
  for (SPort& port : ports) in.Read(port.rate);
  return in.Good();
}

bool CScrDSGSetTemperature::WriteData(ByteWriter& out) const {
  out.Write(AsFlag16(common));
  for (const SPort& port : ports) out.Write(AsFlag16(port.include));
  for (const SPort& port : ports) out.Write(AsFlag16(port.heat));
  for (const SPort& port : ports) out.Write(port.target);
  for (const SPort& port : ports) out.Write(port.rate);
  return out.Good();
}

void CScrDSGSetTemperature::AppendCommands(CScrScriptBase& script, std::uint16_t, CScrRecordBlockList&) const {
  CScrScriptDSG* degas = AsDegasScript(script);
  if (!degas) return;
  SDSGSetTemperatures record;
  for (std::size_t n = 0; n < kDegasPorts; ++n) {
    const SPort& port = ports[n];
    record.ports[n] = {.targetTemperature = static_cast<float>(port.target.GetValue()),
                       .rampRate = static_cast<float>(port.rate.GetValue()),
                       .include = port.include,
                       .heaterOn = port.heat};
  }
  record.common = common;
  degas->AddSetTemperatures(record);
}

CStr CScrDSGSetTemperature::GetKindName() const { return text::DsgSetTemperaturesName; }

CStr CScrDSGSetTemperature::GetListingText() const { return text::DsgSetTemperatures; }

CStr CScrDSGSetTemperature::GetDescription() const {
  CStr listing = GetListingText();
  for (std::size_t n = 0; n < kDegasPorts; ++n) {
    const SPort& port = ports[n];
    if (!port.include) continue;
    const int number = static_cast<int>(n) + 1;
    listing += L" ";
    listing +=
        port.heat ? CStr(LoadFormat(text::DsgHeaterTo) % number % port.target.GetValueText() % port.rate.GetValueText())
                  : CStr(LoadFormat(text::DsgHeaterOff) % number);
  }
  return listing;
}
