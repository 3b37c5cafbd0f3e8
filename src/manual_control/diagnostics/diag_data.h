#pragma once

#include <QSize>
#include <memory>
#include <span>
#include <vector>

#include "foundation/events/time_one_shot.h"
#include "instrument/config/unit_subset.h"
#include "platform/observer_list.h"

class QPainter;
class QRect;

/// A unit's maintenance indicators, stored together as one record. A derived class adds its items, in an order that
/// never changes, and ends its constructor with `LoadOrCreate`.
class CDiagData : public UnitSubset {
 public:
  class CObserver {
   public:
    virtual ~CObserver() = default;
    virtual void OnDiagDataChanged() = 0;
  };

  /// One indicator. It ignores the kinds of value that are not its own.
  class CDiag : public CDataContainer {
   public:
    explicit CDiag(CDiagData& owner) : owner_(owner) {}

    virtual QSize GetTileSize() const { return {140, 90}; }
    /// Paints what stands on the tile.
    virtual void Draw(const QRect& tile, QPainter& painter) const = 0;

    virtual void CountEvents(std::span<const bool> /*happened*/) {}
    virtual void SetCounts(std::span<const int> /*counts*/) {}
    virtual void SetValues(std::span<const double> /*values*/) {}
    virtual void SetState(int /*state*/) {}

    /// Whether the operator is offered the reset.
    virtual bool MayReset() const { return true; }
    /// False when the operator declined, or the reset failed.
    bool Reset(bool askFirst, const CStr& unitName);

   protected:
    virtual CStr GetResetQuestion(const CStr& unitName) const = 0;
    virtual bool ResetNow();
    CDiagData& GetOwner() const { return owner_; }

   private:
    CDiagData& owner_;
  };

  CDiagData(const CFileSpec& file, const CStr& unitName) : UnitSubset(file), unitName_(unitName) {}

  int GetItemCount() const { return static_cast<int>(items_.size()); }
  /// Null for an index that has no item.
  CDiag* GetItem(int index) const;
  const CStr& GetUnitName() const { return unitName_; }

  /// Each hands the values to one item and saves the record. The operator is told when that fails.
  void SetItemState(int index, int state);
  void SetItemValues(int index, std::span<const double> values);
  void SetItemCounts(int index, std::span<const int> counts);
  void CountItemEvents(int index, std::span<const bool> happened);

  void SelectItem(int index) { selected_ = index; }
  /// Asks first.
  void ResetSelectedItem();

  /// A new observer is told at once. Observers are not owned.
  void AddObserver(CObserver* observer);
  void RemoveObserver(CObserver* observer) { observers_.Remove(observer); }
  /// Tells the observers once, shortly after the last of a burst of calls.
  void NotifyLater();

  /// Tells the operator that `file` could not be written, for the cause `error` (see `DescribeWriteFailure`).
  void ReportNotSaved(const CFileSpec& file, int error) const;

  SubsetType GetTypeId() const override;
  std::uint8_t GetVersion() const override = 0;
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 protected:
  /// Returns the item's index.
  int AddItem(std::unique_ptr<CDiag> item);

 private:
  void NotifyAndSave();

  CStr unitName_;
  ObserverList<CObserver> observers_;
  CTimeOneShot notifyTimer_{[this] { observers_.ForEach([](CObserver& observer) { observer.OnDiagDataChanged(); }); }};
  std::vector<std::unique_ptr<CDiag>> items_;
  int selected_ = -1;
};
