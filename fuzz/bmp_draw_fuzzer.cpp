// Fuzz target for painting what the BMP reader makes: any picture it holds afterwards, also the
// partly filled one of a failed read, is drawn stretched onto a small offscreen image, from the
// whole picture and from a source rectangle taken from the input.
#include "bmpfuzzinput.h"

#include "image/dib.h"
#include "image/drawdib.h"
#include "platform/memfile.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <cstdlib>

namespace {

void Draw(const _TDIB& dib, const QRect& src)
{
    QImage canvas(16, 16, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::magenta);
    QPainter painter(&canvas);
    const QRect dest(0, 0, 16, 16);
    DrawDIB(&painter, &dest, &src, &dib, SRCCOPY);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    // The last byte chooses the part of the picture drawn beside the whole of it.
    const std::uint8_t corner = data[size - 1];
    BmpFuzzInput input = SplitBmpFuzzInput(data, size);
    CMemFile stream(reinterpret_cast<BYTE*>(input.stream.data()),
                    static_cast<UINT>(input.stream.size()));
    {
        _TDIB dib(nullptr);
        const int result = dib.Read(&stream, input.options.c_str());
        if (dib.m_hBlock != nullptr) {
            Draw(dib, QRect(0, 0, dib.m_width, dib.m_height));
            Draw(dib, QRect(corner & 0x0F, corner >> 4, dib.m_width / 2 + 1, dib.m_height / 2 + 1));
        }
        if (result == 0 && dib.m_hBlock == nullptr)
            std::abort();
    }
    if (LiveGlobalBlockCount() != 0)
        std::abort();
    return 0;
}
