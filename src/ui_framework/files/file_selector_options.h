#pragma once

#include <cstdint>
#include <vector>

#include "foundation/str.h"
#include "platform/texts.h"

/// The predefined uses of the file selector. Every kind above `ListChoice` saves; a product may register further ones.
enum class ESelectorKind : std::int32_t {
  OwnForm = 0,
  Open = 1,
  Save = 2,
  OpenSample = 3,
  OpenParameters = 4,
  Report = 5,
  PrintReport = 6,
  ListFiles = 7,
  ListReports = 8,
  Export = 9,
  Convert = 10,
  ListSamples = 11,
  ListChoice = 12,
  SaveSample = 14,
  SaveParameters = 15,
  FirstProductKind = 16,
};

/// How a file selector looks and what it accepts. Callers copy a predefined kind and change what they need.
struct CFileSelectorOptions {
  /// Whether the selector shows its own form, not the general file dialog.
  bool UsesOwnForm() const;
  bool IsSaving() const { return kind == ESelectorKind::Save || kind > ESelectorKind::ListChoice; }

  ESelectorKind kind = ESelectorKind::OwnForm;
  int templateId = 0;
  CStr title{};      ///< Empty keeps the form's.
  CStr okCaption{};  ///< Empty keeps the form's.
  CStr destinationPattern = L"*.RPT";
  CStr filePattern = L"*.*";
  bool hasDestination = false;  ///< A dialog for the report destination follows the choice.
  bool hasNameField = false;
  bool hasSecondText = false;
  bool hasStatusFilter = false;
  bool hasFolderField = false;
  bool hasChoiceField = false;
  bool hasLocationRadio = false;
  bool hasLongText = false;
  bool multiSelect = false;
  bool mustExist = false;
  bool overwritePrompt = false;
  bool showText4 = false;  ///< A column for the creator.
  bool showText5 = false;  ///< A column for the method that a sample was made from.
  bool foreignCreatorsAllowed = false;
};

/// The first registered kind with this id, or null. It stays valid for the life of the program.
const CFileSelectorOptions* FindFileSelectorKind(ESelectorKind kind);

/// A copy of a predefined kind for a file that is to be read: a name that no file has is refused, where the kind would
/// ask whether to create it.
CFileSelectorOptions ExistingFileKind(ESelectorKind kind = ESelectorKind::Open);
/// The kind that saves under a name, new or not, or else the one that reads an existing file.
CFileSelectorOptions OpenOrSaveKind(bool saving);

/// Adds a kind and answers its id; `OwnForm` when the id is refused because it belongs to the predefined kinds.
ESelectorKind RegisterFileSelectorKind(const CFileSelectorOptions& options);

/// A type of foreign file that can be converted.
struct SConvertFileType {
  TextId description;
  TextId pattern;
  std::int32_t value;
};

const std::vector<SConvertFileType>& GetConvertFileTypes();
void SetConvertFileTypes(std::vector<SConvertFileType> rows);
