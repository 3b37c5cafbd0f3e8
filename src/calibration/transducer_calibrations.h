#pragma once

#include "calibration/cal_ext_type.h"
#include "link/records/analyzer_commands.h"

/// Which of the two pressure transducers at each position take part.
struct STransducerSelection {
  PerPosition<bool> highRange{};
  PerPosition<bool> lowRange{};
};

/// A calibration of the transducers that the operator selects among the first `positions`.
class SelectedTransducerCalibration : public CCalExtType {
 public:
  bool Validate() const override;
  CKQFrameInterface* CreateSetupView(CInstrumentSystemFrame& frame) override;
  CKQFrameInterface* CreateMonitorView(CInstrumentSystemFrame& frame) override;

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 protected:
  SelectedTransducerCalibration(CCalSystem& system, const SInfo& info, uint32_t positions, int setupTemplate);

  STransducerCalibration MakeCommand() const;

 private:
  STransducerSelection selection_;
  uint32_t positions_;
  int setupTemplate_;
};

/// Zeroes transducers under vacuum.
class CCalTypeZero final : public SelectedTransducerCalibration {
 public:
  explicit CCalTypeZero(CCalSystem& system);
  void AppendCommand(CScrScript5917& script) const override;
};

/// Matches the ports' transducers to the manifold's.
class CCalTypeMatch final : public SelectedTransducerCalibration {
 public:
  explicit CCalTypeMatch(CCalSystem& system);
  void AppendCommand(CScrScript5917& script) const override;
};

/// Matches the servo valve to the manifold's high-range transducer.
class CCalTypeServo final : public CCalExtType {
 public:
  explicit CCalTypeServo(CCalSystem& system);
  void AppendCommand(CScrScript5917& script) const override;
  CKQFrameInterface* CreateSetupView(CInstrumentSystemFrame& frame) override;
  CKQFrameInterface* CreateMonitorView(CInstrumentSystemFrame& frame) override;
};
