#pragma once

#include <cstdint>

/// The states of a sample, which its file carries as the status attribute. Each is one bit, so that several make a
/// mask, as for the fields that an editor locks.
namespace sample_status {

inline constexpr std::uint16_t Complete = 1;
inline constexpr std::uint16_t Analyzing = 2;
inline constexpr std::uint16_t Entered = 4;  ///< The data was typed or imported.
inline constexpr std::uint16_t NoAnalysis = 8;
inline constexpr std::uint16_t Preparing = 16;
inline constexpr std::uint16_t Degassing = 32;  ///< On a port of a degas unit.
inline constexpr std::uint16_t Degassed = 64;   ///< A degas unit has finished with it.

/// The states in which the sample is in its degas, or further on.
inline constexpr unsigned kUsed = Complete | Analyzing | Degassing;

}  // namespace sample_status
