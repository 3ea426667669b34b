// On Linux the font configuration resolves any family, the classic dialog faces included, to a
// text face of the kind asked for.
#include "dialogfont.h"

QFont DialogFont(const QString& face, int pointSize)
{
    QFont font(face);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(pointSize);
    return font;
}

void MakeApplicationFontDrawable() {}
