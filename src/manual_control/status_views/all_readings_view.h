#pragma once

#include <functional>
#include <vector>

#include "link/records/manual_status.h"
#include "ui_framework/views/form_view.h"
#include "units/base_units.h"
#include "units/formatter.h"

/// A form that shows readings of the manual status, in the active units.
class CAllReadingsView : public CKQFormView, private CBaseUnitsNotify {
 public:
  struct SReading {
    using Getter = std::function<float(const SManualStatusRecord&)>;

    const TFormatter<double>* formatter;
    int valueId;
    Getter value;
    int unitId;
    /// 0 for a reading that has no second value.
    int secondId = 0;
    Getter second;
  };

  CAllReadingsView(CPanelHost* frame, int templateId, std::vector<SReading> readings);

  void UpdateReadings(const SManualStatusRecord& record);

 private:
  void OnUnitsChanged() override { RefreshTexts(); }
  void RefreshTexts();

  std::vector<SReading> readings_;
  SManualStatusRecord record_;
};
