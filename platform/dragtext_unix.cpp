// The toolkit's URL list already gives the text: nothing of our own.
#include "dragtext.h"

void AddDraggedAddressText(QMimeData& /*data*/, std::string_view /*address*/) {}
