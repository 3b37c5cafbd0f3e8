#pragma once

#include "report_model/items/data_set_column.h"
#include "report_model/items/report_image_data.h"
#include "report_model/items/report_table_data.h"
#include "report_model/items/report_text_data.h"

/// The block at the top of a report page. It is made of ordinary items, whose tables show the header's own data sets.
class CReportHeaderData final : public CReportDataItemBase {
 public:
  CReportHeaderData();

  void SetTitle(const CStr& title);
  bool GetShowTitle() const { return showTitle_; }
  void SetShowTitle(bool show) { showTitle_ = show; }
  bool GetShowLogo() const { return showLogo_; }
  void SetShowLogo(bool show) { showLogo_ = show; }
  /// In inches. The logo is centred on the page.
  void SetLogoSize(double height, double width);
  /// False when the file cannot be opened.
  bool SetLogoFile(const CStr& path);

  /// The first of the heading's four cells, normally the program's title.
  void AddHeadingLine(const CStr& text);
  /// The second cell: where the data was measured. Empty texts and numbers below 1 are left out. `serialNumber` is
  /// labelled as one unless `asSerialNumber` is false: the origin that an imported file names stands alone.
  void SetHeadingInfo(const CStr& instrument, const CStr& serialNumber, int unit, int port, int subPort,
                      bool asSerialNumber = true);
  /// The third cell, the page number.
  void SetHeadingNumber(int number);

  void AddInfoLine(const CStr& label, const CStr& value);
  /// An empty label becomes "File:".
  void AddFileLine(const CStr& value, const CStr& label = CStr());
  /// Two pairs go to a row; those beyond ten rows are dropped.
  void AddSampleInfoPair(const CStr& label, const CStr& value);
  /// Notes beyond the seventh are dropped.
  void AddNote(const CStr& text);
  /// An empty text changes nothing.
  void SetComment(const CStr& text);
  /// Gives the preparation table that many centred columns of equal width.
  void SetPrepColumns(int count);
  /// Ignored for a column that does not exist.
  void AddPrepCell(int column, const CStr& text);

  const CReportImageData& GetLogo() const { return logo_; }
  const CReportTextData& GetTitleItem() const { return title_; }
  const CReportTableData& GetHeadingTable() const { return heading_; }
  const CReportTableData& GetInfoTable() const { return info_; }
  const CReportTableData& GetSampleInfoTable() const { return sampleInfo_; }
  const CReportTextData& GetCommentItem() const { return comment_; }
  const CReportTableData& GetNotesTable() const { return notes_; }
  const CReportTableData& GetPrepTable() const { return prep_; }
  /// The eight items above, from the top of the page downwards.
  std::array<const CReportDataItemBase*, 8> GetSubItems() const;
  const CDataSetList& GetDataSets() const { return dataSets_; }

  void MoveTo(int left, int top, bool notify = true) override;
  void SetSize(int width, int height, bool notify = true) override;
  SSheetExtent ExportToSheet(CReportSheet& sheet, int row, int column) const override;
  void Write(ByteWriter& out) const override;
  bool Read(ByteReader& in) override;

 private:
  /// Two labels and their values a row, as the page shows them, with each quantity taken apart.
  SSheetExtent ExportSampleInfo(CReportSheet& sheet, int row, int column) const;
  std::array<CReportDataItemBase*, 7> GetItemsThatFollowTheHeader();
  CDataSetColumn& DataSet(std::uint32_t number);
  void AddTableColumn(CReportTableData& table, const CStr& title, std::uint32_t dataSet, int width,
                      EReportAlignment alignment);
  void SetUpTables();
  void ReadDataSets(ByteReader& in);

  CDataSetList dataSets_;
  CReportImageData logo_;
  CReportTextData title_;
  CReportTableData heading_;
  CReportTableData info_;
  CReportTableData sampleInfo_;
  CReportTableData notes_;
  CReportTextData comment_;
  CReportTableData prep_;
  int prepColumnCount_ = 0;
  bool showTitle_ = true;
  bool showLogo_ = true;
};
