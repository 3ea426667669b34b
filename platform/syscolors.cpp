// System colours as palette roles.
#include "syscolors.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

struct SystemColour
{
    int index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Each index selects a palette group as well as a role: 17 gives Text from the Disabled group, the
// others read Active.
constexpr SystemColour kSystemColours[] = {
    {COLOR_HIGHLIGHT, QPalette::Active, QPalette::Highlight},
    {COLOR_BTNFACE, QPalette::Active, QPalette::Button},
    {COLOR_GRAYTEXT, QPalette::Disabled, QPalette::Text},
    {COLOR_HOTLIGHT, QPalette::Active, QPalette::Link},
};

} // namespace

QColor GetSysColor(int index)
{
    for (const SystemColour& colour : kSystemColours) {
        // Read afresh on each call, so a changed application palette shows from the next call on.
        if (colour.index == index)
            return QGuiApplication::palette().color(colour.group, colour.role);
    }
    return Qt::black;
}
