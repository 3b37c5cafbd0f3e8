#pragma once

#include <cstdint>

#include "manual_control/schematic/elements/mc_ctrl_valve.h"

class CManualState;

/// The label of one of the analyzer's valves, such as "7" or "X2"; empty for a number that is no valve's.
CStr GetValveLabel(int valve);

/// A valve of the analyzer. Its number is its group index plus `firstValve`.
class CMCCtrl5917Valve : public CMCCtrlValve {
 public:
  CMCCtrl5917Valve(char key, Qt::Orientation flow, CManualState& state, std::uint32_t firstValve = 0,
                   unsigned menuId = element_menu::Valve)
      : CMCCtrlValve(key, flow, menuId), state_(state), firstValve_(firstValve) {}

  std::uint32_t GetValveNumber() const { return firstValve_ + GetGroupIndex(); }

 protected:
  CManualState& GetState() const { return state_; }

  std::unique_ptr<CMCCtrlBitmap> Clone() const override { return CloneOf(*this); }
  void Open() override;
  void Close() override;
  void PAction() override;

 private:
  CManualState& state_;
  std::uint32_t firstValve_;
};

/// A valve that every port has; its menu also switches all six together.
class CMCCtrl5917ValveTandem : public CMCCtrl5917Valve {
 public:
  using GroupAction = void (CManualState::*)();

  CMCCtrl5917ValveTandem(char key, CManualState& state, GroupAction openGroup, GroupAction closeGroup,
                         unsigned menuId = element_menu::ValveGroup)
      : CMCCtrl5917Valve(key, Qt::Vertical, state, 0, menuId), openGroup_(openGroup), closeGroup_(closeGroup) {}

  void ActuateMenu(CommandId command, QWidget& view) override;

 private:
  std::unique_ptr<CMCCtrlBitmap> Clone() const override { return CloneOf(*this); }

  GroupAction openGroup_;
  GroupAction closeGroup_;
};

/// The valve on the outlet of a sample tube. The tube's inlet passes by on its left.
class CMCCtrlVExhaustValve final : public CMCCtrl5917ValveTandem {
 public:
  CMCCtrlVExhaustValve(char key, CManualState& state);

  void Draw(QPainter& painter) const override;

 private:
  std::unique_ptr<CMCCtrlBitmap> Clone() const override { return CloneOf(*this); }
  QPointF GetSeat() const override;
};

/// The valve of a furnace's cooling air. It cannot be worked while it is locked.
class CMCCtrl5917CoolingValve final : public CMCCtrl5917Valve {
 public:
  CMCCtrl5917CoolingValve(char key, CManualState& state);

  void SetLocked(bool locked) { locked_ = locked; }

  QRectF GetPaintBounds() const override;
  void Draw(QPainter& painter) const override;

  void DoSetupMenu(zMenu& menu) const override;
  void Activate(QWidget& view) override;
  bool OnKey(int key, Qt::KeyboardModifiers modifiers) override;

 private:
  std::unique_ptr<CMCCtrlBitmap> Clone() const override { return CloneOf(*this); }

  bool locked_ = false;
};
