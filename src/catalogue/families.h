#pragma once

#include "scale_entry.h"

#include <vector>

namespace tonvista {

// One data file per scale family.
std::vector<ScaleEntry> majorModes();
std::vector<ScaleEntry> exoticScales();
std::vector<ScaleEntry> miscellaneousScales();

} // namespace tonvista
