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
/// Complete as far as it went: the analyzer lost the run. It keeps the bit of Complete, so that every mask that takes
/// complete samples takes it too.
inline constexpr std::uint16_t Interrupted = Complete | 128;
/// Complete as far as it went: the run was cancelled on its port before its end. It keeps the bit of Complete too.
inline constexpr std::uint16_t Cancelled = Complete | 256;

/// Whether an analysis has ended with points, to its end, cancelled or interrupted.
constexpr bool IsComplete(unsigned status) {
  return status == Complete || status == Interrupted || status == Cancelled;
}
/// Whether the port ended the analysis with points, to its end or cancelled, so that its reports are made.
constexpr bool EndedOnPort(unsigned status) { return status == Complete || status == Cancelled; }

/// Picks what names the end of a run by how it ended: `cancelled` on its port, `interrupted` when the unit lost it, and
/// `ended` otherwise, so that a report of a run cut short never reads as one of a run that went to its end.
template <class T>
constexpr T ByEnd(unsigned status, T ended, T cancelled, T interrupted) {
  if (status == Cancelled) return cancelled;
  return status == Interrupted ? interrupted : ended;
}

/// The states in which the sample is in its degas, or further on.
inline constexpr unsigned kUsed = Complete | Analyzing | Degassing;

}  // namespace sample_status
