#include <gmock/gmock.h>

#include "foundation/storage/file_manager.h"
#include "foundation/storage/subset_file.h"
#include "report_fixtures.h"
#include "report_model/export_opts.h"
#include "report_model/items/report_text_data.h"
#include "report_model/ordane_report_options.h"
#include "report_model/pressure_range.h"
#include "report_model/report_hooks.h"
#include "report_model/report_model.h"
#include "support/environment.h"

using namespace test;
using namespace report_id;
using testing::ElementsAre;

namespace {

class ReportOptions : public testing::Test {
 protected:
  /// A record from its version byte to the end of the selection.
  static ByteWriter RecordStart(std::uint8_t version, int layout, std::vector<ReportId> ids, int count) {
    ByteWriter out;
    out.U8(version);
    if (version >= 3) out.U16(layout);
    out.U16(count);
    ids.resize(CReportOptionsBase::kMaxSelected);
    for (ReportId id : ids) out.U16(id);
    return out;
  }

  CFileManager manager{L"5917"};
  Catalogue catalogue;
  COrdaneReportOptions options{catalogue, nullptr};
};

}  // namespace

TEST(ReportType, KeepsItsIdAndReadsOldTexts) {
  SimpleReportType type(nullptr, ChemLangmuir, text::DestinationFile);
  ByteWriter out;
  out.U8(1);
  out.FixedNarrow(L"Old name", 80);
  out.FixedNarrow(L"Old title", 80);
  out.Raw(Hex("AAAAAAAA F401 0000 05"));
  ASSERT_TRUE(ReadAll(type, out.Data()));
  EXPECT_EQ(type.GetDefaultName(), L"File");

  ByteWriter expected;
  expected.Write(std::uint8_t{1}, CStr(L"Old name"), CStr(L"Old title"));
  expected.Raw(Hex("00000000 EC03 0000 05"));
  EXPECT_EQ(BytesOf(type), expected.Data());
}

TEST(ReportType, CollectsTheErrorsOfOneRun) {
  Catalogue catalogue;
  CReportTypeBase& type = *catalogue.GetAt(0);
  EXPECT_TRUE(type.AddError(L"a") && type.AddError(L"a") && type.ReportNoDataError());
  type.SetCollectErrors(false);
  EXPECT_FALSE(type.ReportMemoryError());
  EXPECT_THAT(type.GetErrors(),
              ElementsAre(L"a", L"a", L"1001-  INTERNAL ERROR: No sample data items passed to class SimpleReportType"));
  catalogue.ResetErrors();
  EXPECT_FALSE(type.HasErrors());
}

TEST(PtrTable, DeletesOnlyWhatItOwns) {
  const auto tracked = std::make_shared<int>();
  using Element = std::shared_ptr<int>;
  {
    PtrTable<Element> owner;
    for (int i = 0; i < 3; ++i) owner.Adopt(std::make_unique<Element>(tracked));
    PtrTable<Element>().Add(owner.GetAt(0));
    EXPECT_FALSE(owner.RemoveAt(3));
    EXPECT_TRUE(owner.RemoveAt(1));
    EXPECT_EQ(tracked.use_count(), 3);
  }
  EXPECT_EQ(tracked.use_count(), 1);
}

TEST_F(ReportOptions, ProduceWhatIsSelectedAndOfferedInTheOrderOfTheList) {
  for (ReportId id : {ChemOptions, ChemSinfelt, ChemLangmuir, ChemLangmuir, ChemTemkin, ChemIsotherm}) {
    options.AddSelected(id);
  }
  options.RemoveSelected(ChemIsotherm);
  EXPECT_THAT(options.GetSelectedIds(), ElementsAre(ChemOptions, ChemSinfelt, ChemLangmuir));
  EXPECT_EQ(options.GetSelectedCount(), 2);
  EXPECT_EQ(options.GetSelectedReportType(0)->GetOptionCode(), ChemLangmuir);
  EXPECT_EQ(options.GetSelectedReportType(5)->GetOptionCode(), ChemIsotherm);
  EXPECT_EQ(options.GetSelectedReportType(0)->GetParent(), &options);
  SetOption(EOption::ServiceMode);
  EXPECT_EQ(options.GetSelectedCount(), 3);
}

