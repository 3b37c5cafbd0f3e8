#pragma once

#include "gasads_reports/thickness/thickness_equation.h"
#include "ui_framework/views/kqi_editor.h"
#include "units/base_units.h"

/// The base of the editors of a formula thickness curve. Each coefficient is written into the equation while the user
/// types it, and the owner editor is told at once, so that it can show the effect. An explanation of the formula names
/// the user's relative-pressure unit and follows a change of units.
class EquationEditor : public CKQIEditor, public CBaseUnitsNotify {
 public:
  /// `owner`, which must outlive the editor, is told of every change.
  EquationEditor(int templateId, CEditorHost* host, Equation* equation, CFileManager* manager, const CFileSpec& file,
                 CKQBaseView* owner);

  Equation* GetEquation() const { return equation_; }

  /// Returns to the snapshot, and tells the owner.
  void RevertData() override;
  void OnUnitsChanged() override { UpdateExplanation(); }

 protected:
  struct SCoefficientField {
    int control;
    int coefficient;
    int width;
    int decimals;
    double lower;
    double upper;
  };

  /// Creates the fields in the order given, the explanation, and the view.
  void Build(std::initializer_list<SCoefficientField> fields);
  virtual void UpdateExplanation() {}
  /// Fills a format text with the label of the relative-pressure unit and shows it in the control.
  void ShowExplanation(int control, TextId format);
  void NotifyOwner();

 private:
  Equation* equation_;
  CKQBaseView* owner_;
};

class HalseyEditor final : public EquationEditor {
 public:
  static constexpr int kTemplateId = 11044;
  enum Control { B = 11260, A = 11261, C = 11262, Explanation = 11263 };

  HalseyEditor(CEditorHost* host, Equation* equation, CFileManager* manager, const CFileSpec& file, CKQBaseView* owner);

 private:
  void UpdateExplanation() override;
};

class HarkinsEditor final : public EquationEditor {
 public:
  static constexpr int kTemplateId = 11045;
  enum Control { A = 11270, C = 11271, B = 11272, Explanation = 11273 };

  HarkinsEditor(CEditorHost* host, Equation* equation, CFileManager* manager, const CFileSpec& file,
                CKQBaseView* owner);

 private:
  void UpdateExplanation() override;
};

class KrukJaroniecSayariEditor final : public EquationEditor {
 public:
  static constexpr int kTemplateId = 11046;
  enum Control { A = 11270, C = 11271, B = 11272, Explanation = 11273 };

  KrukJaroniecSayariEditor(CEditorHost* host, Equation* equation, CFileManager* manager, const CFileSpec& file,
                           CKQBaseView* owner);

 private:
  void UpdateExplanation() override;
};

class CarbonEditor final : public EquationEditor {
 public:
  static constexpr int kTemplateId = 11047;
  enum Control { C = 11200, B = 11201, A = 11202, Explanation = 11203, UnitNote = 11204 };

  CarbonEditor(CEditorHost* host, Equation* equation, CFileManager* manager, const CFileSpec& file, CKQBaseView* owner);

 private:
  void UpdateExplanation() override;
};

class BroekhoffEditor final : public EquationEditor {
 public:
  static constexpr int kTemplateId = 11151;
  enum Control { A = 100, B = 101, C = 102, Explanation = 103 };

  BroekhoffEditor(CEditorHost* host, Equation* equation, CFileManager* manager, const CFileSpec& file,
                  CKQBaseView* owner);

 private:
  void UpdateExplanation() override;
};

class Editor;

/// Opens the editor of `equation`, which is of the kind `kind`, in a child of the owner's document window, or brings
/// forward the one that is open there: a coefficient editor for a formula, the table editor for a user-defined curve.
/// False when the owner has no document window.
bool OpenThicknessEditor(CKQIEditor* owner, Equation::EquationEnum kind, Equation& equation);
