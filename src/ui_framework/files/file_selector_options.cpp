#include "ui_framework/files/file_selector_options.h"

#include <algorithm>
#include <deque>

#include "platform/process_state.h"
#include "texts/file_selector.h"

namespace {

using Options = CFileSelectorOptions;
using Flags = std::vector<bool Options::*>;

enum Form {
  NoForm = 0,
  ReportForm = 1007,
  ReportFilesForm = 1008,
  ConvertForm = 1010,
  ExportForm = 1014,
  ListForm = 1021,
  SampleForm = 1135,
  ParametersForm = 2130,
};

Options Kind(ESelectorKind kind, Form form, const CStr& title, const CStr& okCaption, const CStr& pattern,
             const Flags& flags) {
  Options options{.kind = kind, .templateId = form, .title = title, .okCaption = okCaption, .filePattern = pattern};
  options.hasNameField = options.hasFolderField = form != NoForm;
  for (const auto flag : flags) options.*flag = true;
  if (kind == ESelectorKind::Convert) options.destinationPattern = L"SI*.DAT";
  return options;
}

std::deque<Options> PredefinedKinds() {
  using enum ESelectorKind;
  using namespace text;
  constexpr auto destination = &Options::hasDestination;
  constexpr auto second = &Options::hasSecondText;
  constexpr auto status = &Options::hasStatusFilter;
  constexpr auto choice = &Options::hasChoiceField;
  constexpr auto several = &Options::multiSelect;
  constexpr auto existing = &Options::mustExist;
  constexpr auto prompt = &Options::overwritePrompt;
  // clang-format off
  return {
      Kind(Open,           NoForm,          {},                          SelectorOpenButton,   L"*.*",   {several}),
      Kind(Save,           NoForm,          {},                          SelectorSaveButton,   L"*.*",   {prompt}),
      Kind(OpenSample,     SampleForm,      SelectorOpenTitle,           SelectorOpenButton,   L"*.SMP", {second, status, several}),
      Kind(OpenParameters, ParametersForm,  SelectorOpenParametersTitle, SelectorOpenButton,   L"*.STB", {second, several}),
      Kind(Report,         ReportForm,      SelectorReportTitle,         SelectorOpenButton,   L"*.SMP", {destination, status, several, existing}),
      Kind(PrintReport,    ReportFilesForm, SelectorReportFilesTitle,    SelectorListButton,   L"*.RPT", {destination, several, existing}),
      Kind(ListFiles,      ReportForm,      SelectorListTitle,           SelectorListButton,   L"*.SMP", {destination, status, several, existing}),
      Kind(ListReports,    ReportFilesForm, SelectorReportFilesTitle,    SelectorListButton,   L"*.RPT", {destination, several, existing}),
      Kind(Export,         ExportForm,      SelectorExportTitle,         SelectorExportButton, L"*.SMP", {destination, status, choice, several, existing}),
      Kind(Convert,        ConvertForm,     L"Convert File",             L"C&onvert",          L"*.SMP", {choice, several, existing}),
      Kind(ListSamples,    ListForm,        SelectorListTitle,           SelectorListButton,   L"*.SMP", {second, status, several}),
      Kind(ListChoice,     ListForm,        SelectorListTitle,           SelectorListButton,   L"*.SMP", {second, status, several}),
      Kind(SaveSample,     SampleForm,      SelectorSaveSampleTitle,     SelectorSaveAsButton, L"*.SMP", {second, status, prompt}),
      Kind(SaveParameters, ParametersForm,  SelectorSaveParametersTitle, SelectorSaveAsButton, L"*.STB", {second, prompt}),
  };
  // clang-format on
}

/// A deque, because callers keep pointers to its rows.
std::deque<Options>& Kinds() {
  static std::deque<Options> kinds = PredefinedKinds();
  return kinds;
}

std::vector<SConvertFileType>& ConvertFileTypes() {
  static std::vector<SConvertFileType> types;
  return types;
}

[[maybe_unused]] const bool kResets = RegisterStateReset([] { ConvertFileTypes().clear(); });

}  // namespace

bool CFileSelectorOptions::UsesOwnForm() const {
  return kind < ESelectorKind::Open || kind == ESelectorKind::ListSamples || kind == ESelectorKind::ListChoice;
}

const CFileSelectorOptions* FindFileSelectorKind(ESelectorKind kind) {
  const auto row = std::ranges::find(Kinds(), kind, &Options::kind);
  return row == Kinds().end() ? nullptr : &*row;
}

CFileSelectorOptions ExistingFileKind(ESelectorKind kind) {
  CFileSelectorOptions options = *FindFileSelectorKind(kind);
  options.mustExist = true;
  return options;
}

CFileSelectorOptions OpenOrSaveKind(bool saving) {
  return saving ? *FindFileSelectorKind(ESelectorKind::Save) : ExistingFileKind();
}

ESelectorKind RegisterFileSelectorKind(const CFileSelectorOptions& options) {
  if (options.kind < ESelectorKind::FirstProductKind) return ESelectorKind::OwnForm;
  return Kinds().emplace_back(options).kind;
}

const std::vector<SConvertFileType>& GetConvertFileTypes() { return ConvertFileTypes(); }

void SetConvertFileTypes(std::vector<SConvertFileType> rows) { ConvertFileTypes() = std::move(rows); }
