// The table of profile files and the program's writes into them.
#include "profilecases.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace std::string_literals;

// The length is given because a string built from the bare literal would end at the NUL and be
// empty. Rows add this constant with + for the same reason: a NUL inside a plain literal would cut
// off the rest of the row.
const std::string kNul("\0", 1);

// Builds the four answers of a settings file. A null input, or kDefaultNumber for one of the other
// three, means that the key is not found. A key that is present but still gives the default
// number, such as USE_KP="", cannot be told apart here, so such rows list their answers
// themselves.
std::vector<ProfileAnswer> SettingsAnswers(const char* input, int inputNumber, int currencyIn,
                                           int currencyOut, int thousandsPoints)
{
    // The expected text is made from the number, which fits only values written as plain decimals:
    // 9 stands for the text "9". A value such as 0x1F needs its own answer.
    const auto number = [](int value) -> std::optional<std::string> {
        return value == kDefaultNumber ? std::nullopt : std::optional(std::to_string(value));
    };
    return {
        {"MAIN", "INPUT", input ? std::optional<std::string>(input) : std::nullopt, inputNumber},
        {"MAIN", "CURRENCY_IN", number(currencyIn), currencyIn},
        {"MAIN", "CURRENCY_OUT", number(currencyOut), currencyOut},
        {"MAIN", "USE_KP", number(thousandsPoints), thousandsPoints}};
}

// The bytes that open a file of this encoding. FileBytes puts them in front and the check of saved
// files looks for them, so both follow the same list.
std::string ByteOrderMark(ProfileEncoding encoding)
{
    switch (encoding) {
    case ProfileEncoding::utf8:
        return "\xEF\xBB\xBF";
    case ProfileEncoding::utf16le:
        return "\xFF\xFE";
    case ProfileEncoding::utf16be:
        return "\xFE\xFF";
    case ProfileEncoding::ansi:
        // Text in the system's encoding has no mark and gets the empty string below.
        break;
    }
    return {};
}

// False for the one-byte encodings too; only the loops over two-byte text ask.
bool BigEndian(ProfileEncoding encoding)
{
    return encoding == ProfileEncoding::utf16be;
}

// The way back from FileBytes, for bytes whose byte-order mark has already been taken off.
QString TextOfFile(ProfileEncoding encoding, std::string_view bytes)
{
    const auto size = static_cast<qsizetype>(bytes.size());
    switch (encoding) {
    case ProfileEncoding::ansi:
        return QString::fromLocal8Bit(bytes.data(), size);
    case ProfileEncoding::utf8:
        return QString::fromUtf8(bytes.data(), size);
    case ProfileEncoding::utf16le:
    case ProfileEncoding::utf16be:
        break;
    }
    QString text;
    // Testing i + 1 leaves out a last byte without a partner and does no harm on empty input,
    // where size() - 1 would wrap around to a huge number.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // The cast to unsigned matters: the low byte of € is AC, which is negative where char is
        // signed and would fill the high byte with ones when combined.
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        // In little-endian order € is AC 20: the second byte is moved up, 0x2000, and joined with
        // 0xAC to give 0x20AC. Big-endian swaps the roles.
        text += QChar(BigEndian(encoding) ? first << 8 | second : second << 8 | first);
    }
    return text;
}

} // namespace

