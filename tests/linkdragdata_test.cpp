// The data a dragged link carries: the address cut at a character boundary to 4096 bytes, zero
// terminated, and the same address as a URL.
#include "controls/linkdragdata.h"

#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LinkDragData, CarriesTheCutAddressZeroTerminatedAndAsAUrl)
{
    // A euro sign (three bytes) straddles byte 4096.
    const std::string address = "http://x.example/" + std::string(4077, 'a') + "\xe2\x82\xac/";
    ASSERT_EQ(address.size(), 4098u);
    const auto data = MakeLinkDragData(address);
    const QByteArray bytes = data->data("UniformResourceLocator");
    ASSERT_EQ(bytes.size(), 4095);
    EXPECT_EQ(bytes.back(), '\0');
    EXPECT_EQ(bytes.chopped(1), QByteArray::fromStdString(address.substr(0, 4094)));
    EXPECT_EQ(data->urls(), QList<QUrl>({QUrl(QString::fromStdString(address.substr(0, 4094)))}));
    QStringList formats = data->formats();
    formats.sort();
#ifdef _WIN32
    EXPECT_EQ(formats, QStringList({"UniformResourceLocator", "text/plain", "text/uri-list"}));
    EXPECT_EQ(data->text().toStdString(), address.substr(0, 4094));
#else
    EXPECT_EQ(formats, QStringList({"UniformResourceLocator", "text/uri-list"}))
        << "the program's own formats; what X11 adds shows in the drag end-to-end test";
#endif
}

TEST(LinkDragData, MalformedAddressGoesAsBytesOnly)
{
    const auto data = MakeLinkDragData("http://[bad");
    EXPECT_EQ(data->data("UniformResourceLocator"), QByteArray("http://[bad", 12));
    EXPECT_FALSE(data->hasUrls()) << "no guessed address";
}

} // namespace
