#pragma once

/// What an export or an options listing of any document includes.
class CExportOptsBase {
 public:
  bool operator==(const CExportOptsBase&) const = default;

  bool headings = true;  ///< Titles, labels and column headings.
  bool log = false;      ///< The sample log.
};

/// What an export or an options listing of a sample includes.
class CExportOpts : public CExportOptsBase {
 public:
  /// The switches as the bit mask of the settings file, and back.
  int GetMask() const;
  void SetMask(int mask);
  bool operator==(const CExportOpts&) const = default;

  bool method = true;       ///< The sample's information, method and collected data.
  bool conditions = true;   ///< The saturation pressure, temperature and free space, where a sample has such rows.
  bool quantities = false;  ///< The columns of quantity adsorbed.
  bool codes = false;       ///< The columns of point codes and quantity dosed.
};