// Each row holds a name, an encoding, the file's text in UTF-8, the answers a reader must give,
// and the line end a save must use throughout. That line end is the first one in the file, so
// MixedLineEnds expects "\n"; it is null where the file has none to follow. The table is built on
// the first call and lives to the end of the run, so references to its rows stay valid.
const std::vector<ProfileCase>& ProfileCases()
{
    // Some answers need care. Only the first section of a name is searched, so CURRENCY_IN in the
    // second [main] is missing. A bare INPUT line without an equals sign takes the key, so the
    // INPUT=12 after it is not read. A section's name runs to the last closing bracket of its
    // line, even through a comment. In LongValues the 5000 sevens are cut to 4095 as text; as a
    // number the first 29 count, which wrap around to -775480207. Likewise the 30 characters of T
    // lose their 5 and give 1234.
    static const std::vector<ProfileCase> cases = {
        {"WrittenByWindows", ProfileEncoding::ansi,
         "[MAIN]\r\nINPUT=1.234,5\r\nCURRENCY_IN=9\r\nCURRENCY_OUT=11\r\nUSE_KP=1\r\n",
         SettingsAnswers("1.234,5", 1, 9, 11, 1), "\r\n"},
        {"WrittenOnLinux", ProfileEncoding::ansi,
         "[MAIN]\nINPUT=100\nCURRENCY_IN=2\nCURRENCY_OUT=4\nUSE_KP=0\n",
         SettingsAnswers("100", 100, 2, 4, 0), "\n"},
        {"ClassicMacLineEnds", ProfileEncoding::ansi,
         "[MAIN]\rINPUT=12\rCURRENCY_IN=9\rCURRENCY_OUT=11\r",
         SettingsAnswers("12", 12, 9, 11, kDefaultNumber), "\r"},
        {"MixedLineEnds", ProfileEncoding::ansi,
         "[MAIN]\nINPUT=1\r\nCURRENCY_IN=2\rCURRENCY_OUT=3\n\r\nUSE_KP=1",
         SettingsAnswers("1", 1, 2, 3, 1), "\n"},
        {"NoLineEndAfterTheLastLine", ProfileEncoding::ansi, "[MAIN]\r\nINPUT=7",
         SettingsAnswers("7", 7, kDefaultNumber, kDefaultNumber, kDefaultNumber), "\r\n"},
        {"Utf8ByteOrderMark", ProfileEncoding::utf8, "[MAIN]\r\nINPUT=zwölf €\r\nCURRENCY_IN=9\r\n",
         SettingsAnswers("zwölf €", 0, 9, kDefaultNumber, kDefaultNumber), "\r\n"},
        {"UnicodeFromNotepad", ProfileEncoding::utf16le,
         "; Einstellungen für Dornavel\r\n[MAIN]\r\nINPUT=1.234,5 €\r\nCURRENCY_IN=9\r\n"
         "CURRENCY_OUT=11\r\nUSE_KP=1\r\n",
         SettingsAnswers("1.234,5 €", 1, 9, 11, 1), "\r\n"},
        {"UnicodeBigEndian", ProfileEncoding::utf16be, "[MAIN]\r\nINPUT=Größe\r\nCURRENCY_IN=3\r\n",
         SettingsAnswers("Größe", 0, 3, kDefaultNumber, kDefaultNumber), "\r\n"},
        {"UnicodeWithLfLineEnds", ProfileEncoding::utf16le, "[MAIN]\nINPUT=5\nUSE_KP=1\n",
         SettingsAnswers("5", 5, kDefaultNumber, kDefaultNumber, 1), "\n"},
        {"UnicodeByteOrderMarkOnly", ProfileEncoding::utf16le, "",
         SettingsAnswers(nullptr, kDefaultNumber, kDefaultNumber, kDefaultNumber, kDefaultNumber),
         nullptr},
        {"EmptyFile", ProfileEncoding::ansi, "",
         SettingsAnswers(nullptr, kDefaultNumber, kDefaultNumber, kDefaultNumber, kDefaultNumber),
         nullptr},
        {"BlanksAndTabs", ProfileEncoding::ansi,
         "  [ Main ]  \r\n\tcurrency_in\t=\t9\t\r\n INPUT =  1,5  \r\n\v\fUSE_KP\f=\v1\r\n",
         SettingsAnswers("1,5", 1, 9, kDefaultNumber, 1), "\r\n"},
        {"QuotedValues",
         ProfileEncoding::ansi,
         "[MAIN]\r\nINPUT=\"  1,5 \"\r\nCURRENCY_IN='7'\r\nCURRENCY_OUT=\"11'\r\nUSE_KP=\"\"\r\n"
         "X=\"\r\nY=\"a\"b\"\r\n",
         {{"MAIN", "INPUT", "  1,5 ", 1},
          {"MAIN", "CURRENCY_IN", "7", 7},
          {"MAIN", "CURRENCY_OUT", "\"11'", 0},
          {"MAIN", "USE_KP", "", kDefaultNumber},
          {"MAIN", "X", "\"", 0},
          {"MAIN", "Y", "a\"b", 0}},
         "\r\n"},
        {"CommentsAndBlankLines",
         ProfileEncoding::ansi,
         "; Dornavel\r\n\r\n[MAIN]\r\n; INPUT=alt\r\n# CURRENCY_IN=1\r\nINPUT=3 ; "
         "Notiz\r\n\r\n\r\n",
         {{"MAIN", "INPUT", "3 ; Notiz", 3},
          {"MAIN", "CURRENCY_IN", std::nullopt, kDefaultNumber},
          {"MAIN", "; INPUT", "alt", 0}},
         "\r\n"},
        {"RepeatedSectionsAndKeys",
         ProfileEncoding::ansi,
         "[MAIN]\r\nINPUT=1\r\nINPUT=2\r\n[Other]\r\nUSE_KP=1\r\n[main]\r\nCURRENCY_IN=5\r\n",
         {{"MAIN", "INPUT", "1", 1},
          {"MAIN", "CURRENCY_IN", std::nullopt, kDefaultNumber},
          {"MAIN", "USE_KP", std::nullopt, kDefaultNumber},
          {"Other", "USE_KP", "1", 1}},
         "\r\n"},
        {"KeysBeforeTheFirstSection",
         ProfileEncoding::ansi,
         "INPUT=0\r\nUSE_KP=1\r\n[MAIN]\r\nINPUT=2\r\n",
         {{"MAIN", "INPUT", "2", 2},
          {"MAIN", "USE_KP", std::nullopt, kDefaultNumber},
          {"", "INPUT", "0", 0}},
         "\r\n"},
        {"IntegerForms",
         ProfileEncoding::ansi,
         "[Zahlen]\r\nA=0x1F\r\nB=0X1f\r\nC=0b101\r\nD=0B11\r\nE=0o17\r\nF=0O17\r\nG=-0x10\r\n"
         "H=+7\r\nI=99999999999\r\nJ=4294967295\r\nK=12abc\r\nL=abc\r\nM=-  5\r\nN=08\r\nO=0x\r\n"
         "P=\"0x10\"\r\nQ='-3'\r\nR=-2147483649\r\nS=1e3\r\nT=000000000000000000000000012345\r\n"
         "U=\"\x01 5\"\r\n",
         {{"Zahlen", "A", "0x1F", 31},
          {"Zahlen", "B", "0X1f", 0},
          {"Zahlen", "C", "0b101", 5},
          {"Zahlen", "D", "0B11", 0},
          {"Zahlen", "E", "0o17", 15},
          {"Zahlen", "F", "0O17", 0},
          {"Zahlen", "G", "-0x10", -16},
          {"Zahlen", "H", "+7", 7},
          {"Zahlen", "I", "99999999999", 1215752191},
          {"Zahlen", "J", "4294967295", -1},
          {"Zahlen", "K", "12abc", 12},
          {"Zahlen", "L", "abc", 0},
          {"Zahlen", "M", "-  5", 0},
          {"Zahlen", "N", "08", 8},
          {"Zahlen", "O", "0x", 0},
          {"Zahlen", "P", "0x10", 16},
          {"Zahlen", "Q", "-3", -3},
          {"Zahlen", "R", "-2147483649", 2147483647},
          {"Zahlen", "S", "1e3", 1},
          {"Zahlen", "T", "000000000000000000000000012345", 1234},
          {"Zahlen", "U", "\x01 5", 5}},
         "\r\n"},
        {"NulInAValue",
         ProfileEncoding::ansi,
         "[MAIN]\r\nINPUT=12" + kNul + "ab\r\nCURRENCY_IN=9" + kNul + "3\r\nUSE_KP=\"1" + kNul +
             "\"\r\nCURRENCY_OUT=" + kNul + "\r\n",
         {{"MAIN", "INPUT", "12", 12},
          {"MAIN", "CURRENCY_IN", "9", 9},
          {"MAIN", "CURRENCY_OUT", "", kDefaultNumber},
          {"MAIN", "USE_KP", "\"1", 0}},
         "\r\n"},
        {"NulInNames", ProfileEncoding::ansi,
         "[MAIN" + kNul + "alt]\r\nINPUT" + kNul + "x=4\r\nUSE_KP " + kNul + "=1\r\nCURRENCY_IN" +
             kNul + "x\r\nCURRENCY_IN=9\r\n",
         SettingsAnswers("4", 4, kDefaultNumber, kDefaultNumber, kDefaultNumber), "\r\n"},
        {"EndOfFileMark", ProfileEncoding::ansi,
         "[MAIN]\r\nINPUT=12\x1A\r\n\x1A"
         "CURRENCY_IN\x1A=\x1A"
         "9\x1A\r\nUSE_KP=1\r\n\x1A",
         SettingsAnswers("12", 12, 9, kDefaultNumber, 1), "\r\n"},
        {"SectionWithoutClosingBracket",
         ProfileEncoding::ansi,
         "[MAIN\r\nINPUT=12\r\n[Other]\r\nUSE_KP=1\r\n",
         {{"MAIN", "INPUT", std::nullopt, kDefaultNumber}, {"Other", "USE_KP", "1", 1}},
         "\r\n"},
        {"CommentAfterASection",
         ProfileEncoding::ansi,
         "[MAIN] ; war [ALT]\r\nINPUT=12\r\n[Other] ; Notiz\r\nUSE_KP=1\r\n",
         {{"MAIN", "INPUT", std::nullopt, kDefaultNumber},
          {"MAIN] ; war [ALT", "INPUT", "12", 12},
          {"Other", "USE_KP", "1", 1}},
         "\r\n"},
        {"KeyWithoutEquals", ProfileEncoding::ansi,
         "[MAIN]\r\nINPUT\r\nINPUT=12\r\nUSE_KP\r\nCURRENCY_IN=3\r\n",
         SettingsAnswers(nullptr, kDefaultNumber, 3, kDefaultNumber, kDefaultNumber), "\r\n"},
        {"NamesWithBlanksAndBrackets",
         ProfileEncoding::ansi,
         "[Letzte Werte]\r\nBetrag in DM=100\r\n[[MAIN]]\r\nINPUT=1\r\n[MAIN]x\r\nINPUT=2\r\n",
         {{"Letzte Werte", "Betrag in DM", "100", 100},
          {"[MAIN]", "INPUT", "1", 1},
          {"MAIN", "INPUT", "2", 2}},
         "\r\n"},
        {"LongValues",
         ProfileEncoding::ansi,
         "[MAIN]\r\nINPUT=" + std::string(5000, 'a') + "\r\nCURRENCY_IN=\"" +
             std::string(5000, '7') + "\"\r\nCURRENCY_OUT=\"" + std::string(4094, 'b') +
             "\"\r\nUSE_KP=" + std::string(4095, 'c') + "\r\n",
         {{"MAIN", "INPUT", std::string(4095, 'a'), 0},
          {"MAIN", "CURRENCY_IN", std::string(4095, '7'), -775480207},
          {"MAIN", "CURRENCY_OUT", std::string(4094, 'b'), 0},
          {"MAIN", "USE_KP", std::string(4095, 'c'), 0}},
         "\r\n"},
        {"ValuesWithEqualsAndBrackets",
         ProfileEncoding::ansi,
         "[MAIN]\r\nINPUT=a=b [c]\r\nUSE_KP==1\r\n",
         {{"MAIN", "INPUT", "a=b [c]", 0}, {"MAIN", "USE_KP", "=1", 0}},
         "\r\n"},
        {"UmlautsInTheSystemEncoding",
         ProfileEncoding::ansi,
         "[MAIN]\r\nINPUT=zwölf €\r\n[Währung]\r\nAUS=Österreich\r\n",
         {{"MAIN", "INPUT", "zwölf €", 0}, {"Währung", "AUS", "Österreich", 0}},
         "\r\n"},
        {"WrittenByAnIniLibrary", ProfileEncoding::ansi, "[MAIN]\ninput = 1,5\ncurrency_in = 9\n\n",
         SettingsAnswers("1,5", 1, 9, kDefaultNumber, kDefaultNumber), "\n"},
    };
    return cases;
}

