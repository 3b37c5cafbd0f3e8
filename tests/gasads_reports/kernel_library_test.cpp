#include <gmock/gmock.h>

#include <filesystem>
#include <limits>

#include "gasads_reports/kernels/model_file.h"
#include "gasads_reports/kernels/model_list.h"
#include "gasads_reports/kernels/regularization.h"
#include "platform/encoding.h"
#include "platform/file_system.h"
#include "platform/home_folder.h"
#include "support/captured_messages.h"
#include "support/shipped_gases.h"
#include "texts/kernel_reports.h"

namespace {

/// Bytes as they stand in a file, written out field by field.
class HandBytes {
 public:
  HandBytes& U8(std::uint8_t v) { return Put(v); }
  HandBytes& U16(std::uint16_t v) { return Put(v); }
  HandBytes& U32(std::uint32_t v) { return Put(v); }
  HandBytes& F64(double v) { return Put(v); }
  HandBytes& Text(const std::wstring& text) {
    U8(0xE0).U16(1).U32(text.empty() ? 0 : static_cast<std::uint32_t>(2 * text.size() + 2));
    for (const wchar_t c : text) U16(static_cast<std::uint16_t>(c));
    if (!text.empty()) U16(0);
    return *this;
  }
  HandBytes& Narrow(const std::string& text, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) U8(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
    return *this;
  }
  /// A current identifier: version 2, pore size, variant 0, cylinder, 77.35 K.
  HandBytes& Identifier(const std::wstring& name, const std::wstring& adsorptive = L"N2",
                        const std::wstring& description = L"D") {
    return U8(2).U16(0).U16(0).U16(1).F64(77.35).Text(adsorptive).Text(name).Text(L"T").Text(description);
  }
  /// A model of two pressures and two widths; `rows` kernel rows.
  HandBytes& Model(const std::wstring& name, std::uint32_t rows = 2, const std::wstring& description = L"D") {
    Identifier(name, L"N2", description).F64(0.0245);
    U32(2).F64(0.1).F64(0.5);
    U32(2).F64(20).F64(40);
    U32(rows).U32(2);
    for (std::uint32_t i = 0; i < 2 * rows; ++i) F64(0.1 * (i + 1));
    return *this;
  }
  const Bytes& Get() const { return bytes_; }

