// On Windows a dragged link's address goes to other programs under the registered format
// "UniformResourceLocator" with its bytes as written and a terminating zero, and as text. Read
// back through the system clipboard, which offers the same formats from the same data as a drag.
#include "controls/linkdragdata.h"

#include "rowname.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

namespace {

// The bytes the clipboard holds in the format, as much as the block holds.
std::string ClipboardBytes(UINT format)
{
    if (!OpenClipboard(nullptr))
        return "<no clipboard>";
    std::string bytes = "<no data>";
    if (const HANDLE block = GetClipboardData(format)) {
        bytes.assign(static_cast<const char*>(GlobalLock(block)), GlobalSize(block));
        GlobalUnlock(block);
    }
    CloseClipboard();
    return bytes;
}

struct Address
{
    const char* name;
    std::string address;
};
PRINT_ROW_AS_NAME(Address)

class ClipboardFormat : public testing::TestWithParam<Address>
{};

TEST_P(ClipboardFormat, AddressGoesOutAsWrittenWithItsZeroAndAsText)
{
    const std::string& address = GetParam().address;
    QGuiApplication::clipboard()->setMimeData(MakeLinkDragData(address).release());
    const std::string classic = ClipboardBytes(RegisterClipboardFormatA("UniformResourceLocator"));
    ASSERT_GE(classic.size(), address.size() + 1) << classic;
    EXPECT_EQ(classic.substr(0, address.size() + 1), address + '\0');
    EXPECT_EQ(std::string(ClipboardBytes(CF_TEXT).c_str()), address);
}

INSTANTIATE_TEST_SUITE_P(Addresses, ClipboardFormat,
                         testing::Values(Address{"WithScheme", "http://www.eintrag.example/"},
                                         Address{"WithoutScheme", "www.vergleichsdach.example"},
                                         Address{"NoAddressAtAll", "http://[bad"},
                                         Address{"AnsiBytes",
                                                 "http://www.eintrag.example/Gr\xFC\xDF"
                                                 "e"}),
                         RowName());

} // namespace
