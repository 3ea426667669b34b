// The decimal separator of the result texts, read from the user's regional settings the first
// time it is needed and kept for the rest of the run.
#pragma once

#include <string>

const std::string& RegionalDecimalSeparator();

// Test seam: replaces the separator for the rest of the run.
void OverrideRegionalDecimalSeparator(std::string separator);
