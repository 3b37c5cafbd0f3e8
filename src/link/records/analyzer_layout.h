#pragma once

#include <array>
#include <cstdint>

#include "link/records/wire.h"

// How the analyzer numbers its parts. Pressures on the wire are in mmHg, temperatures in kelvin.

/// Sample ports, each with its furnace, elevator and mass-flow controller, are numbered from 0.
inline constexpr std::uint32_t kAnalyzerPorts = 6;
/// In tables of sensors the manifold follows the ports.
inline constexpr std::uint32_t kManifoldPosition = kAnalyzerPorts;
inline constexpr std::uint32_t kSensorPositions = kManifoldPosition + 1;

template <class T>
using PerPort = std::array<T, kAnalyzerPorts>;
/// Ports 0 to 5, then the manifold.
template <class T>
using PerPosition = std::array<T, kSensorPositions>;

/// Selects ports, and in calibration requests also the manifold.
struct SPortMask {
  PerPosition<bool> selected{};
  WIRE_LAYOUT(32, selected, wire::Reserved<4>{})
};

/// The gas inlet numbers. The configured gas with index i has the number kFirstConfigured + i.
namespace gas_inlet {
inline constexpr std::uint32_t kNone = 0;
inline constexpr std::uint32_t kDefault = 1;
inline constexpr std::uint32_t kFirstConfigured = 2;
inline constexpr std::uint32_t kConfiguredCount = 12;
}  // namespace gas_inlet

/// The valve numbers, by the first valve of each group.
namespace valve {
inline constexpr std::uint32_t kFirstPort = 0;              ///< "1" to "6"
inline constexpr std::uint32_t kFirstManifold = 6;          ///< "7" to "11"
inline constexpr std::uint32_t kFirstExhaust = 11;          ///< "X1" to "X6"
inline constexpr std::uint32_t kFirstMassFlowExhaust = 17;  ///< "F1" to "F6"
inline constexpr std::uint32_t kFirstGasInlet = 23;         ///< "G1" to "G12"
inline constexpr std::uint32_t kFirstSpare = 35;            ///< "S1" to "S4"
inline constexpr std::uint32_t kFirstCooling = 39;          ///< "C1" to "C6"
inline constexpr std::uint32_t kCount = 45;
}  // namespace valve
