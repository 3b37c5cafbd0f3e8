#pragma once

class QWidget;

/// Opens a modeless dialog in which the user chooses the units. Each click takes effect at once in all windows, and
/// Cancel brings back the units that were active when it opened. The dialog deletes itself.
void ShowUnitSelectionDialog(QWidget* parent);
