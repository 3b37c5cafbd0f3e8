#pragma once

#include <cstdint>

#include "ui_framework/form/form.h"
#include "ui_framework/views/sub_editor.h"

class CKQField;
class CScr1DComboBoxData;
class CScr2DComboBoxData;
class CScrRecordBlock;
template <class T>
class CKQComboBoxTypedField;

/// The choice of a one-dimensional statistic: the column, its unit, the window of the largest range and, where asked
/// for, which statistic. Asked for the statistic, it chooses a summary variable, which formulas take in the unit of its
/// unit choice whatever Options > Units shows, and so it names the units so.
class CNoviceRpt1DStatSubEditor final : public CSubEditor {
 public:
  enum Control { Column = 1570, Window = 1577, UnitChoice = 1578, Statistic = 2297 };

  static form::Element Layout(bool withStatistic);

  CNoviceRpt1DStatSubEditor(CKQBaseView* view, int kind, const CScrRecordBlock* block, CScr1DComboBoxData& choice,
                            std::uint16_t statistic, bool withStatistic);

  /// Fills the lists anew for `block`, which may be null.
  void SetRecording(const CScrRecordBlock* block);
  /// A position of the block's columns, or an item without a block.
  std::uint16_t GetColumnEntry() const { return entry_; }
  std::uint16_t GetStatistic() const { return statistic_; }
  CKQField* GetWindowField() const { return window_; }

 private:
  void FillUnits(std::uint16_t column);
  void OnColumnChanged();
  void OnStatisticChanged();

  int kind_;
  const CScrRecordBlock* block_;
  CScr1DComboBoxData& choice_;
  std::uint16_t entry_ = 0;
  std::uint16_t statistic_;
  CKQComboBoxTypedField<std::uint16_t>* columns_;
  CKQComboBoxTypedField<std::uint16_t>* units_;
  CKQComboBoxTypedField<std::uint16_t>* statistics_ = nullptr;
  CKQField* window_;
};

/// The choice of a two-dimensional statistic: x (a time or a column) and y, their units, the range of x and, where
/// asked for, which statistic; the units are named as for the one-dimensional choice.
class CNoviceRpt2DStatSubEditor final : public CSubEditor {
 public:
  enum Control {
    X = 1571,
    XRange = 1572,
    XMinimum = 1574,
    XMaximum = 1575,
    XUnit = 1579,
    Y = 1580,
    YUnit = 1581,
    Statistic = 2306
  };

  static form::Element Layout(bool withStatistic);

  CNoviceRpt2DStatSubEditor(CKQBaseView* view, int kind, const CScrRecordBlock* block, CScr2DComboBoxData& choice,
                            std::uint16_t statistic, bool withStatistic);

  void SetRecording(const CScrRecordBlock* block);
  /// 0 and 1 for the times, 2 + a position (or an item) for a column.
  std::uint16_t GetXEntry() const { return xEntry_; }
  std::uint16_t GetYEntry() const { return yEntry_; }
  std::uint16_t GetStatistic() const { return statistic_; }

 private:
  void FillXUnits();
  void FillYUnits();
  void OnXChanged();
  void OnYChanged();

  int kind_;
  const CScrRecordBlock* block_;
  CScr2DComboBoxData& choice_;
  std::uint16_t xEntry_ = 0;
  std::uint16_t yEntry_ = 0;
  std::uint16_t statistic_;
  CKQComboBoxTypedField<std::uint16_t>* xs_;
  CKQComboBoxTypedField<std::uint16_t>* ys_;
  CKQComboBoxTypedField<std::uint16_t>* xUnits_;
  CKQComboBoxTypedField<std::uint16_t>* yUnits_;
  CKQComboBoxTypedField<std::uint16_t>* statistics_ = nullptr;
};
