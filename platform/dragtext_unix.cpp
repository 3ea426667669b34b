// Linux programs read a dragged address from the toolkit's URL list: nothing of our own.
#include "dragtext.h"

void AddDraggedAddressText(QMimeData& /*data*/, std::string_view /*address*/) {}
