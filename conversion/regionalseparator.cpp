// Run-long cache of the regional decimal separator.
#include "regionalseparator.h"

#include "platform/regionalsettings.h"

namespace {

std::string& Separator()
{
    static std::string separator;
    return separator;
}

} // namespace

const std::string& RegionalDecimalSeparator()
{
    std::string& separator = Separator();
    // Empty means not read yet, so an empty override, or an empty answer from the settings, makes
    // the next call ask the platform again.
    if (separator.empty())
        separator = LocaleDecimalSeparator();
    return separator;
}

void OverrideRegionalDecimalSeparator(std::string separator)
{
    Separator() = std::move(separator);
}
