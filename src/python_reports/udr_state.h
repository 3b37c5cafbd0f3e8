#pragma once

#include <algorithm>
#include <array>
#include <memory>

#include "foundation/records/data_container.h"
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

/// A slot whose script is given the points inside `range`, and how it is stored. `Derived` sets the default title.
template <class Derived, class Range>
struct TUDRConfig : SUDRConfigBase, CDataContainer {
  void SetDefaults() override { static_cast<Derived&>(*this) = Derived(); }
  bool ReadData(ByteReader& in) override {
    return in.Read(AsFlag32(enabled), AsFlag16(useOverlays), scriptId, title, range);
  }
  bool WriteData(ByteWriter& out) const override {
    return out.Write(AsFlag32(enabled), AsFlag16(useOverlays), scriptId, title, range);
  }

  Range range;
};

/// The state of a report type whose five slots are of one kind, with room for ten scripts.
template <class Config>
struct TUDRState final : SUDRState {
  static constexpr int kScriptCapacity = 10;

  TUDRState() : SUDRState(kScriptCapacity) {
    for (auto& config : configs) config = std::make_shared<Config>();
  }

  UDRConfigs GetConfigs() const override {
    UDRConfigs shared;
    std::ranges::copy(configs, shared.begin());
    return shared;
  }

  std::array<std::shared_ptr<Config>, kUDRSlotCount> configs;
};
