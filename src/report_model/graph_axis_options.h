#pragma once

#include <memory>

#include "foundation/records/data_container.h"
#include "units/formatted_numeric.h"

class CGraphAxisSubEditor;
class CKQBaseView;

enum class ELogLinearAxis : std::int16_t { Linear = 0, Logarithmic = 1 };

/// The stored range of one graph axis: automatic or fixed, and linear or logarithmic.
class CGraphAxisOptions final : public CDataContainer {
 public:
  /// For numbers without a unit.
  CGraphAxisOptions();
  /// The formatter of the axis's value type, for example `DPressureAbs::Formatter()`.
  explicit CGraphAxisOptions(const TFormatter<double>& valueType);

  /// Binds the controls from `firstControl` on; the view owns the sub-editor. See ui/graph_axis_sub_editor.h.
  CGraphAxisSubEditor* CreateEditor(CKQBaseView* view, int firstControl, bool withScaleChoice);
  /// Has the limit fields of the sub-editor, while there is one, show their values in the present units.
  void ForwardUnitsChange();

  void SetDefaults() override;
  std::uint8_t GetVersion() const override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  bool automatic = true;
  TFormattedNumeric<double> lower;
  TFormattedNumeric<double> upper;
  ELogLinearAxis scale = ELogLinearAxis::Linear;

 private:
  /// Ends with the sub-editor, and is never copied.
  struct EditorReference : std::weak_ptr<CGraphAxisSubEditor*> {
    EditorReference() = default;
    // NOLINTNEXTLINE(bugprone-copy-constructor-init): a copy has no editor.
    EditorReference(const EditorReference&) : weak_ptr() {}
    EditorReference& operator=(const EditorReference&) { return *this; }
    using weak_ptr::operator=;
  };

  EditorReference editor_;
};
