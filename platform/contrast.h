// How well one colour reads on another: the contrast ratio of the two colours' relative
// luminances, as accessibility guidelines measure it for text on its background.
#pragma once

class QColor;

// The ratio (L1 + 0.05) / (L2 + 0.05) of the lighter colour's relative luminance L1 to the darker
// one's L2, from 1 (the same luminance) to 21 (black and white); the order does not matter.
double ContrastRatio(const QColor& a, const QColor& b);
