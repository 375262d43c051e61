#pragma once
// The exact rows of every scale family, one data file each, added to the row tables of
// test_scale_rows with the columns of exact_rows.h.

namespace tonvista::testing {

void majorModesDisplayRows();
void majorModesPrintRows();
void melodicMinorModesDisplayRows();
void melodicMinorModesPrintRows();
void symmetricScalesDisplayRows();
void symmetricScalesPrintRows();
void pentatonicScalesDisplayRows();
void pentatonicScalesPrintRows();
void bluesScalesDisplayRows();
void bluesScalesPrintRows();
void bebopScalesDisplayRows();
void bebopScalesPrintRows();
void harmonicScalesDisplayRows();
void harmonicScalesPrintRows();
void japaneseScalesDisplayRows();
void japaneseScalesPrintRows();
void exoticScalesDisplayRows();
void exoticScalesPrintRows();
void miscellaneousScalesDisplayRows();

} // namespace tonvista::testing
