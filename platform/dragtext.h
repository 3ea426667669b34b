// The plain text a dragged address carries beside its URL, where the system's programs look for
// one: Windows programs take a dragged address as text as well, while on Linux programs take it
// from the URL list (on X11 the toolkit also offers that list as text/plain and text/x-moz-url of
// its own accord).
#pragma once

#include <string_view>

class QMimeData;

// Adds address, bytes in the system's encoding, to data as text where the system wants it.
void AddDraggedAddressText(QMimeData& data, std::string_view address);
