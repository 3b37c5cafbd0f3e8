#pragma once

#include <array>
#include <memory>

#include "python_reports/udr_output.h"
#include "python_reports/udr_scripts.h"

/// A user-defined report type runs up to this many scripts, each in a slot with its own settings.
inline constexpr int kUDRSlotCount = 5;

/// The settings of one slot.
struct SUDRConfigBase {
  SUDRConfigBase();
  SUDRConfigBase(const SUDRConfigBase&) = default;
  SUDRConfigBase& operator=(const SUDRConfigBase&) = default;
  virtual ~SUDRConfigBase() = default;

  /// `CUDRScripts::kNone` switches the slot off.
  void ChooseScript(int32_t id);

  bool enabled = false;
  bool useOverlays = false;
  int32_t scriptId = CUDRScripts::kNone;
  CStr title;
  bool interactiveSelected = false;  ///< While an interactive editor shows the slot; not stored.
};

using UDRConfigs = std::array<std::shared_ptr<SUDRConfigBase>, kUDRSlotCount>;

/// What a user-defined report type shares with its editors. Each kind of sample adds its own slots.
struct SUDRState {
  explicit SUDRState(int scriptCapacity);
  virtual ~SUDRState() = default;

  virtual UDRConfigs GetConfigs() const = 0;

  /// The results of each slot's last run; not stored.
  std::array<std::shared_ptr<SUDROutput>, kUDRSlotCount> outputs;
  /// Whether the last run found no usable interpreter.
  bool packagesMissing = false;
  std::shared_ptr<CUDRScripts> scripts;
};
