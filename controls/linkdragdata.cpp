// Drag data of a link: the address bytes for applications that read the classic link format,
// and the same address as a URL for everything else.
#include "linkdragdata.h"

#include "vemolinkctrl.h"

#include "platform/charactercut.h"
#include "platform/dragtext.h"
#include "platform/urlopener.h"
#include "platform/winuserservices.h"

#include <QByteArray>
#include <QMimeData>
#include <QUrl>

std::unique_ptr<QMimeData> MakeLinkDragData(std::string_view address)
{
    const std::string_view carried = CutAtCharacter(address, kMaxDraggedAddressBytes);
    QByteArray bytes(carried.data(), static_cast<qsizetype>(carried.size()));
    bytes.append('\0');
    auto data = std::make_unique<QMimeData>();
    win::RegisterClipboardFormat(CVemoLinkCtrl::s_cfURL);
    data->setData(CVemoLinkCtrl::s_cfURL, bytes);
    const QUrl url = TargetUrl(carried);
    if (url.isValid())
        data->setUrls({url});
    AddDraggedAddressText(*data, carried);
    return data;
}
