#pragma once

class CFileSpec;
class CRSGraphAxisData;
class QWidget;

enum class EGridStyle { Solid = 0, Dotted = 1 };

/// The grid lines that new graphs get.
struct SGridSettings {
  /// Which lines one axis has, by its kind of scale.
  struct Axis {
    bool operator==(const Axis&) const = default;

    bool linearMajor = false;
    bool linearMinor = false;
    bool logarithmicMajor = false;
    bool logarithmicMinor = false;
  };

  /// Falls back on the keys of older versions unless all of the present ones are complete.
  void Read(const CFileSpec& settings);
  [[nodiscard]] bool Write(const CFileSpec& settings) const;
  void Apply(const Axis& lines, CRSGraphAxisData& axis) const;
  /// Runs the dialog; false, and no change, when it is cancelled.
  bool Edit(QWidget* parent);

  bool operator==(const SGridSettings&) const = default;

  Axis horizontal;
  Axis vertical;
  EGridStyle majorStyle = EGridStyle::Solid;
  EGridStyle minorStyle = EGridStyle::Solid;
};
