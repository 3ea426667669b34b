// The command line of the probes that read screenshots: the picture, and an area of it given as
// four numbers "X Y WIDTH HEIGHT".
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdio>

// The picture at path; a null image, and the reason on the error stream, where it cannot be read.
inline QImage ReadScreenshot(const char* probe, const char* path)
{
    const QImage picture(QString::fromLocal8Bit(path));
    if (picture.isNull())
        std::fprintf(stderr, "%s: cannot read the picture %s\n", probe, path);
    return picture;
}

// The area that the four arguments from numbers[0] on give, within the picture.
inline QRect AreaArgument(char* const numbers[], const QImage& picture)
{
    const auto number = [&](int i) { return QString::fromLocal8Bit(numbers[i]).toInt(); };
    return QRect(number(0), number(1), number(2), number(3)).intersected(picture.rect());
}
