#pragma once

/// The menu template of analyzer 1; that of each further analyzer has the next id.
inline constexpr unsigned kAnalyzerMenuBase = 1020;
inline constexpr int kMaxAnalyzers = 2;