// Rows whose answers depend on the system's encoding, kept apart so that the main table can state
// one answer for every platform.
const std::vector<ProfileCase>& SystemProfileCases()
{
#ifdef _WIN32
    // Windows puts the nearest letter of the code page, or "?", in a character's place.
    const char* const beyondTheCodePage = "Oa???";
    // Here ° takes one byte, so all 4095 places hold a whole character.
    const int characters = 4095;
#else
    // UTF-8 can hold each of these characters, so the text comes back as it was. On Windows the 😀
    // becomes two question marks because it is two UTF-16 units.
    const char* const beyondTheCodePage = "Ωā中😀";
    // In UTF-8 ° takes two bytes: 2047 of them fill 4094 of the 4095 places, and the last place
    // must stay free rather than hold half a character.
    const int characters = 2047;
#endif
    static const std::vector<ProfileCase> cases = {
        {"UnicodeBeyondTheWindowsCodePage",
         ProfileEncoding::utf16le,
         "[MAIN]\r\nINPUT=Ωā中😀\r\n",
         {{"MAIN", "INPUT", beyondTheCodePage, 0}},
         "\r\n"},
        {"TwoByteCharactersBeyondTheLimit",
         ProfileEncoding::ansi,
         "[MAIN]\r\nINPUT=" + Repeated("°", 5000) + "\r\n",
         {{"MAIN", "INPUT", Repeated("°", characters), 0}},
         "\r\n"},
    };
    return cases;
}

