// Registered clipboard formats on Windows, behind a name of our own like win32api.h.
#pragma once

namespace win32 {

// Registers the clipboard format name (RegisterClipboardFormatW) and returns its id, 0 on
// failure. Data that the application puts under that name as a MIME type then goes out in that
// format with its bytes as they are, dragged as on the clipboard.
unsigned RegisterRawClipboardFormat(const char* name);

} // namespace win32
