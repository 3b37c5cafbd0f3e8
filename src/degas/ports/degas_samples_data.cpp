#include "degas/ports/degas_samples_data.h"

#include "degas/channels/port_program.h"
#include "degas/ports/evac_backfill_cond.h"
#include "foundation/format.h"
#include "foundation/storage/quiet_save.h"
#include "instrument/config/inst_config_base.h"
#include "samples/degas/degas_cond.h"
#include "samples/sample_base.h"
#include "texts/degas_units.h"

namespace NDSG {

CDegasSamplesData::CDegasSamplesData(const CInstConfigBase& unit) : UnitSubset(unit.GetSstFile()) {
  for (auto& port : ports_) port = std::make_unique<CPortState>();
  LoadOrCreate();
  // Each child reads its own entry.
  for (int port = 0; port < kPortCount; ++port)
    conditions_[port] = std::make_unique<CDegasCond>(this, subset_type::DegasPortConditions + port);
  AddParts({conditions_[0].get(), conditions_[1].get(), conditions_[2].get(), conditions_[3].get(),
            conditions_[4].get(), conditions_[5].get()});
}

CDegasSamplesData::~CDegasSamplesData() = default;

SDegasPortProgram CDegasSamplesData::StartPort(int port, const CStr& name, const CDegasCond& conditions,
                                               const CStr& logText) {
  *conditions_.at(port) = conditions;
  ports_[port] = std::make_unique<CPortState>(conditions.GetFileSpec(), name);
  ports_[port]->StartDegas(logText);
  recordUnsaved_ = true;
  SaveChanges();
  return MakePortProgram(conditions);
}

void CDegasSamplesData::FinishPort(int port, bool ok) {
  ports_.at(port)->SetFinishedOk(ok);
  ports_[port]->FinishDegas(ok);
  recordUnsaved_ = true;
  SaveChanges();
}

CStr CDegasSamplesData::GetFreeingNotice(int port, const CStr& reason) const {
  const CPortState& state = *ports_.at(port);
  if (!state.IsBusy()) return {};
  const CStr outcome =
      LoadFormat(state.IsFinishedOk() ? text::PortFreedAfterDegas : text::PortFreedDuringDegas) % state.GetName();
  return LoadFormat(text::PortFreed) % reason % (port + 1) % outcome;
}

bool CDegasSamplesData::EndPortDegas(int port) {
  CPortState& state = *ports_.at(port);
  // A unit that lost its run, as after a power cut, reports the port idle without ending the run: the sample then says
  // that its degas did not complete, as after a cancel, rather than stay in its degas. A sample whose run did end is
  // left as that end left it, unless the program ended before the sample had been saved so.
  if (state.IsBusy()) state.FinishDegas(state.IsFinishedOk());
  return SaveRecord() && state.SaveSample(/*mayReopen=*/true);
}

bool CDegasSamplesData::ClearPort(int port) {
  // The port is the one thing that still knows of the sample's degas, so it stays until the sample is saved.
  if (!EndPortDegas(port)) return false;
  ports_[port] = std::make_unique<CPortState>();
  recordUnsaved_ = true;
  (void)SaveRecord();  // Until it is saved, a restart finds the port busy and frees it again.
  return true;
}

void CDegasSamplesData::SaveChanges() {
  // The record before the samples: a sample that says that it is degassing always has a port that will end that, and
  // a restart after a crash between the two still finishes the sample as the unit said.
  if (!SaveRecord()) return;
  for (const auto& port : ports_) (void)port->SaveSample();
}

std::vector<CDegasSamplesData::SUnsaved> CDegasSamplesData::GetUnsaved() const {
  std::vector<SUnsaved> unsaved;
  if (recordUnsaved_) unsaved.push_back({-1, this, GetFileError()});
  for (int port = 0; port < kPortCount; ++port) {
    const CPortState& state = *ports_[port];
    if (state.IsSampleUnsaved()) unsaved.push_back({port, state.GetSample(), state.GetSaveError()});
  }
  return unsaved;
}

bool CDegasSamplesData::SaveRecord() {
  if (recordUnsaved_) recordUnsaved_ = !SaveQuietly(*this);
  return !recordUnsaved_;
}

void CDegasSamplesData::SetDefaults() {
  for (int port = 0; port < kPortCount; ++port) {
    if (ports_[port]) ports_[port]->SetDefaults();
    if (conditions_[port]) conditions_[port]->SetDefaults();
  }
}

bool CDegasSamplesData::ReadData(ByteReader& in) {
  for (const auto& port : ports_) {
    if (!port->Read(in)) return false;
  }
  // The first version also kept the last evacuation and backfill conditions here.
  if (StoredVersion() == 1) {
    NEvacBackfill::CCond discarded;
    if (!discarded.Read(in)) return false;
  }
  return in.Good();
}

bool CDegasSamplesData::WriteData(ByteWriter& out) const {
  for (const auto& port : ports_) {
    if (!port->Write(out)) return false;
  }
  return out.Good();
}

}  // namespace NDSG
