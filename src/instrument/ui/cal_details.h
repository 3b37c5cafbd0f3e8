#pragma once

class QWidget;
struct SInstCalSummary;

/// Modal dialogs that list what the analyzer reports of its calibration.
void ShowTemperatureDetails(QWidget* parent, const SInstCalSummary& summary);
void ShowPressureDetails(QWidget* parent, const SInstCalSummary& summary);
