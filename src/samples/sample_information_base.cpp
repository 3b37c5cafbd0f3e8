#include "samples/sample_information_base.h"

#include <optional>

#include "foundation/option_flags.h"
#include "foundation/profile.h"
#include "foundation/storage/subset_file.h"
#include "report_model/export_opts.h"
#include "report_model/report_options_table.h"
#include "texts/file_selector.h"
#include "texts/report_model.h"
#include "texts/samples.h"

namespace {

constexpr int kSettableFields = 3;

std::optional<int> PlaceInAlphabet(wchar_t character) {
  if (character >= L'a' && character <= L'z') return character - L'a';
  if (character >= L'A' && character <= L'Z') return character - L'A';
  return std::nullopt;
}

}  // namespace

CStr CSampleInformationBase::GetPrompt(int field) const {
  return field >= 1 && field <= kFieldCount ? Prompt[field - 1] : CStr();
}

CStr CSampleInformationBase::GetFieldValue(int field) const {
  return field >= 1 && field <= kFieldCount ? FieldValue[field - 1] : CStr();
}

void CSampleInformationBase::SetFieldValue(int field, const CStr& text) {
  if (field >= 1 && field <= kSettableFields) FieldValue[field - 1] = text;
}

bool CSampleInformationBase::IsFieldOmitted(int field) const {
  const std::array omitted{false, Omit2, Omit3, Omit4};
  return field < 1 || field > kFieldCount || omitted[field - 1];
}

void CSampleInformationBase::ReplaceDollarToken(int field, const CStr& text) {
  if (field >= 1 && field <= kSettableFields) FieldValue[field - 1].Replace(L"$", text);
}

std::uint16_t CSampleInformationBase::GetSuffixIndex() const {
  const CStr& name = GetFileSpec().GetBaseName();
  const auto first = PlaceInAlphabet(name[6]);
  if (name.GetLength() != 8 || !first) return 0;
  return *first * 26 + PlaceInAlphabet(name[7]).value_or(-1) + 1;
}

void CSampleInformationBase::SetSuffixText(const CStr& text, std::uint16_t index) {
  if (index <= kSuffixCount) SuffixText[index == 0 ? 0 : index - 1] = text;
}

TextId CSampleInformationBase::GetStatusTextId() const {
  switch (StatusWord) {
    case CollectedDataType::Collected:
      return text::DataCollected;
    case CollectedDataType::Entered:
      return text::DataEnteredByHand;
    case CollectedDataType::Calculated:
      return text::DataCalculated;
  }
  return TextId::None;
}

void CSampleInformationBase::ReadSettings() {
  for (int field = 1; field <= kFieldCount; ++field) ReadFieldSettings(field);
}

void CSampleInformationBase::ReadFieldSettings(int field) {
  if (!IsOptionSet(EOption::LogonAndAudit)) return;
  const auto read = [field](const wchar_t* key) {
    constexpr int kSize = 128;
    return ReadProfileStringAt(GetSettingsFile(), EProfileSection::Private, key + CStr::FromInt(field), {}, kSize);
  };
  Prompt[field - 1] = read(L"Prompt");
  const std::array<bool*, kFieldCount> omitted{nullptr, &Omit2, &Omit3, &Omit4};
  if (bool* omit = omitted[field - 1]) *omit = read(L"Omit").EqualsNoCase(L"Yes");
}

void CSampleInformationBase::SetDefaults() {
  StatusWord = CollectedDataType::Collected;
  FieldValue = {L"$"};
  Prompt = {text::SamplePrompt1, text::SamplePrompt2, text::SamplePrompt3, text::SamplePrompt4};
  Omit2 = Omit3 = false;
  Omit4 = true;
  Comment.Empty();
  MethodFile = text::DefaultMethodEntry;
  Mass.SetDefaults();
  AuxWord = 0;
  CodeText.Empty();
  SuffixText.fill({});
  ExtraText.fill({});
  DateTime.Clear();
  ReadSettings();
}

