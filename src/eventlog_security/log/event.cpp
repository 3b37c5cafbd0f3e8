#include "eventlog_security/log/event.h"

#include "texts/event_log.h"
#include "units/value_types/degas_values.h"

namespace NInstLog {

SArgValue::SArgValue(const SArgDesc& desc, double number)
    : Id(desc.Id), IsNumber(true), Number(desc.Formatter ? *desc.Formatter : DGeneric0::Formatter(), number) {}

SArgValue::SArgValue(const SArgDesc& desc, CStr text)
    : Id(desc.Id), IsNumber(false), Number(DGeneric0::Formatter(), 0), Text(std::move(text)) {}

CStr GetTypeName(int messageNum) {
  const bool named = messageNum >= 0 && messageNum <= message::LastNamed;
  return text::AnalysisEventType + (named ? messageNum : message::Message);
}

}  // namespace NInstLog
