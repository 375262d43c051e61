/*
 * Declares one factory per scale family, each returning its entries by value; catalogue() calls
 * all ten once, in folder order.
 */
#pragma once

#include "scale_entry.h"

#include <vector>

namespace tonvista {

// One data file per scale family.
std::vector<ScaleEntry> majorModes();
std::vector<ScaleEntry> melodicMinorModes();
std::vector<ScaleEntry> symmetricScales();
std::vector<ScaleEntry> pentatonicScales();
std::vector<ScaleEntry> bluesScales();
std::vector<ScaleEntry> bebopScales();
std::vector<ScaleEntry> harmonicScales();
std::vector<ScaleEntry> japaneseScales();
std::vector<ScaleEntry> exoticScales();
std::vector<ScaleEntry> miscellaneousScales();

} // namespace tonvista
