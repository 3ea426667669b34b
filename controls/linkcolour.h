// The link control's text colours made readable on its face: the classic system colours serve
// where they read, and the desktop's own link colours take their place where they do not.
#pragma once

#include <QColor>
#include <QPalette>

// The least contrast ratio at which a link's text counts as readable on its face.
constexpr double kReadableLinkContrast = 3.0;

// colour where it reads on face; otherwise the application palette's colour for the link's state
// (its Link or LinkVisited role), taken nearer to white on a dark face or to black on a light one
// as far as it needs to read there too, keeping its hue.
QColor ReadableLinkColour(const QColor& colour, const QColor& face, QPalette::ColorRole own);
