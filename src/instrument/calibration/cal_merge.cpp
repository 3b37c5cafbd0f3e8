#include "instrument/calibration/cal_dat.h"
#include "platform/clock.h"

namespace {

// Whether two items of the same date are different calibrations.
bool Differ(const SCalOnePoint& a, const SCalOnePoint& b) { return a.raw != b.raw || a.value != b.value; }
bool Differ(const SCalServo& a, const SCalServo& b) { return a.a != b.a || a.b != b.b || a.c != b.c || a.d != b.d; }
bool Differ(const SCalVolume& a, const SCalVolume& b) { return a.systemVolume != b.systemVolume; }
bool Differ(const SCalFurnace& a, const SCalFurnace& b) {
  return a.voltage != b.voltage || a.resistance != b.resistance;
}
bool Differ(const SCalTable& a, const SCalTable& b) {
  constexpr int kComparedPoints = 6;
  return !std::equal(a.x.begin(), a.x.begin() + kComparedPoints, b.x.begin()) ||
         !std::equal(a.y.begin(), a.y.begin() + kComparedPoints, b.y.begin());
}

class Merger {
 public:
  template <class Item>
  void Merge(Item& stored, Item received) {
    if (received.date == kCalibratedJustNow) {
      received.date = now_;
      result.stamped = true;
    }
    result.instrumentOlder |= received.date < stored.date;
    result.fileChanged |= received.date > stored.date;
    if (received.date > stored.date || (received.date == stored.date && Differ(stored, received))) {
      stored = received;
      replaced = true;
    }
  }

  /// Each point has its own date.
  void Merge(SCalTwoPoint& stored, const SCalTwoPoint& received) {
    SCalOnePoint low{stored.raw1, stored.value1, stored.date1};
    SCalOnePoint high{stored.raw2, stored.value2, stored.date2};
    Merge(low, {received.raw1, received.value1, received.date1});
    Merge(high, {received.raw2, received.value2, received.date2});
    stored = {low.raw, high.raw, low.value, high.value, low.date, high.date};
  }

  template <class Item, std::size_t N>
  void MergeEach(std::array<Item, N>& stored, const std::array<Item, N>& received) {
    for (std::size_t index = 0; index < N; ++index) Merge(stored[index], received[index]);
  }

  SCalMergeResult result;
  /// Whether any stored item took the received one, also one of the same date.
  bool replaced = false;

 private:
  const CalDate now_ = static_cast<CalDate>(GetClock().Now());
};

}  // namespace

SCalMergeResult CCalDat::MergeFromInstrument(const SCalRecord& received, bool takeInstrument) {
  Merger merger;
  if (takeInstrument) {
    table_.manifoldTransducer = received.manifoldTransducer;
    table_.portPoints = received.portPoints;
    table_.portTables = received.portTables;
    table_.secondTransducers = received.secondTransducers;
    table_.servo = received.servo;
    table_.vacuumGauge = received.vacuumGauge;
    merger.result.fileChanged = true;
  } else {
    merger.Merge(table_.manifoldTransducer, received.manifoldTransducer);
    merger.MergeEach(table_.portPoints, received.portPoints);
    merger.MergeEach(table_.secondTransducers, received.secondTransducers);
    merger.Merge(table_.servo, received.servo);
  }
  merger.MergeEach(table_.portTables, received.portTables);
  merger.MergeEach(table_.temperatureOffsets, received.temperatureOffsets);
  merger.MergeEach(table_.temperaturePoints, received.temperaturePoints);
  merger.Merge(table_.vacuumGauge, received.vacuumGauge);
  merger.Merge(table_.volume, received.volume);
  merger.Merge(table_.furnace, received.furnace);

  // An item of the stored date with other values changes the file as much as a newer one; only the notice differs.
  if (merger.result.fileChanged || merger.replaced || !IsSaved()) SaveOrReport();  // Told again only for a change.
  return merger.result;
}
