#pragma once

#include <vector>

#include "manual_control/schematic/elements/mc_control.h"

/// The prototypes of the fixed pieces of a layout. A vertical pipe is two cells wide and runs between them; a
/// horizontal one runs through the middle of its row.
///
///     |   vertical       ~ ` =         horizontal, one, two and three cells long
///     !   dashed         c             crossing
///     @   vent           tr tl tu td   tee, with its branch to the right, left, up or down
///                        kr kl, er el  bend from below, and from above, to the right or left
std::vector<std::unique_ptr<CMCControl>> MakePipePrototypes();
