// What reaches the desktop when an address is opened: the address the toolkit is handed, caught
// by URL handlers registered for the schemes, or nothing at all.
#include "platform/urlopener.h"

#include "rowname.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    std::vector<QString> m_handed;

public slots:
    void Record(const QUrl& url) { m_handed.push_back(url.toString(QUrl::FullyEncoded)); }
};

struct Opening
{
    const char* name;
    std::string target;
    // Empty: nothing reaches the desktop.
    QString handed;
};

PRINT_ROW_AS_NAME(Opening)

class DefaultOpener : public testing::TestWithParam<Opening>
{
protected:
    void SetUp() override
    {
        ReplaceUrlOpener({});
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, &m_recorder, "Record");
    }
    void TearDown() override
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    static constexpr const char* kSchemes[] = {"http", "https", "mailto", "ftp", "file"};
    UrlRecorder m_recorder;
};

TEST_P(DefaultOpener, HandsTheDesktopTheAddressAsWrittenOrNothing)
{
    const Opening& row = GetParam();
    const bool opened = OpenUrl(row.target);
    if (row.handed.isEmpty()) {
        EXPECT_FALSE(opened);
        EXPECT_TRUE(m_recorder.m_handed.empty()) << m_recorder.m_handed.front().toStdString();
    } else {
        EXPECT_TRUE(opened);
        EXPECT_EQ(m_recorder.m_handed, std::vector<QString>{row.handed});
    }
}

// Addresses are texts in the system's 8-bit encoding: UTF-8 here, the ANSI code page
// (Windows-1252) on Windows, where every byte is a character.
#ifdef _WIN32
constexpr const char* kUmlautPath = "http://a.example/gr\xFC\xDF";
#else
constexpr const char* kUmlautPath = "http://a.example/gr\xC3\xBC\xC3\x9F";
#endif

std::vector<Opening> Openings()
{
    std::vector<Opening> rows = {
        {"Web", "http://www.halvering.example/", "http://www.halvering.example/"},
        {"SecureWithQueryAndFragment", "https://a.example/x?y=1#z", "https://a.example/x?y=1#z"},
        {"Mail", "mailto:info@lumtrax.example", "mailto:info@lumtrax.example"},
        {"File", "file:///tmp/banner.html", "file:///tmp/banner.html"},
        {"WwwGetsTheWebScheme", "www.lumtrax.example/seite", "http://www.lumtrax.example/seite"},
        {"UmlautPathIsEncoded", kUmlautPath, "http://a.example/gr%C3%BC%C3%9F"},
        {"Empty", "", ""},
        {"UnclosedHostBracket", "http://[bad", ""},
        {"SpaceInAddress", "http://a.example/zwei worte", ""},
        {"NoSchemeNoWww", "halvering.example", ""},
        {"RelativePath", "banner/seite.html", ""},
        {"BareWord", "www", ""},
    };
#ifndef _WIN32
    rows.push_back({"Latin1ByteIsNoText", "http://r\xF6st.example/", ""});
#endif
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Targets, DefaultOpener, testing::ValuesIn(Openings()), RowName());

} // namespace

#include "urlopener_test.moc"
