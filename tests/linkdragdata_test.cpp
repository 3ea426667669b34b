// The data a dragged link carries: the address cut at a character boundary to 4096 bytes, zero
// terminated, and the same address as a URL.
#include "linkdragdata.h"

#include "rowname.h"

#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Cut
{
    const char* name;
    std::string text;
    std::size_t maxBytes;
    std::string kept;
};
PRINT_ROW_AS_NAME(Cut)

class CutAtCharacterTest : public testing::TestWithParam<Cut>
{};

TEST_P(CutAtCharacterTest, KeepsWholeCharactersOnly)
{
    EXPECT_EQ(CutAtCharacter(GetParam().text, GetParam().maxBytes), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CutAtCharacterTest,
    testing::Values(Cut{"Short", "abc", 5, "abc"}, Cut{"Exact", "abcde", 5, "abcde"},
                    Cut{"AsciiCut", "abcdef", 5, "abcde"}, Cut{"Empty", "", 5, ""},
                    Cut{"BeforeATwoByteLead", "abcd\xc3\xa9", 5, "abcd"},
                    Cut{"AfterATwoByteCharacter", "abc\xc3\xa9z", 5, "abc\xc3\xa9"},
                    Cut{"InsideAFourByteCharacter", "ab\xf0\x9f\x98\x80z", 5, "ab"},
                    Cut{"InsideAThreeByteCharacter", "abcd\xe2\x82\xac", 6, "abcd"},
                    Cut{"StrayContinuationBytes", std::string(8, '\x80'), 5, "\x80\x80"}),
    RowName());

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
    EXPECT_EQ(formats, QStringList({"UniformResourceLocator", "text/uri-list"}))
        << "the program's own formats; what X11 adds shows in the drag end-to-end test";
}

} // namespace
