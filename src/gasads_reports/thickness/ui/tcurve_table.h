#pragma once

#include "gasads_reports/ui/rising_point_table.h"
#include "platform/texts.h"

class CTCurveFileEditor;
class QWidget;
class UserDefinedEquation;

/// The points of a user-defined thickness curve in a grid of relative pressure and thickness, which it keeps in step
/// with the curve. Both columns must rise from row to row; the smallest point is (1e-9, 0.001 Å) and the largest the
/// upper limits of the two values.
class CTCurveTable final : public CRisingPointTable {
 public:
  CTCurveTable(CTCurveFileEditor* editor, int gridId);

  void SetupGrid() override;

  /// Ask for a file; false when the user cancelled. A file that cannot be read or written is reported.
  bool ReadThicknessFile();
  bool SaveThicknessFile();
  /// Replaces the points by those of the file, and the curve's title by its shortened path. A file that cannot be
  /// opened is reported and changes nothing; text that is no number is reported and ends the points.
  void ReadThicknessFile(const CStr& path);
  /// The file's text: a line of the two cells for each row.
  std::string MakeThicknessText() const;

 protected:
  PointTable& GetPoints() const override;
  void PointsChanged() override;
  void CellAccepted() override;

 private:
  void NotifyModified();

  CTCurveFileEditor* editor_;
};

/// Asks for a thickness file ("*.THK") in the folder of reference files, with the title given or the usual one for
/// reading or saving; the path that the user chose, or empty. Saving asks before a file is replaced.
CStr AskForThicknessFile(QWidget* parent, bool saving, TextId title = TextId::None);
