#include "manual_control/status_views/all_readings_view.h"

#include "ui_framework/fields/static_field.h"

CAllReadingsView::CAllReadingsView(CPanelHost* frame, int templateId, std::vector<SReading> readings)
    : CKQFormView(frame, templateId), readings_(std::move(readings)) {
  for (const SReading& reading : readings_) {
    for (int id : {reading.valueId, reading.secondId, reading.unitId}) {
      if (id != 0) AddField<CKQStaticField>(id);
    }
  }
  InitView();
}

void CAllReadingsView::UpdateReadings(const SManualStatusRecord& record) {
  record_ = record;
  RefreshTexts();
}

void CAllReadingsView::RefreshTexts() {
  for (const SReading& reading : readings_) {
    SetFieldText(reading.valueId, reading.formatter->GetEditText(reading.value(record_)));
    if (reading.secondId != 0) SetFieldText(reading.secondId, reading.formatter->GetEditText(reading.second(record_)));
    SetFieldText(reading.unitId, reading.formatter->GetUnitsLabel());
  }
}