// Turns a row's UTF-8 text into the bytes of a file in the given encoding, mark included.
std::string FileBytes(ProfileEncoding encoding, std::string_view utf8Text)
{
    const QString text =
        QString::fromUtf8(utf8Text.data(), static_cast<qsizetype>(utf8Text.size()));
    std::string bytes = ByteOrderMark(encoding);
    switch (encoding) {
    case ProfileEncoding::ansi:
        // Returns without the mark, which is empty for this encoding anyway. Characters that the
        // system's encoding lacks are lost here.
        return text.toLocal8Bit().toStdString();
    case ProfileEncoding::utf8:
        // The table's text is already UTF-8, so it is used byte for byte behind the mark.
        return bytes + std::string(utf8Text);
    case ProfileEncoding::utf16le:
    case ProfileEncoding::utf16be:
        break;
    }
    // Goes through UTF-16 units, not whole characters, so a character beyond U+FFFF is written as
    // its two units without special treatment.
    for (const QChar c : text) {
        const auto high = static_cast<char>(c.unicode() >> 8);
        const auto low = static_cast<char>(c.unicode() & 0xFF);
        // The € is 0x20AC, so high is 20 and low is AC: little-endian files get AC 20, big-endian
        // ones 20 AC.
        bytes += BigEndian(encoding) ? high : low;
        bytes += BigEndian(encoding) ? low : high;
    }
    return bytes;
}

