#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "foundation/str.h"

class CImportedPoreDataSetList;

/// What became of one data set of an imported text.
enum class EPoreImportStatus : std::uint16_t {
  Last = 0,       ///< Read and appended; no further heading follows.
  More = 1,       ///< Read and appended; a further heading may follow.
  Truncated = 2,  ///< Of 10,000 pairs or more; appended with its first 10,000.
  TooFewPairs = 3,
  VolumesUnordered = 4,  ///< Cumulative volumes that neither rise nor fall.
  NoHeader = 5,
  ReadFailed = 6,
  SizesUnordered = 7,  ///< Sizes neither strictly rising nor never rising.
  BadSizeUnit = 8,
  BadVolumeUnit = 9,
  BadDataKind = 10,
};

/// Reads pore-size distributions from 8-bit text into a list, and writes a report of what it could not take. This
/// reader takes the program's own simple format: a heading line "name (size unit, volume unit, kind)", then a line of
/// pore diameter and volume for each point. Numbers are read with ".".
class CImportedPoreDataParser {
 public:
  enum ESizeUnit { Angstrom = 0, Nanometer = 1, Micrometer = 2, BadSizeUnit = 3 };
  enum EVolumeUnit { Cm3PerGram = 0, BadVolumeUnit = 2 };
  enum EDataKind { Cumulative = 0, Incremental = 1, BadDataKind = 4 };

  static constexpr std::size_t kMostPairs = 10000;

  virtual ~CImportedPoreDataParser() = default;

  /// Reads data sets until the text or the room in the list ends, or a set cannot be taken. `report` is empty when
  /// everything was taken; otherwise it tells the user, set by set, with `source` as the name of the text, and how the
  /// text must look. A set whose sizes repeat is taken, and the report names the repeats. Returns the status of the
  /// last set, `ReadFailed` when there was none.
  EPoreImportStatus Parse(std::istream& in, CImportedPoreDataSetList& list, CStr& report, const CStr& source);
  EPoreImportStatus ParseDataSet(std::istream& in, CImportedPoreDataSetList& list);

  /// The words of a heading, without regard to case.
  static ESizeUnit ParseSizeUnit(const CStr& word);
  static EVolumeUnit ParseVolumeUnit(const CStr& word);
  static EDataKind ParseDataKind(const CStr& word);
  /// To the internal pore dimension, a diameter in ångström: a radius is doubled.
  static double ConvertSize(double value, int sizeUnit, bool diameter);
  /// From the user's volume unit to the internal one, for a known unit.
  static double ConvertVolume(double value, int volumeUnit);

 protected:
  /// Finds the next heading and reads its words. `end`, when not -1, is where the data of this set ends: just after
  /// the next "(" in the text. The stream then stands at the line after the heading.
  virtual bool ReadHeader(std::istream& in, CStr& name, CStr& sizeUnit, CStr& volumeUnit, CStr& dataKind,
                          bool& diameter, std::int64_t& end);
  virtual CStr GetFormatDescription() const;

  /// The next line, without its line end; false at the end of the text and for a line too long to be one of ours.
  static bool ReadLine(std::istream& in, std::string& line);
  /// Looks for the next "(" from where the stream stands, and goes back there.
  static std::int64_t FindEnd(std::istream& in);

 private:
  /// The number, counted from 1, of the set being read, and what the report says of the sets taken beside their line.
  int setNumber_ = 1;
  std::vector<CStr> remarks_;
};

/// Reads the report export of a mercury porosimeter: a line that names the Intrusion or Extrusion data, then a
/// heading line such as "Mean Diameter (nm)  Cumulative Intrusion (mL/g)".
class CIntrusaParser final : public CImportedPoreDataParser {
 protected:
  bool ReadHeader(std::istream& in, CStr& name, CStr& sizeUnit, CStr& volumeUnit, CStr& dataKind, bool& diameter,
                  std::int64_t& end) override;
  CStr GetFormatDescription() const override;
};
