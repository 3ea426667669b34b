#include "linkcolour.h"

#include "platform/contrast.h"

#include <QGuiApplication>

namespace {

// Steps from a colour to white or black; the last step is white or black itself, which reads on
// any face at more than 4.5:1.
constexpr int kSteps = 16;

bool Reads(const QColor& colour, const QColor& face)
{
    return ContrastRatio(colour, face) >= kReadableLinkContrast;
}

int Mixed(int from, int to, double share)
{
    return qRound(from + (to - from) * share);
}

// Whole channel values, as the screen shows them.
QColor Mixed(const QColor& from, const QColor& to, double share)
{
    return QColor(Mixed(from.red(), to.red(), share), Mixed(from.green(), to.green(), share),
                  Mixed(from.blue(), to.blue(), share));
}

} // namespace

QColor ReadableLinkColour(const QColor& colour, const QColor& face, QPalette::ColorRole own)
{
    if (Reads(colour, face))
        return colour;
    const QColor desktop = QGuiApplication::palette().color(QPalette::Active, own);
    const QColor away =
        ContrastRatio(Qt::white, face) > ContrastRatio(Qt::black, face) ? Qt::white : Qt::black;
    for (int step = 0; step < kSteps; ++step) {
        const QColor candidate = Mixed(desktop, away, static_cast<double>(step) / kSteps);
        if (Reads(candidate, face))
            return candidate;
    }
    return away;
}
