// The data a dragged link carries into other applications.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

class QMimeData;

// The most bytes of an address that a drag carries, before its terminating zero.
constexpr std::size_t kMaxDraggedAddressBytes = 4096;

// The address, cut to kMaxDraggedAddressBytes, as zero-terminated bytes under the format
// CVemoLinkCtrl::s_cfURL and, when it is a valid address, as a URL (text/uri-list). On X11 the
// program adds no plain text of its own: the toolkit offers every URL list as text/plain and
// text/x-moz-url as well. On Windows the address goes as text too.
std::unique_ptr<QMimeData> MakeLinkDragData(std::string_view address);
