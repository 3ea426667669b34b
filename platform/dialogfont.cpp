// What makes a face drawable, and the choice among faces, on either system.
#include "dialogfont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>

bool IsDrawableTextFace(const QString& family)
{
    if (!QFontDatabase::hasFamily(family) || !QFontDatabase::isSmoothlyScalable(family))
        return false;
    const QFontInfo resolved{QFont(family)};
    if (resolved.family() != family || resolved.fixedPitch())
        return false;
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    if (!systems.contains(QFontDatabase::Latin) || systems.contains(QFontDatabase::Symbol))
        return false;
    // Mathematics faces carry the word in their names (Cambria Math, STIX Two Math, DejaVu Math
    // TeX Gyre); text faces may have a MATH table of their own, so that table tells nothing.
    static const QRegularExpression mathematics(QStringLiteral("\\bMath\\b"));
    return !mathematics.match(family).hasMatch();
}

namespace {

QString FirstDrawable(const QStringList& faces, const std::function<bool(const QString&)>& drawable)
{
    for (const QString& face : faces) {
        if (drawable(face))
            return face;
    }
    return {};
}

} // namespace

QString FirstDrawableFace(const QStringList& candidates,
                          const std::function<QStringList()>& families,
                          const std::function<bool(const QString&)>& drawable)
{
    const QString candidate = FirstDrawable(candidates, drawable);
    return candidate.isEmpty() ? FirstDrawable(families(), drawable) : candidate;
}
