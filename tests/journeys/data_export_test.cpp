#include <QStringList>
#include <filesystem>

#include "analysis/ui/setup/analysis_select_samples_view.h"
#include "report_model/report_dest.h"
#include "report_model/ui/report_dest_sub_editor.h"
#include "support/analysis_journey.h"
#include "support/other_readers.h"

// The data that an analysis exports beside its reports, as a spreadsheet reads it.

namespace {

class DataExport : public AnalysisJourney {};

TEST_F(DataExport, AnAnalysisExportsItsPointsAsNumbersUnderAHeadingForEachColumn) {
  Start();
  Menu({"Unit 1", "Sample Analysis"});
  Assign(0, L"exported");
  std::filesystem::path folder;
  OnDialog([&] {
    SetChecked(destination_control::kExport.onSwitch, true);
    Press(destination_control::kExport.firstDestination + static_cast<int>(EReportDestinationEnum::File));
    folder = Text(destination_control::kExport.directory).toStdWString();
    Press("OK");
  });
  Window().Press(CAnalysisSelectSamplesView::kReportButton);
  StartRun();
  ASSERT_TRUE(RunToEnd());
  const std::filesystem::path file = folder / "exported.xls";
  ASSERT_TRUE(std::filesystem::exists(file)) << file;

  // Each cell of the points as its kind (1 text, 2 number) and value. The simulator measures the targets of the new
  // sample, 100 mmHg and every 40 mmHg above it, at port 1 exactly, and its repeat 0.1 mmHg higher; the seconds since
  // the first point never go back.
  const QString cells = QString::fromStdString(test::AskXlrd(CFileSpec(CStr(file.wstring())), R"(
s = book.sheet_by_index(0)
texts = s.col_values(0)
top = texts.index('Pressure (mmHg)')
print('|'.join(s.row_values(top)[:6]))
rows = [s.row(r)[:6] for r in range(top + 1, s.nrows)]
print(sorted({c.ctype for row in rows for c in row}))
pressures = [round(row[0].value, 3) for row in rows if row[0].ctype == 2]
print(pressures)
times = [row[2].value for row in rows if row[2].ctype == 2]
print(len(times), all(a <= b for a, b in zip(times, times[1:])))
)"));
  const QStringList lines = cells.split('\n');
  ASSERT_EQ(lines.size(), 4) << cells.toStdString();
  EXPECT_EQ(lines[0].toStdString(),
            "Pressure (mmHg)|Quantity Adsorbed (cm³ STP)|Elapsed Time (s)|Sample Temperature (K)|"
            "Manifold Temperature (K)|Used In (1 Diff., 2 Sinf.)");
  // Numbers, and the empty cells of the row between the two analyses.
  EXPECT_EQ(lines[1].toStdString(), "[0, 2]");
  QStringList pressures;
  for (const double base : {100.0, 100.1}) {
    for (int point = 0; point < kTargets; ++point) pressures << QString::number(base + 40 * point, 'f', 1);
  }
  EXPECT_EQ(lines[2].toStdString(), "[" + pressures.join(", ").toStdString() + "]");
  EXPECT_EQ(lines[3].toStdString(), "20 True");
}

}  // namespace
