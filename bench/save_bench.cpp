#include <cstdlib>

#include "chemisorption_method/sample/ordane_sample.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/sql_database.h"
#include "support/environment.h"
#include "support/figure.h"

namespace {

constexpr int kPointsInEachSeries = 1000;

void Store(SqlDatabase& database, const CollectedData& data) {
  SqlTransaction transaction(database);
  bool stored = database.Run("DELETE FROM Points");
  SqlStatement insert = database.Prepare("INSERT INTO Points VALUES (?, ?, ?, ?, ?)");
  for (const COrdanePressureTable* series : {&data.GetFirstSeries(), &data.GetSecondSeries()}) {
    for (int i = 0; const CPressureData& point : *series) {
      insert.Bind(point[CPressureData::AbsolutePressure], point[CPressureData::QuantityDosed], point.option,
                  series->GetSampleTemperature(i), series->GetManifoldTemperature(i));
      stored = insert.Run() && stored;
      ++i;
    }
  }
  if (!stored || !transaction.Commit()) std::abort();
}

}  // namespace

BENCH_FIGURE(save_vs_sqlite) {
  BuildProductFeatureTable(L"5917");
  CFileManager manager(L"5917");
  COrdaneSample sample(&manager, test::HomeFile(L"run.SMP"), EAccessMode::Edit);
  CollectedData& data = sample.GetCollectedData();
  for (int i = 1; i <= kPointsInEachSeries; ++i) {
    data.AppendFirstSeriesPoint(0.5 * i, 0.01 * i, i, 308.15, 298);
    data.AppendSecondSeriesPoint(0.5 * i, 0.004 * i, i, 308.15, 298);
  }
  SqlDatabase database(test::HomeFile(L"points.db").GetPath(), SqlDatabase::EMode::Create);
  if (!database.Run("CREATE TABLE Points (Pressure, Dosed, Minute, SampleTemperature, ManifoldTemperature)"))
    std::abort();

  // Data that has not changed is not written, so every point changes.
  const auto change = [&] {
    for (COrdanePressureTable* series : {&data.GetFirstSeries(), &data.GetSecondSeries()}) {
      for (CPressureData& point : *series) point[CPressureData::QuantityDosed] += 1e-6;
    }
  };
  const auto save = [&] {
    change();
    if (!sample.Save()) std::abort();
  };
  const auto store = [&] {
    change();
    Store(database, data);
  };
  return SecondsPerRun(save) / SecondsPerRun(store);
}
