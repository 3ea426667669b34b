// Opening an address with the user's preferred application (the shell's "open" verb). Every
// opening goes through one replaceable opener, so tests can record what would be opened.
#pragma once

#include <QUrl>

#include <functional>
#include <string>
#include <string_view>

// Receives the target as given, in the locale's encoding; returns whether the opening started.
using UrlOpener = std::function<bool(const std::string& target)>;

// The address a target stands for, as written: a target with a scheme parsed strictly, a
// target starting with "www." as a web address. Anything else, a malformed address and a
// target that is not text in the system's encoding give an invalid URL: nothing to open.
QUrl TargetUrl(std::string_view target);

// Opens target through the current opener. The default opener hands a valid TargetUrl(target)
// to the desktop and opens nothing otherwise; no command line is ever built from it.
bool OpenUrl(const std::string& target);

// Test seam: replaces the opener and returns the one it replaces; an empty opener restores the
// default.
UrlOpener ReplaceUrlOpener(UrlOpener opener);
