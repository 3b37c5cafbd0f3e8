#pragma once

#include "foundation/records/date_time_value.h"
#include "samples/run_data_subset.h"

/// The header of a sample's measured data: what produced it, and when. Each product derives from it, appends its points
/// to the record, says in `WriteShared` how it writes beside another writer, and ends its constructor with `Load`.
class CollectedDataBase : public RunDataSubset {
 public:
  CollectedDataBase(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
      : RunDataSubset(manager, path, mode) {}
  explicit CollectedDataBase(CCoordSubset* parent) : RunDataSubset(parent) {}

  /// The kind of unit that produced the data, as a printable character.
  char GetKindLetter() const;
  std::uint8_t GetKindCode() const { return kindCode_; }
  void SetKindCode(std::uint8_t code) { kindCode_ = code; }
  /// The number of the unit.
  std::uint16_t GetSubKindCode() const { return subKindCode_; }
  void SetSubKindCode(std::uint16_t code) { subKindCode_ = code; }
  /// The port, counted from 1.
  std::uint16_t GetSourceIndex() const { return sourceIndex_; }
  void SetSourceIndex(std::uint16_t index) { sourceIndex_ = index; }
  /// The program that collected the data.
  const CStr& GetSourceName() const { return sourceName_; }
  void SetSourceName(const CStr& name) { sourceName_ = name; }
  const CStr& GetExtraText() const { return extraText_; }
  void SetExtraText(const CStr& text) { extraText_ = text; }
  /// The unit's identification, or where imported data came from.
  const CStr& GetCollectionMethod() const { return collectionMethod_; }
  void SetCollectionMethod(const CStr& method) { collectionMethod_ = method; }
  std::uint16_t GetOptionWord() const { return optionWord_; }
  void SetOptionWord(std::uint16_t word) { optionWord_ = word; }

  virtual const CDateTimeValue& GetStartStamp() const { return start_; }
  virtual const CDateTimeValue& GetEndStamp() const { return end_; }
  CStr GetStartText() const { return start_.GetDateTimeText(); }
  CStr GetEndText() const { return end_.GetDateTimeText(); }
  /// In seconds since 1970.
  void SetStartTime(std::int64_t time) { start_.SetFromTime(time); }
  void SetEndTime(std::int64_t time) { end_.SetFromTime(time); }
  void ClearEndTime() { end_.Clear(); }
  void SetStartStamp(const CDateTimeValue& stamp) { start_ = stamp; }
  void SetEndStamp(const CDateTimeValue& stamp) { end_ = stamp; }

  /// Reads the stored record again, ignoring the unsaved data of other holders.
  bool CommitToFile();

  /// Whether it holds anything that a change of the type of data would throw away. Data that cannot tell says yes, so
  /// that nothing is thrown away unasked.
  virtual bool HoldsData() const { return true; }
  /// The points that it holds, of every series; 0 for data that cannot tell.
  virtual int CountPoints() const { return 0; }
  /// The status by which the editors of this data, and of the sample's method parts, lock. Entered data locks once it
  /// holds points, which the values of that moment turned into quantities: until then it has none that a later value
  /// would move, and the adsorptive and the conditions are still to be chosen.
  unsigned GetLockingStatus(unsigned status) const;

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 protected:
  /// Notes whether another holder writes this data. Overrides call it.
  void AfterLoad() override;
  bool IsWritingMode(EAccessMode mode) const override;
  bool WasHeldElsewhere() const override { return heldElsewhere_; }

 private:
  std::uint8_t kindCode_ = ' ';
  std::uint16_t subKindCode_ = 0;
  std::uint16_t sourceIndex_ = 0;
  CStr sourceName_;
  CStr extraText_;
  CStr collectionMethod_;
  std::uint16_t optionWord_ = 0;
  CDateTimeValue start_;
  CDateTimeValue end_;
  bool heldElsewhere_ = false;
};
