// Drag data of a link: the address bytes for applications that read the classic link format,
// and the same address as a URL for everything else.
#include "linkdragdata.h"

#include "urlopener.h"
#include "vemolinkctrl.h"

#include <QByteArray>
#include <QMimeData>

namespace {

// A UTF-8 character has at most three bytes after its lead byte.
constexpr int kMaxContinuationBytes = 3;

bool IsContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::string_view CutAtCharacter(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    // The byte after the cut starts a character unless it continues one; then the cut moves
    // back to that character's lead byte.
    std::size_t cut = maxBytes;
    for (int i = 0; i < kMaxContinuationBytes && cut > 0 && IsContinuationByte(text[cut]); ++i)
        --cut;
    return text.substr(0, cut);
}

std::unique_ptr<QMimeData> MakeLinkDragData(std::string_view address)
{
    const std::string_view carried = CutAtCharacter(address, kMaxDraggedAddressBytes);
    QByteArray bytes(carried.data(), static_cast<qsizetype>(carried.size()));
    bytes.append('\0');
    auto data = std::make_unique<QMimeData>();
    data->setData(CVemoLinkCtrl::s_cfURL, bytes);
    data->setUrls({TargetUrl(carried)});
    return data;
}
