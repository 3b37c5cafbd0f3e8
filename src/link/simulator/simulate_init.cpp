#include "link/simulator/simulate_init.h"

#include "link/channels/dispatch.h"
#include "link/simulator/simulated_calibration.h"

namespace message = init_message;

namespace {

constexpr std::uint32_t kConfigWord = 1;

}  // namespace

CSimulateInit::CSimulateInit(CCommDataLink& link)
    : CCommTransport(link, EChannel::Initialisation, SCalRecord::kWireSize),
      calibration_(simulated_calibration::FactoryCalibration()) {}

void CSimulateInit::OnMessage(MessageId id, ByteSpan data) {
  switch (id) {
    case message::ReqInstrumentConfig:
      return Dispatch(this, &CSimulateInit::ReqInstrumentConfig, data);
    case message::ReqCalibration:
      return Dispatch(this, &CSimulateInit::ReqCalibration, data);
    case message::ReqTables:
      return Dispatch(this, &CSimulateInit::ReqTables, data);
    case message::UpdateCalibration:
      return Dispatch(this, &CSimulateInit::ReqUpdateCalibration, data);
    case message::StartNormalOperation:
      return Dispatch(this, &CSimulateInit::StartNormalOperation, data);
  }
}

void CSimulateInit::ReqInstrumentConfig() { Queue(message::ConfigWord, wire::Encode(kConfigWord)); }

void CSimulateInit::ReqCalibration(std::uint32_t requestCode) {
  Queue(message::Calibration, wire::Encode(SCalibrationReply{calibration_, requestCode}));
}

void CSimulateInit::ReqTables() {
  Queue(message::Tables, wire::Encode(simulated_calibration::Summarize(calibration_)));
}

void CSimulateInit::ReqUpdateCalibration(const SCalRecord& record) {
  calibration_ = record;
  Queue(message::CalibrationStored);
}

void CSimulateInit::StartNormalOperation() { Queue(message::NormalOperation); }
