// String table entries.
#include "stringtable.h"

#include "resource.h"

namespace {

// Scans a small table for the id and returns a view of the literal, which stays valid for the
// program's lifetime.
struct StringResource
{
    int id;
    std::string_view text;
};

constexpr StringResource kStrings[] = {
    {IDS_ABOUTBOX, "Inf&o über Dornavel..."},
};

} // namespace

std::string_view LoadResourceString(int id)
{
    for (const StringResource& entry : kStrings) {
        if (entry.id == id)
            return entry.text;
    }
    return {};
}