bool CSampleInformationBase::WriteData(ByteWriter& out) const {
  return out.Write(StatusWord, FieldValue, AsFlag16(Omit2), AsFlag16(Omit3), AsFlag16(Omit4), Prompt, Comment, Mass,
                   AuxWord, SuffixText, ExtraText, DateTime, CodeText, MethodFile);
}

bool CSampleInformationBase::ReadData(ByteReader& in) {
  const int version = StoredVersion();
  if (version < 18) Mass.SetSampleMass(in.F64());
  in.Read(StatusWord);
  if (version < 15) {
    ReadFixedWidthLayout(in);
    return in.Good();
  }

  in.Read(FieldValue, AsFlag16(Omit2), AsFlag16(Omit3), AsFlag16(Omit4), Prompt, Comment);
  if (version >= 18) {
    in.Read(Mass);
  } else {
    in.Read(Mass.Density);
  }
  in.Read(AuxWord, SuffixText, ExtraText, DateTime, CodeText);
  MethodFile = version >= 17 ? in.Str() : CStr();
  ReadSettings();
  return in.Good();
}

void CSampleInformationBase::ReadFixedWidthFields(ByteReader& in) {
  const bool oldest = StoredVersion() < 2;
  FieldValue[0] = in.FixedNarrow(oldest ? 40 : 51);
  FieldValue[1] = in.FixedNarrow(oldest ? 40 : 41);
  FieldValue[2] = in.FixedNarrow(oldest ? 40 : 41);
  in.Read(AsFlag16(Omit2), AsFlag16(Omit3));
  for (int i = 0; i < 3; ++i) Prompt[i] = in.FixedNarrow(oldest ? 40 : 21);
  if (oldest) return;

  ReadSettings();
  Comment = StoredVersion() < 4 ? CStr() : in.FixedNarrow(StoredVersion() == 4 ? 255 : 512);
}

void CSampleInformationBase::ReadFixedWidthLayout(ByteReader& in) {
  const int version = StoredVersion();
  ReadFixedWidthFields(in);

  const double density = version >= 6 ? in.F64() : 0;
  Mass.SetDensity(density >= 0.001 && density <= 500 ? density : Mass.Density.GetDefault());
  AuxWord = version >= 6 ? in.U16() : 0;

  SuffixText.fill({});
  ExtraText.fill({});
  DateTime.Clear();
  if (version >= 9) in.Read(SuffixText);
  if (version >= 10) in.Read(ExtraText[0], ExtraText[1]);
  if (version >= 11) in.Read(ExtraText[2], ExtraText[3], DateTime);

  const bool hasField4 = version >= 12;
  Omit4 = !hasField4 || in.Flag16();
  FieldValue[3] = hasField4 ? in.FixedNarrow(41) : CStr();
  Prompt[3] = hasField4 ? in.FixedNarrow(21) : CStr();
  if (hasField4) ReadFieldSettings(4);
  CodeText = version >= 14 ? in.FixedNarrow(3) : CStr();
}

CReportDataItemBase* CSampleInformationBase::AddToReport(CReportTypeData* page, CReportModel& model,
                                                         const CExportOpts& options, CReportDataItemBase* previous) {
  CReportOptionsTable table(options.headings, page, previous, {}, kReportLeft, kReportRight, model);
  if (!MethodFile.IsEmpty()) table.AddLabelIdRow(text::SampleMethodLabel, MethodFile);
  for (int field = 1; field <= kFieldCount; ++field) {
    if (!IsFieldOmitted(field)) table.AddRow(GetPrompt(field), GetFieldValue(field));
  }
  Mass.AddToReport(table);
  table.AddValueRow(text::TypeOfDataLabel,
                    StatusWord == CollectedDataType::Collected ? text::DataCollected : text::DataEntered);
  if (const CSubsetFile* file = GetSubsetFile()) {
    table.AddLabelIdRow(text::InstrumentTypeLabel, file->GetAttribute(attribute::Creator));
    const CStr& original = file->GetAttribute(attribute::CreatorProduct);
    if (!original.IsEmpty()) table.AddLabelIdRow(text::OriginalInstrumentLabel, original);
  }
  table.AddLabelIdRow(text::HeaderComments, Comment);
  return table.GetItem();
}