TEST_F(ReportOptions, StoredForm) {
  options.AddSelected(ChemLangmuir);
  options.GetOverlays().SetNames({L"b.SMP"});
  ByteWriter expected = RecordStart(7, 3, {1004}, 1);
  expected.Write(CStr(L"Report Options"), CStr());
  expected.Raw(Hex("0000 0000 0100 0100"));
  expected.Write(CStr(L"tvxlogo.svg"), 0.25, 2.0, std::uint8_t{5}, CStr(L"b.SMP"), std::array<CStr, 49>{});
  expected.Write(std::uint16_t{1}, 3.0);
  EXPECT_EQ(BytesOf(options), expected.Data());
}

TEST_F(ReportOptions, ReadTheOldestLayout) {
  GetReportHooks().createOldMetalTable = [] { return std::make_unique<CPressureRange>(); };  // Any record will do.
  options.GetOverlays().SetNames(std::vector<CStr>(5, L"stale.SMP"));
  ByteWriter out = RecordStart(2, 0, {120, 128, 124}, 3);
  out.FixedNarrow(L"Old", 41);
  out.FixedNarrow(L"Title", 51);
  out.Raw(Hex("0100 0000 01"));
  for (const wchar_t* name : {L"a.SMP", L"", L""}) out.FixedNarrow(name, 80);
  out.Raw(Hex("01 0100 0000 E0010000000000"));
  out.Write(Padding{80}, CPressureRange());
  ASSERT_TRUE(ReadAll(options, out.Data()));
  EXPECT_THAT(options.GetSelectedIds(), ElementsAre(ChemIsotherm, ChemLangmuir));
  EXPECT_THAT(options.GetOverlays().GetNames(), ElementsAre(L"a.SMP"));
  EXPECT_EQ(options.GetHeaderTitle(), L"Title");
  EXPECT_TRUE(options.GetShowTitle() && options.GetDataCheck() && options.GetOldMetalTable());
  EXPECT_FALSE(options.GetShowLogo() || options.GetFillerRod());
}

TEST_F(ReportOptions, RefuseMoreSelectedThanTheTableHolds) {
  Bytes record = BytesOf(options);
  record[3] = 31;
  EXPECT_FALSE(ReadAll(options, record));
}

TEST_F(ReportOptions, CarryTheirReportTypesThroughAFile) {
  const CFileSpec path = HomeFile(L"a.RPO");
  {
    Catalogue shorter;
    shorter.RemoveAt(0);
    COrdaneReportOptions saved(shorter, &manager, path, EAccessMode::Edit);
    saved.SetDescription(L"Platinum");
    saved.AddSelected(ChemLangmuir);
    OptionOf(saved.GetReportList(), ChemLangmuir) = 7;
    ASSERT_TRUE(saved.Save());
  }
  EXPECT_EQ(manager.GetFileAttribute(path, attribute::DocumentTag), L"ROpts");

  COrdaneReportOptions other(catalogue, &manager, HomeFile(L"b.RPO"), EAccessMode::Edit);
  OptionOf(other.GetReportList(), ChemIsotherm) = 9;
  ASSERT_TRUE(other.ReadFrom(path));
  EXPECT_EQ(other.GetDescription(), L"Platinum");
  EXPECT_TRUE(other.IsSelectedId(ChemLangmuir));
  EXPECT_EQ(OptionOf(other.GetReportList(), ChemLangmuir), 7);
  EXPECT_EQ(OptionOf(other.GetReportList(), ChemIsotherm), 0);
}

TEST_F(ReportOptions, AsAPartLeaveTheDocumentsAttributesAlone) {
  COrdaneReportOptions document(CReportListBase(), &manager, HomeFile(L"a.SMP"), EAccessMode::Edit);
  document.GetSubsetFile()->SetAttribute(attribute::DocumentTag, L"Sample");
  COrdaneReportOptions(catalogue, &document).SetDefaults();
  EXPECT_EQ(document.GetSubsetFile()->GetAttribute(attribute::DocumentTag), L"Sample");
}

TEST_F(ReportOptions, ListThemselves) {
  options.AddSelected(ChemOptions);
  options.GetHeaderOptions().showLogo = false;
  options.SetFillerRod(false);
  options.GetOverlays().SetNames({L"b.SMP"});
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Options");
  const auto* last = dynamic_cast<CReportTextData*>(options.AddToReport(page, model, {}, nullptr));
  EXPECT_THAT(RowsOf(*page->GetItems().front()),
              ElementsAre(L"Report options:|Report Options", L"Show report title:|Yes", L"Report title:|",
                          L"Show logo:|No", L"Filler rod correction:|No", L"Overlay sample:|b.SMP"));
  EXPECT_EQ(page->GetItems().size(), 5u);
  EXPECT_EQ(last->GetText(), L"        Other: Yes");
}
