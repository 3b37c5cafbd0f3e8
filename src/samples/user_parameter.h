#pragma once

#include "foundation/records/dynamic_table.h"

class CKQBaseView;
class CSubEditor;

/// A number that the user names and enters with a sample.
class CUserParameter final : public CDataContainer {
 public:
  CUserParameter() { SetDefaults(); }

  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return 2; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override { return out.Write(name, value, AsFlag16(omit)); }

  CStr name;
  double value = 0;
  bool omit = true;
};

/// The three user parameters of a sample.
class CUserParameterList final : public TDynamicTableDC<CUserParameter, 3, 0> {
 public:
  CUserParameterList() { SetDefaults(); }

  void SetDefaults() override;
  /// In audit mode the settings file decides the names, and which parameters are used.
  void ReadSettings();

  /// Binds the controls of `UserParameterGroup` (ui/sample_forms.h). The view owns the result; null when its form has
  /// no such controls.
  CSubEditor* AttachToForm(CKQBaseView* view);
  /// Shows the names and hides the omitted parameters.
  void ShowParameters(CKQBaseView* view) const;

 private:
  CSubEditor* DefaultEditor(CKQBaseView* view);
  CSubEditor* StandardEditor(CKQBaseView* view);
};