 private:
  template <class T>
  HandBytes& Put(T value) {
    const auto* raw = reinterpret_cast<const std::uint8_t*>(&value);  // This machine is little-endian.
    bytes_.insert(bytes_.end(), raw, raw + sizeof value);
    return *this;
  }
  Bytes bytes_;
};

std::wstring ModelsFolder() { return HomeFolder() + L"models/"; }

void Put(const std::wstring& name, const Bytes& bytes) {
  MakeFolders(ModelsFolder());
  ASSERT_TRUE(WriteFileAtomically(ModelsFolder() + name, bytes));
}

TEST(KernelModelID, ReadsBothStoredVersionsAndWritesTheCurrentOne) {
  CDFTModelID id;
  const Bytes stored = HandBytes().Identifier(L"Kelvin").Get();
  ByteReader current(stored);
  ASSERT_TRUE(id.Read(current));
  EXPECT_EQ(id.GetGeometry(), 1);
  EXPECT_EQ(id.GetTemperature(), 77.35);
  EXPECT_EQ(id.GetName(), L"Kelvin");
  EXPECT_EQ(id.GetSize(), HandBytes().Identifier(L"Kelvin").Get().size());

  // The first version kept the texts in fixed fields of 8-bit characters.
  const HandBytes old = HandBytes()
                            .U8(1)
                            .U16(1)
                            .U16(1)
                            .U16(0)
                            .F64(87.3)
                            .Narrow("Ar", 4)
                            .Narrow("Step", 40)
                            .Narrow("Title", 40)
                            .Narrow("Description", 128);
  ByteReader in(old.Get());
  ASSERT_TRUE(id.Read(in));
  EXPECT_EQ(id.GetCategory(), 1);
  EXPECT_EQ(id.GetAdsorptive(), L"Ar");
  EXPECT_EQ(id.GetDescription(), L"Description");
  ByteWriter out;
  ASSERT_TRUE(id.Write(out));
  EXPECT_EQ(out.Data()[0], 2);

  Bytes newer = HandBytes().Identifier(L"Kelvin").Get();
  newer[0] = 3;
  ByteReader refused(newer);
  EXPECT_FALSE(id.Read(refused));
  EXPECT_EQ(id.GetName(), L"Invalid");
}

TEST(KernelModelID, KeysOnKindAndNameAndMatchesWithin2K) {
  const CDFTModelID a(0, 0, 1, 77.35, L"N2", L"Kelvin", L"", L"");
  EXPECT_TRUE(a.IsSameModel(CDFTModelID(0, 0, 1, 87.3, L"Ar", L"KELVIN", L"x", L"y")));
  EXPECT_FALSE(a.IsSameModel(CDFTModelID(0, 1, 1, 77.35, L"N2", L"Kelvin", L"", L"")));
  for (const double t : {77.0, 79.3}) EXPECT_TRUE(a.MatchesTemperature(t)) << t;
  for (const double t : {75.35, 79.35}) EXPECT_FALSE(a.MatchesTemperature(t)) << t;
  EXPECT_TRUE(a.MatchesAdsorptive(L"n2"));
}

TEST(KernelRegularization, ReadsTheFiveWeightsOfTheFirstVersionAsTheUserValue) {
  HandBytes old = HandBytes().U8(1).U16(3);
  for (const double v : {0.0, 0.001, 0.01, 0.05, 1.0}) old.F64(v);
  CDFTRegularization smoothing;
  ByteReader in(old.Get());
  ASSERT_TRUE(smoothing.Read(in));
  EXPECT_EQ(smoothing.GetIndex(), 14);
  EXPECT_EQ(smoothing.GetValue(), 0.05);
  EXPECT_EQ(smoothing.GetValueAt(13), 10);
  EXPECT_EQ(smoothing.GetValueAt(20), 0);

  HandBytes current = HandBytes().U8(2).U16(15);
  for (int i = 0; i < 15; ++i) current.F64(i);
  ByteReader in2(current.Get());
  ASSERT_TRUE(smoothing.Read(in2));
  EXPECT_EQ(smoothing.GetIndex(), 0);
  EXPECT_EQ(smoothing.GetValueAt(7), 7);
  EXPECT_EQ(smoothing.GetSize(), 123u);
}

TEST(KernelFile, ReadsWhatWasWrittenByHandAndRefusesShortOrMismatchedFiles) {
  SKernelData data;
  const Bytes file = HandBytes().Model(L"K").Get();
  ByteReader in(file);
  ASSERT_TRUE(ReadKernel(in, data));
  EXPECT_EQ(data.threshold, 0.0245);
  EXPECT_EQ(data.widths[1], 40);
  EXPECT_EQ(data.kernel(1, 0), 0.1 * 3);
  EXPECT_EQ(KernelFileBytes(data.id, data.threshold, data.pressures, data.widths, data.kernel), file);

  const Bytes withExtraRow = HandBytes().Model(L"K", 3).Get();
  ByteReader extraRow(withExtraRow);
  EXPECT_FALSE(ReadKernel(extraRow, data));

  // Counts of 357,913,941 rows by 536,870,911 columns with no values behind them.
  Bytes huge = HandBytes()
                   .Identifier(L"K")
                   .F64(0.0245)
                   .U32(2)
                   .F64(0.1)
                   .F64(0.5)
                   .U32(2)
                   .F64(20)
                   .F64(40)
                   .U32(357'913'941)
                   .U32(536'870'911)
                   .Get();
  ByteReader tooShort(huge);
  SKernelData untouched;
  EXPECT_FALSE(ReadKernel(tooShort, untouched));
  EXPECT_EQ(untouched.kernel.GetRowCount(), 0);
  huge.resize(huge.size() - 20);  // Into the widths.
  ByteReader cut(huge);
  EXPECT_FALSE(ReadKernel(cut, untouched));

  // A value that is no finite number, wherever it stands.
  for (const double unsound : {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()}) {
    for (int place = 0; place < 4; ++place) {
      SKernelData bad = data;
      double& value = place == 0   ? bad.threshold
                      : place == 1 ? bad.pressures[1]
                      : place == 2 ? bad.widths[0]
                                   : bad.kernel(1, 1);
      value = unsound;
      const Bytes written = KernelFileBytes(bad.id, bad.threshold, bad.pressures, bad.widths, bad.kernel);
      ByteReader unsoundIn(written);
      SKernelData read;
      EXPECT_FALSE(ReadKernel(unsoundIn, read)) << place;
    }
  }
}

TEST(KernelLibrary, ListsModelFilesByNameInAnyCaseAndStopsAtAnUnreadableOne) {
  test::CapturedMessages messages;
  Put(L"b.df2", HandBytes().Model(L"Second").Get());
  Put(L"A.DF3", HandBytes().Model(L"First").Get());
  // A description of 30,000 characters puts the end of the identifier some 60 KB into the file.
  const std::wstring longDescription(30'000, L'x');
  Put(L"d.df2", HandBytes().Model(L"Long", 2, longDescription).Get());
  Put(L"e.DF2", HandBytes().Model(L"Last").Get());
  Put(L"f.DF2", Bytes{2, 0, 0});  // Cut short inside its identifier: the scan ends here.
  Put(L"g.DF2", HandBytes().Model(L"After").Get());
  Put(L"notes.txt", Bytes{1});

  const CDFTModelList library(ModelsFolder());
  ASSERT_EQ(library.GetCount(), 4);
  EXPECT_EQ(library.GetDescription(0)->GetName(), L"First");
  EXPECT_EQ(library.GetDescription(0)->GetFileKind(), CDFTModelID::eDualFile);
  EXPECT_EQ(library.GetDescription(1)->GetFileKind(), CDFTModelID::eSingleFile);
  EXPECT_EQ(library.GetDescription(2)->GetName(), L"Long");
  EXPECT_EQ(library.GetDescription(2)->GetDescription().Str(), longDescription);
  EXPECT_EQ(library.GetDescription(3)->GetName(), L"Last");
  // The library says that the scan ended early, and the log names the file once; "After" is not listed.
  EXPECT_EQ(library.GetStatus(), SStatusWord::Make(SStatusWord::eLookupFailed, SStatusWord::kBadRecord));
  EXPECT_EQ(messages.Count(text::KernelNextFileUnread), 1);
  EXPECT_TRUE(messages.Shown().empty());
  std::shared_ptr<CDFTModel> model;
  EXPECT_TRUE(library.LoadModel(CDFTModelID(0, 0, 1, 0, L"", L"Long", L"", L""), model).IsValid());
}

/// The note of a damaged file says what its end of the scan leaves out, wherever the file stands among the models; a
/// file of another kind after it is no model to leave out.
TEST(KernelLibrary, TheNoteOfADamagedFileSaysWhatItLeavesUnread) {
  struct Case {
    int damaged;
    int listed;
    const char* says;
  };
  const Case cases[] = {
      {0, 0, "The files after it in the folder were not read, so their models are not listed."},
      {1, 1, "The one file after it in the folder was not read, so its model is not listed either."},
      {2, 2, "It is the last model file in the folder, so only its own model is not listed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damaged);
    std::filesystem::remove_all(ModelsFolder());
    for (int i = 0; i < 3; ++i) {
      const std::wstring name = std::wstring(1, static_cast<wchar_t>(L'a' + i)) + L".DF2";
      Put(name, i == c.damaged ? Bytes{2, 0, 0} : HandBytes().Model(L"M" + std::to_wstring(i)).Get());
    }
    Put(L"z.txt", Bytes{1});
    test::CapturedMessages messages;
    const CDFTModelList library(ModelsFolder());
    EXPECT_EQ(library.GetCount(), c.listed);
    const std::string note = library.GetUnreadFileText().ToUtf8();
    EXPECT_THAT(note, testing::HasSubstr(c.says));
    EXPECT_THAT(note,
                testing::HasSubstr(std::string(1, static_cast<char>('a' + c.damaged)) + ".DF2 could not be read"));
    EXPECT_EQ(messages.All().size(), 1U);
    EXPECT_TRUE(messages.Shown().empty());
  }
}

TEST(KernelLibrary, LoadsTheFirstModelOfAKeyAndRefusesAnInconsistentFile) {
  Put(L"a.DF2", HandBytes().Model(L"Kelvin").Get());
  Put(L"b.DF2", HandBytes().Model(L"KELVIN").Get());
  Put(L"c.DF2", HandBytes().Model(L"Broken", 3).Get());
  const CDFTModelList library(ModelsFolder());
  ASSERT_EQ(library.GetCount(), 3);

  std::shared_ptr<CDFTModel> model;
  EXPECT_TRUE(library.LoadModel(CDFTModelID(0, 0, 1, 0, L"", L"kelvin", L"", L""), model).IsValid());
  ASSERT_TRUE(model);
  EXPECT_EQ(model->GetKernel()(1, 1), 0.4);
  EXPECT_EQ(library.FindIndex(CDFTModelID(0, 0, 1, 0, L"", L"Kelvin", L"", L"")), 0);

  EXPECT_EQ(library.LoadModel(CDFTModelID(0, 0, 1, 0, L"", L"Broken", L"", L""), model),
            SStatusWord::Make(SStatusWord::eInvalid, SStatusWord::eUnreadable));
  EXPECT_FALSE(model);
  EXPECT_EQ(library.LoadModel(CDFTModelID(0, 0, 0, 0, L"", L"Kelvin", L"", L""), model),
            SStatusWord::Make(SStatusWord::eLookupFailed, SStatusWord::eNotFound));
}

TEST(KernelLibrary, AMissingFolderIsAnEmptyLibraryAndSaysSo) {
  test::CapturedMessages messages;
  CDFTModelID::Init();
  ASSERT_TRUE(GetDFTModelList());
  EXPECT_EQ(GetDFTModelList()->GetCount(), 0);
  EXPECT_FALSE(HasDFTModels());
  EXPECT_EQ(messages.Count(text::KernelLibraryMissing), 1);
  EXPECT_FALSE(CDFTModelID(0, 0, 1, 0, L"", L"Kelvin", L"", L"").FindModel());
}

TEST(KernelLibrary, SaveModelWritesTheNextFreeNumberAndReloads) {
  for (int i = 0; i < 3; ++i) Put(L"model" + std::to_wstring(i) + L".DF2", HandBytes().Model(L"M").Get());
  CDFTModelList library(ModelsFolder());
  const CDFTModelID id(1, 0, 0, 77.35, L"N2", L"New", L"", L"");
  library.SaveModel(id, 0.5, CDoubleArray{0.1}, CDoubleArray{100}, CDoubleMatrix(1, 1));
  EXPECT_EQ(library.GetCount(), 4);
  EXPECT_TRUE(GetFileStatus(ModelsFolder() + L"model3.DF2"));
  std::shared_ptr<CDFTModel> model;
  EXPECT_TRUE(library.LoadModel(id, model).IsValid());
}

TEST(KernelLibrary, ShipsTheClassicalKernelsEachOnceAndNamedWithItsGas) {
  std::filesystem::copy(ToUtf8(ShippedDataFolder()) + "home/models", ToUtf8(ModelsFolder()));
  CDFTModelID::Init();
  const CDFTModelList& library = *GetDFTModelList();
  ASSERT_EQ(library.GetCount(), 5);
  std::vector<std::wstring> names;
  for (int i = 0; i < library.GetCount(); ++i) {
    const auto* model = library.GetDescription(i);
    names.push_back(model->GetName().Str());
    EXPECT_EQ(model->GetTitle(), L"Classical model, not DFT");
    EXPECT_TRUE(model->GetName().StartsWith(model->GetAdsorptive()));
    EXPECT_EQ(model->IsDualCapable(), model->GetName().EndsWith(L"HK slit"));
  }
  EXPECT_THAT(names, testing::ElementsAre(L"Ar HK slit", L"N2 HK slit", L"N2 Kelvin cylinder", L"N2 Kelvin slit",
                                          L"N2 Langmuir energy"));
  const std::shared_ptr<CDFTModel> cylinder = CDFTModelID(0, 0, 1, 0, L"", L"N2 Kelvin cylinder", L"", L"").FindModel();
  ASSERT_TRUE(cylinder);
  EXPECT_EQ(cylinder->GetWidthCount(), 80);
  EXPECT_NEAR(cylinder->GetThreshold(), 0.85 * 0.0288434, 1e-6);
  // The widest pore is full at the top row: the liquid's density.
  EXPECT_NEAR(cylinder->GetFillDensity(cylinder->GetPressureCount() - 1, 79), 0.0288434, 1e-6);
}

}  // namespace
