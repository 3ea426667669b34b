// Fuzz target for the profile file: any bytes as the file, with one write taken from the input's
// first bytes. Every read answers without a fault; after the write, the file as saved reads back
// the written value, every other key as before, and the same answers as the profile in memory.
#include "platform/privateprofile.h"
#include "platform/profilefile.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr const char* kSections[] = {"MAIN", "Other", "x"};
constexpr const char* kKeys[] = {"INPUT", "CURRENCY_IN", "CURRENCY_OUT", "USE_KP", "k"};
constexpr std::size_t kHeaderSize = 3; // which key, and the value's length

struct Answer
{
    std::string text;
    int number;
    bool operator==(const Answer& other) const
    {
        return text == other.text && number == other.number;
    }
};

Answer Read(const PrivateProfile& profile, const char* section, const char* key)
{
    return {profile.GetString(section, key, "\x01-"), profile.GetInt(section, key, -77)};
}

// The program's texts come from the toolkit, whole in the program's encoding; line breaks and
// NULs are stored as blanks.
std::string StoredText(std::string_view bytes)
{
    std::string text = QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()))
                           .toLocal8Bit()
                           .toStdString();
    for (char& c : text) {
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < kHeaderSize)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::uint8_t choice = data[0];
    const char* section = kSections[choice % std::size(kSections)];
    const char* key = kKeys[choice / std::size(kSections) % std::size(kKeys)];
    const bool writesNumber = choice & 0x80;
    const std::size_t declaredLength = std::size_t{data[1]} | std::size_t{data[2]} << 8;
    const std::size_t valueLength = std::min(declaredLength, size - kHeaderSize);
    const std::string_view value = input.substr(kHeaderSize, valueLength);
    const std::string_view file = input.substr(kHeaderSize + valueLength);

    const PrivateProfile before("p.INI", file);
    PrivateProfile written = before;
    Answer expected;
    if (writesNumber) {
        std::int32_t number = 0;
        std::memcpy(&number, value.data(), std::min(value.size(), sizeof number));
        written.WriteInt(section, key, number);
        expected = {std::to_string(number), number};
    } else {
        const std::string text = StoredText(value);
        written.WriteString(section, key, text);
        expected = {std::string(CutProgramText(text, kMaxProfileTextLength)), 0};
    }
    const PrivateProfile saved("p.INI", written.Content());
    if (saved.Content() != written.Content())
        std::abort();
    for (const char* s : kSections) {
        for (const char* k : kKeys) {
            const Answer answer = Read(saved, s, k);
            if (!(answer == Read(written, s, k)))
                std::abort();
            if (s == section && k == key) {
                if (answer.text != expected.text ||
                    (writesNumber && answer.number != expected.number))
                    std::abort();
            } else if (!(answer == Read(before, s, k))) {
                std::abort();
            }
        }
    }
    return 0;
}
