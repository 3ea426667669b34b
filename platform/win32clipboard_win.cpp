// The toolkit makes "UniformResourceLocator" from a URL of its own reading, without the
// terminating zero, and sends other MIME types under private names; a converter of ours, asked
// before the toolkit's, sends each registered format's data with the bytes the program wrote.
#include "win32clipboard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QMimeData>
#include <QString>
#include <QWindowsMimeConverter>

#include <objidl.h>
#include <windows.h>

#include <cstring>
#include <map>
#include <memory>

namespace win32 {

namespace {

class RawFormats : public QWindowsMimeConverter
{
public:
    void Add(CLIPFORMAT format, const QString& name) { m_names[format] = name; }

    bool canConvertFromMime(const FORMATETC& formatetc, const QMimeData* mimeData) const override
    {
        const auto found = m_names.find(formatetc.cfFormat);
        return (formatetc.tymed & TYMED_HGLOBAL) && found != m_names.end() &&
               mimeData->hasFormat(found->second);
    }

    bool convertFromMime(const FORMATETC& formatetc, const QMimeData* mimeData,
                         STGMEDIUM* medium) const override
    {
        if (!canConvertFromMime(formatetc, mimeData))
            return false;
        const QByteArray bytes = mimeData->data(m_names.at(formatetc.cfFormat));
        const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(bytes.size()));
        if (!block)
            return false;
        if (!bytes.isEmpty())
            std::memcpy(GlobalLock(block), bytes.constData(), static_cast<size_t>(bytes.size()));
        GlobalUnlock(block);
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = block;
        medium->pUnkForRelease = nullptr;
        return true;
    }

    QList<FORMATETC> formatsForMime(const QString& mimeType, const QMimeData*) const override
    {
        for (const auto& [format, name] : m_names) {
            if (name == mimeType)
                return {FORMATETC{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}};
        }
        return {};
    }

    // Only sending: what other programs offer is read by the toolkit's own converters.
    bool canConvertToMime(const QString&, IDataObject*) const override { return false; }
    QVariant convertToMime(const QString&, IDataObject*, QMetaType) const override { return {}; }
    QString mimeForFormat(const FORMATETC&) const override { return {}; }

private:
    std::map<CLIPFORMAT, QString> m_names;
};

// The converter leaves the toolkit in its destructor, so it must go while the application still
// stands: a post routine of the application ends it, not the program's exit.
std::unique_ptr<RawFormats> g_converter;

void EndConverter()
{
    g_converter.reset();
}

} // namespace

unsigned RegisterRawClipboardFormat(const char* name)
{
    const QString mimeType = QString::fromLatin1(name);
    const UINT format = RegisterClipboardFormatW(reinterpret_cast<LPCWSTR>(mimeType.utf16()));
    if (format == 0 || !qGuiApp)
        return 0;
    // One converter for the application's life; making it hands it to the toolkit.
    if (!g_converter) {
        g_converter = std::make_unique<RawFormats>();
        qAddPostRoutine(EndConverter);
    }
    g_converter->Add(static_cast<CLIPFORMAT>(format), mimeType);
    return format;
}

} // namespace win32
