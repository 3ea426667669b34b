// The option words of a bitmap read: "inv", "invb" and "index=N".
#include "dib.h"

#include <cctype>
#include <cstring>

namespace {

// Room for the 103 characters an option string may have; longer strings are looked at only
// that far, so no string can overrun the copy.
constexpr std::size_t kOptionBufferSize = 104;
constexpr char kSeparators[] = " \t,";

bool BeginsWithIgnoringCase(const char* word, const char* text)
{
    for (; *text != '\0'; ++word, ++text) {
        if (std::tolower(static_cast<unsigned char>(*word)) !=
            std::tolower(static_cast<unsigned char>(*text)))
            return false;
    }
    return true;
}

// The first word of the options that matches, as a pointer into the caller's string.
template <class Matches>
const char* FindWord(const char* options, Matches matches)
{
    if (options == nullptr)
        return nullptr;
    char copy[kOptionBufferSize];
    std::strncpy(copy, options, sizeof copy - 1);
    copy[sizeof copy - 1] = '\0';
    for (char* word = std::strtok(copy, kSeparators); word != nullptr;
         word = std::strtok(nullptr, kSeparators)) {
        if (matches(word))
            return options + (word - copy);
    }
    return nullptr;
}

} // namespace

const char* _TDIB::FindOption(const char* options, const char* name)
{
    return FindWord(options, [name](const char* word) {
        return BeginsWithIgnoringCase(word, name) && word[std::strlen(name)] == '\0';
    });
}

const char* _TDIB::FindOptionPrefix(const char* options, const char* prefix)
{
    return FindWord(options,
                    [prefix](const char* word) { return BeginsWithIgnoringCase(word, prefix); });
}
