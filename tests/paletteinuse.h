// The application palette for a test's lifetime with some roles replaced, so that the colours a
// test expects do not depend on the machine's colour scheme (Wine's, say, or a dark desktop's).
#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

#include <map>

using PaletteRoles = std::map<QPalette::ColorRole, QColor>;

// The toolkit's own light palette, as it paints without a desktop theme: the classic link colours
// read on its face as they are.
inline PaletteRoles LightRoles()
{
    return {{QPalette::Window, QColor(0xef, 0xef, 0xef)},
            {QPalette::Button, QColor(0xef, 0xef, 0xef)},
            {QPalette::Highlight, QColor(0x30, 0x8c, 0xc6)},
            {QPalette::Link, QColor(0, 0, 0xff)},
            {QPalette::LinkVisited, QColor(0xff, 0, 0xff)}};
}
const QColor kLightDisabledText(190, 190, 190);

class PaletteInUse
{
public:
    // Sets the active (and inactive) roles, and the disabled text where it is given.
    explicit PaletteInUse(const PaletteRoles& active, const QColor& disabledText = {})
        : m_original(QGuiApplication::palette())
    {
        QPalette palette = m_original;
        for (const auto& [role, colour] : active) {
            palette.setColor(QPalette::Active, role, colour);
            palette.setColor(QPalette::Inactive, role, colour);
        }
        if (disabledText.isValid())
            palette.setColor(QPalette::Disabled, QPalette::Text, disabledText);
        QApplication::setPalette(palette);
    }
    ~PaletteInUse() { QApplication::setPalette(m_original); }
    PaletteInUse(const PaletteInUse&) = delete;
    PaletteInUse& operator=(const PaletteInUse&) = delete;

private:
    QPalette m_original;
};
