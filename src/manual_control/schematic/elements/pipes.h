#pragma once

#include <vector>

#include "manual_control/schematic/elements/mc_control.h"

/// The prototypes of the fixed pieces of a layout. A vertical pipe is two cells wide and runs between them; a
/// horizontal one runs through the middle of its row.
///
///     |   vertical       ~ ` = _       horizontal, one to four cells long
///     !   dashed, vertical c           crossing
///     @   vent           tr tl tu td   tee, with its branch to the right, left, up or down
///     y   outlet below   kr kl, er el  bend from below, and from above, to the right or left
///     /   vertical, one cell wide      r [ . *  closed end of a pipe from the left, the right, above or below
std::vector<std::unique_ptr<CMCControl>> MakePipePrototypes();
