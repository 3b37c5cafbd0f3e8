#pragma once

/// A value that came as a 32-bit float, such as an analyzer's reading, as a person reads it: the shortest decimal that
/// gives back that float. The float nearest 308.15, widened exactly, is 308.1499938964844; this gives 308.15. A value
/// that no float holds, such as one typed in or calculated, is given back as it is.
double ReadAsRecorded(double value);
