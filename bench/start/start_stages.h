#pragma once

/// What the start probe and the benchmark say to each other.
namespace start_stage {

/// The main window has been painted.
inline constexpr char kWindowShown[] = "window";
/// After that, the menu of unit 1 stands in the menu bar.
inline constexpr char kUnitReady[] = "unit";
/// The menu of degas unit 1 stands in the Degas menu. The degas units start after the analyzers.
inline constexpr char kDegasUnitReady[] = "degas unit";
/// With this variable set, the probe opens all of the unit's windows before it reports the unit.
inline constexpr char kOpenWindowsVariable[] = "TARVEX_PROBE_OPEN_WINDOWS";

}  // namespace start_stage
