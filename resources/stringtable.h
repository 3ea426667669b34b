// The program's string table.
#pragma once

#include <string_view>

// The string with the given identifier, UTF-8; empty when there is none.
std::string_view LoadResourceString(int id);
