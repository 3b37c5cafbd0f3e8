#pragma once

#include <memory>
#include <vector>

#include "foundation/events/event_server.h"
#include "report_model/items/data_set_column.h"
#include "report_model/report_type_data.h"

/// The document of one report run: its pages and the columns of data that they show. It knows nothing of windows,
/// and its stored form is the report file (*.REP).
class CReportModel final : public CEventServer {
 public:
  using Pages = std::vector<std::unique_ptr<CReportTypeData>>;

  const CStr& GetTitle() const { return title_; }
  void SetTitle(const CStr& title) { title_ = title; }

  /// Appends a page. An earlier page of the same name is deleted.
  CReportTypeData* AddReportTypeData(const CStr& name);
  CReportTypeData* AddReportTypeData(std::unique_ptr<CReportTypeData> page);
  /// Deletes the page.
  void RemoveReportTypeData(const CReportTypeData* page);
  const Pages& GetPages() const { return pages_; }
  /// Null when there is none.
  CReportTypeData* FindPage(const CStr& name) const;

  std::uint32_t NewDataSetNumber() const { return dataSets_.NewNumber(); }
  /// A new, empty column under the lowest free number. It lives as long as the model.
  CDataSetColumn* AddDataSetColumn(const CStr& name = CStr());
  CDataSetList& GetDataSets() { return dataSets_; }
  const CDataSetList& GetDataSets() const { return dataSets_; }

  void Write(ByteWriter& out) const;
  /// Replaces the contents. False for a stream that is no report, which leaves the model as it was, and for a damaged
  /// or incomplete one, which leaves what came before the damage.
  [[nodiscard]] bool Read(ByteReader& in);

 private:
  void ReadDataSet(ByteReader& in);
  void ReadPage(ByteReader& in);

  CStr title_;
  CDataSetList dataSets_;
  Pages pages_;  ///< Declared last, so that the items die before the columns that they point to.
};
