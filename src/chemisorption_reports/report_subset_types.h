#pragma once

#include "foundation/storage/subset_key.h"

/// The entries in which the chemisorption report types keep their options. Files rely on the values, which share one
/// space with those of foundation/storage/subset_types.h.
namespace subset_type {
inline constexpr SubsetType ChemIsothermReport = 508;
inline constexpr SubsetType ChemDifferenceReport = 509;
inline constexpr SubsetType ChemOptionsReport = 510;
inline constexpr SubsetType ChemLogReport = 511;
inline constexpr SubsetType ChemLangmuirReport = 512;
inline constexpr SubsetType ChemFreundlichReport = 513;
inline constexpr SubsetType ChemTemkinReport = 514;
inline constexpr SubsetType ChemSinfeltReport = 515;
inline constexpr SubsetType ChemManuIsotherm = 516;
}  // namespace subset_type