// The string constructor that takes a count repeats a single char only; ° is two bytes in UTF-8
// and needs this. A count of zero or less gives an empty string.
std::string Repeated(std::string_view text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// The text as the program holds it, in the system's encoding. Where that is UTF-8 nothing changes;
// elsewhere ö and € become the code page's bytes. The length is passed along, so a NUL inside the
// text, as in the stored value "1 NUL 2", does not end it early.
std::string ProgramTextOf(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
        .toLocal8Bit()
        .toStdString();
}

const std::vector<ProfileWrite>& ProfileWrites()
{
    // The first three replace or add keys in MAIN, and the last one needs a new section, as no row
    // has a [Neu]. CURRENCY_OUT is left out on purpose of the check: its old answer must survive
    // the save. The numbers are what an integer read gives: 100,5 stops at the comma.
    static const std::vector<ProfileWrite> writes = {{"MAIN", "INPUT", "100,5", 100},
                                                     {"MAIN", "CURRENCY_IN", "3", 3},
                                                     {"MAIN", "USE_KP", "1", 1},
                                                     {"Neu", "Notiz", "zwölf €", 0}};
    return writes;
}

const std::vector<StoredValue>& StoredValues()
{
    // Each row has the value written and the value read back. They are the same except for line
    // breaks and NUL, where each such character turns into one space: "\r\n" leaves two.
    static const std::vector<StoredValue> values = {
        {"Plain", "1.234,5", "1.234,5"},
        {"Empty", "", ""},
        {"LeadingBlank", " 12", " 12"},
        {"TrailingBlanks", "12  ", "12  "},
        {"OuterTabsAndFormFeeds", "\t\v12\f", "\t\v12\f"},
        {"EndOfFileMark", "12\x1A", "12\x1A"},
        {"DoubleQuoted", "\"5\"", "\"5\""},
        {"SingleQuoted", "'5'", "'5'"},
        {"OneQuote", "\"5", "\"5"},
        {"EqualsSign", "a=b", "a=b"},
        {"LooksLikeSection", "[EVIL]", "[EVIL]"},
        {"Umlauts", "zwölf €", "zwölf €"},
        // A line break would end the entry and could plant other keys.
        {"LineBreaks", "1\nCURRENCY_IN=7\r\n[EVIL]", "1 CURRENCY_IN=7  [EVIL]"},
        {"Nul", "1" + kNul + "2", "1 2"},
    };
    return values;
}

const std::vector<DefaultText>& DefaultTexts()
{
    // Only spaces at the very end are dropped. A tab or an end-of-file mark there stops the
    // stripping, so "(default) \t" comes back unchanged. In the last row, 4094 letters with " b"
    // make 4096 characters once the spaces are gone; the cut to 4095 takes the b and leaves the
    // space before it.
    static const std::vector<DefaultText> defaults = {
        {"Plain", "(default)", "(default)"},
        {"Empty", "", ""},
        {"TrailingSpaces", "(default)   ", "(default)"},
        {"SpacesInside", "one two  ", "one two"},
        {"LeadingSpaces", "  (default)", "  (default)"},
        {"TrailingTab", "(default)\t", "(default)\t"},
        {"SpaceBeforeATrailingTab", "(default) \t", "(default) \t"},
        {"TabBeforeTrailingSpaces", "(default)\t  ", "(default)\t"},
        {"TrailingEndOfFileMark", "(default)\x1A", "(default)\x1A"},
        {"UmlautsAndSpaces", "zwölf €  ", "zwölf €"},
        // Dropped before the cut: the cut text may end in a space.
        {"SpacesBeyondTheBuffer", std::string(4094, 'a') + " b   ", std::string(4094, 'a') + " "},
    };
    return defaults;
}

// The answers a file must give once ProfileWrites has been applied: the row's own, with the
// written keys replaced or added.
std::vector<ProfileAnswer> AnswersAfterWrites(const ProfileCase& row)
{
    // A copy, because the row belongs to the shared table that the other tests read.
    std::vector<ProfileAnswer> answers = row.answers;
    for (const ProfileWrite& write : ProfileWrites()) {
        const ProfileAnswer written{write.section, write.key, write.text, write.number};
        // Compares contents, and with case, unlike the profile's own lookup. An answer listed
        // under "main" would not be found and would keep its old value beside the new one, so rows
        // have to spell the section MAIN.
        const auto same = std::find_if(answers.begin(), answers.end(), [&](const auto& answer) {
            return std::string_view(answer.section) == write.section &&
                   std::string_view(answer.key) == write.key;
        });
        // Answers for missing keys are replaced too: in EmptyFile the INPUT without text becomes
        // "100,5" with the number 100. Only keys that the row does not mention are added.
        if (same == answers.end())
            answers.push_back(written);
        else
            *same = written;
    }
    return answers;
}

void ExpectSavedInTheRowsEncodingAndLineEnds(const ProfileCase& row, const std::string& saved)
{
    const std::string mark = ByteOrderMark(row.encoding);
    // Has to stop the function on failure: if the saved file were shorter than its mark, taking
    // the rest below would throw. The assertion leaves only this function, so the calling test
    // goes on.
    ASSERT_EQ(saved.substr(0, mark.size()), mark) << "the byte-order mark of the file as read";
    // Line ends are looked for in decoded text, since in UTF-16 a zero byte stands between \r and
    // \n and a search of the bytes would not see the pair.
    const QString text = TextOfFile(row.encoding, std::string_view(saved).substr(mark.size()));
    std::set<std::string> lineEnds;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A \r\n pair counts as one line end. The i++ passes the \r and the loop's own step passes
        // the \n, which would otherwise be entered again as a lone line end.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            lineEnds.insert(text.mid(i++, 2).toStdString());
        else if (text[i] == u'\r' || text[i] == u'\n')
            lineEnds.insert(text.mid(i, 1).toStdString());
    }
    // The set must hold exactly the expected line end. A save that adds "\r\n" lines to a "\n"
    // file leaves two entries and fails, and a file without line ends at first must get the
    // system's.
    EXPECT_EQ(lineEnds, std::set<std::string>({row.lineEnd ? row.lineEnd : kSystemLineEnd}))
        << "one line end throughout";
}
