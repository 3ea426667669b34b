// The command line of the probes that read screenshots: the picture, and an area of it given as
// four numbers "X Y WIDTH HEIGHT".
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <cstdio>
#include <optional>

// The picture at path; a null image, and the reason on the error stream, where it cannot be read.
inline QImage ReadScreenshot(const char* probe, const char* path)
{
    const QImage picture(QString::fromLocal8Bit(path));
    if (picture.isNull())
        std::fprintf(stderr, "%s: cannot read the picture %s\n", probe, path);
    return picture;
}

// The whole number that text gives; none, and the reason on the error stream, where it is none.
inline std::optional<int> NumberArgument(const char* probe, const char* text)
{
    bool ok = false;
    const int number = QString::fromLocal8Bit(text).toInt(&ok);
    if (!ok) {
        std::fprintf(stderr, "%s: '%s' is no whole number\n", probe, text);
        return std::nullopt;
    }
    return number;
}

// The area that the four numbers from numbers[0] on give, within the picture; none where one of
// them is no number.
inline std::optional<QRect> AreaArgument(const char* probe, char* const numbers[],
                                         const QImage& picture)
{
    int values[4];
    for (int i = 0; i < 4; ++i) {
        const std::optional<int> value = NumberArgument(probe, numbers[i]);
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    return QRect(values[0], values[1], values[2], values[3]).intersected(picture.rect());
}

// What a probe called "PROBE IMAGE.png RRGGBB [X Y WIDTH HEIGHT]" looks at: the picture, the colour
// and the area (the whole picture when none is given).
struct ColourInArea
{
    QImage image;
    QColor colour;
    QRect area;
};

// The probe's arguments read; none where one cannot be, with the reason on the error stream and
// the exit status in status (2 for a wrong call or area, 1 for an unreadable picture or colour).
inline std::optional<ColourInArea> ColourInAreaArguments(const char* probe, int argc, char* argv[],
                                                         int& status)
{
    status = 2;
    if (argc != 3 && argc != 7) {
        std::fprintf(stderr, "usage: %s IMAGE.png RRGGBB [X Y WIDTH HEIGHT]\n", probe);
        return std::nullopt;
    }
    status = 1;
    ColourInArea query{ReadScreenshot(probe, argv[1]),
                       QColor(QLatin1Char('#') + QString::fromLocal8Bit(argv[2])),
                       {}};
    if (query.image.isNull())
        return std::nullopt;
    if (!query.colour.isValid()) {
        std::fprintf(stderr, "%s: cannot read the colour %s\n", probe, argv[2]);
        return std::nullopt;
    }
    status = 2;
    const std::optional<QRect> area =
        argc == 7 ? AreaArgument(probe, argv + 3, query.image) : query.image.rect();
    if (!area)
        return std::nullopt;
    query.area = *area;
    return query;
}
