#pragma once

#include <map>

#include "report_model/items/data_set_column.h"
#include "report_model/items/report_table_data.h"
#include "report_model/report_list_base.h"
#include "texts/report_model.h"

namespace test {

class MemorySheet final : public CReportSheet {
 public:
  void SetText(int row, int column, const CStr& text) override { texts[{row, column}] = text; }
  void SetNumber(int row, int column, double value) override { numbers[{row, column}] = value; }

  std::map<std::pair<int, int>, CStr> texts;
  std::map<std::pair<int, int>, double> numbers;
};

/// Each row of the table, its cells joined by "|".
inline std::vector<CStr> RowsOf(const CReportDataItemBase& item) {
  const auto& table = dynamic_cast<const CReportTableData&>(item);
  std::vector<CStr> rows(table.GetRowCount());
  for (int row = 0; row < table.GetRowCount(); ++row) {
    for (const STableColumnInfo* column : table.GetVisibleColumns()) {
      rows[row] += CStr(column->id > 0 ? L"|" : L"") + column->GetCellText(row);
    }
  }
  return rows;
}

/// A report type with one stored option. Its id also serves as its subset type.
class SimpleReportType : public CReportTypeBase {
 public:
  SimpleReportType(CCoordSubset* parent, ReportId id, TextId name, EOption category = EOption::ChemisorptionReports)
      : CReportTypeBase(parent, {category, id, text::FileListTitle, name, true}), nameId_(name) {
    Load();
  }

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override {
    return std::make_unique<SimpleReportType>(parent, GetOptionCode(), nameId_, GetCategory());
  }
  SubsetType GetTypeId() const override { return GetOptionCode(); }
  CStr GetTypeKey() const override { return L"SimpleReportType"; }
  CStr GetDisplayName() const override { return GetDefaultName() + L" Report"; }
  int GetSubReportCount() const override { return 1; }
  bool HasOptions() const override { return GetOptionCode() != report_id::ChemOptions; }

  void SetDefaults() override { option = 0; }
  bool ReadData(ByteReader& in) override { return CReportTypeBase::ReadData(in) && in.Read(option); }
  bool WriteData(ByteWriter& out) const override { return CReportTypeBase::WriteData(out) && out.Write(option); }

  std::uint8_t option = 0;

 private:
  TextId nameId_;
};

/// Isotherm "Screen", a service-only Sinfelt "Printer", Langmuir "File", and options "Other" without options.
struct Catalogue : CReportListBase {
  Catalogue() {
    SetOption(EOption::ChemisorptionReports);
    Adopt(std::make_unique<SimpleReportType>(nullptr, report_id::ChemIsotherm, text::DestinationScreen));
    Adopt(std::make_unique<SimpleReportType>(nullptr, report_id::ChemSinfelt, text::DestinationPrinter,
                                             EOption::ServiceMode));
    Adopt(std::make_unique<SimpleReportType>(nullptr, report_id::ChemLangmuir, text::DestinationFile));
    Adopt(std::make_unique<SimpleReportType>(nullptr, report_id::ChemOptions, text::DestinationOther));
  }
};

inline std::uint8_t& OptionOf(const CReportListBase& list, ReportId id) {
  return static_cast<SimpleReportType*>(list.FindById(id))->option;
}

}  // namespace test
