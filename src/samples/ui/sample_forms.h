#pragma once

#include "ui_framework/form/form.h"

/// The controls that the editors of this folder look for on a product's forms.
namespace sample_control {

enum Id {
  // The four user fields. A prompt is a label for a sample, and an edit box for a method.
  Prompt1 = 1000,
  Value1 = 1012,
  Prompt2 = 1031,
  Value2 = 1043,
  Prompt3 = 1056,
  Value3 = 1066,
  Prompt4 = 1224,
  Value4 = 1222,
  Omit2 = 1166,
  Omit3 = 1167,
  Omit4 = 1168,
  Comment = 1117,
  Method = 1169,

  SequenceNumber = 1164,
  FileNameTemplate = 1165,
  UseOwnFolder = 2400,
  OwnFolder = 2401,
  UseOwnSequence = 2403,

  // Each of these numbers has its caption at the id before it and its unit at the id after it.
  SampleMass = 241,
  TubeMass = 244,
  TotalMass = 247,
  Density = 1126,
  MassCopy = 250,
  MassEntered = 251,
  MassCalculated = 252,
  MassHint = 253,  ///< What the mass entered gives, where that is worth saying.

  // One control for each of the three user parameters from each of these on.
  ParameterName = 2184,
  ParameterValue = 2187,
  ParameterOmit = 2190,
  ParameterGroup = 2193,
};

struct UserField {
  int prompt;
  int value;
  int omit;  ///< 0 for the first field, which is always there.
  int maxLength;
};

inline constexpr int kMaxPromptLength = 21;
inline constexpr int kMaxCommentLength = 512;
inline constexpr UserField kUserFields[] = {
    {Prompt1, Value1, 0, 51}, {Prompt2, Value2, Omit2, 41}, {Prompt3, Value3, Omit3, 41}, {Prompt4, Value4, Omit4, 41}};

}  // namespace sample_control

// Pieces for a product's forms.

/// For `SmpInfoEditorBase`: the method, and the four user fields under their prompts.
form::Element SampleFieldRows();
/// For `SampleIDEditor`: prompt, value and omit switch of the four user fields.
form::Element SamplePromptRows();
/// For `SampleIDEditor`: sequence number and file name; `ownFolder` adds what only a method has.
form::Element SampleNamingGroup(bool ownFolder);
form::Element SampleCommentBox();
/// For `CMassFieldsSubEditor`.
form::Element SampleMassGroup();
/// For `CUserParameterList::AttachToForm`; `editableNames` gives the form of a method.
form::Element UserParameterGroup(bool editableNames);
