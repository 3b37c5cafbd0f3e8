#include "eventlog_security/ui/inst_log_view_factory.h"

#include "eventlog_security/ui/inst_log_view.h"

using namespace NInstLog;

void CInstLogViewFactory::SetTypeOffered(int type, bool offered) {
  if (type >= 0 && type < kTypeCount) options_.offered[type] = offered;
}

CKQFrameInterface* CInstLogViewFactory::CreateView(std::shared_ptr<CInstLog> log, CPanelHost* frame) {
  return new CInstLogView(frame, std::move(log), options_);
}

std::shared_ptr<CViewFactory> NInstLog::MakeDefaultViewFactory(std::shared_ptr<const EventLogUnit> unit) {
  auto factory = std::make_shared<CInstLogViewFactory>(std::move(unit));
  for (const int type : {message::Analysis, message::Calibration, message::Message}) factory->SetTypeOffered(type);
  return factory;
}
