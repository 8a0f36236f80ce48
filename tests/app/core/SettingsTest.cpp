/*
 * These tests exercise the settings path at three levels: a single record as text, the settings
 * file in a folder, and the conversion of Windows-1252 bytes to UTF-8. The record tests call the
 * parser and formatter directly. The file tests point an AppState at a temporary folder, put bytes
 * in it, read them through ReadSettings and inspect the state, or save with WriteSettings and
 * compare the bytes on disk. Defaults such as "$" are filled in by the file level: the parser
 * alone leaves a missing symbol empty.
 */
#include "app/core/Settings.h"
#include "app/core/SettingsRecord.h"
#include "app/core/Windows1252.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace fernmoor;

// Reading stops at the first field that cannot be taken, and the result tells how many were read
// before it. Fields not reached keep zero or empty text, so "1,\"A\"" gives 2 fields, font 1, name
// "A", an empty symbol and compounding 0.
TEST(SettingsRecord, Reading) {
    struct Case {
        const char* line;
        int fields;
        int font;
        const char* name;
        const char* symbol;
        int compounding;
    };
    // Beyond plain records, the rows fix these rules: fields after the fourth and a second line
    // are ignored, blanks around fields are skipped, quotes are optional, and an unterminated
    // quote still yields its text. A number takes one sign at most, so "+1" reads as 1 but "+-5"
    // stops at once. "99999" and "1.5" are refused whole rather than cut down, and a leading line
    // break counts as an empty record.
    const Case cases[] = {
        {"1,\"Jane Doe\",\"$\",2\r\n", 4, 1, "Jane Doe", "$", 2},
        {"0,\"\",\"\",4\r\n", 4, 0, "", "", 4},
        {"0,\"Doe, Jane\",\"\xe2\x82\xac\",3\r\n", 4, 0, "Doe, Jane", "\xe2\x82\xac", 3},
        {"1,\"A\",\"B\",2,\"extra\",7\r\n", 4, 1, "A", "B", 2},
        {" 1 , \"A\" , \"B\" , 2 ", 4, 1, "A", "B", 2},
        {"1,Jane,$,2", 4, 1, "Jane", "$", 2},
        {"1,\"A\",\"B\",2\r\n0,\"Other\",\"x\",1\r\n", 4, 1, "A", "B", 2},
        {"1,\"A\"", 2, 1, "A", "", 0},
        {"1,\"A\",\"B\",zz", 3, 1, "A", "B", 0},
        {"1,\"A\",\"B\",", 3, 1, "A", "B", 0},
        {"1,\"unterminated", 2, 1, "unterminated", "", 0},
        {"x,\"A\",\"B\",2", 0, 0, "", "", 0},
        {"99999,\"A\",\"B\",1", 0, 0, "", "", 0},
        {"1.5,\"A\",\"B\",1", 0, 0, "", "", 0},
        {"+1,\"A\",\"B\",+2", 4, 1, "A", "B", 2},
        {"+-5,\"A\",\"B\",1", 0, 0, "", "", 0},
        {"1,\"A\",\"B\",+-2", 3, 1, "A", "B", 0},
        {"-+1,\"A\",\"B\",1", 0, 0, "", "", 0},
        {"", 0, 0, "", "", 0},
        {"\r\n1,\"A\",\"B\",2", 0, 0, "", "", 0},
    };
    // Each expectation prints the line it parsed, since the loop gives the rows no names of their
    // own.
    for (const Case& c : cases) {
        SettingsReadResult r = ParseSettingsRecord(c.line);
        EXPECT_EQ(r.fieldsRead, c.fields) << c.line;
        EXPECT_EQ(r.values.printerFontChoice, c.font) << c.line;
        EXPECT_EQ(r.values.userName, c.name) << c.line;
        EXPECT_EQ(r.values.currencySymbol, c.symbol) << c.line;
        EXPECT_EQ(r.values.defaultCompounding, c.compounding) << c.line;
    }
}

TEST(SettingsRecord, WritingIsTheExactCounterpartOfReading) {
    // The braces fill the record in file order: font choice, name, symbol, compounding. Texts are
    // quoted even when empty, numbers never are, and the line ends with CR LF.
    EXPECT_EQ(FormatSettingsRecord({1, "Jane", "$", 2}), "1,\"Jane\",\"$\",2\r\n");
    EXPECT_EQ(FormatSettingsRecord({0, "", "", 0}), "0,\"\",\"\",0\r\n");
    // A pasted double quote would end the field early: it is left out.
    EXPECT_EQ(FormatSettingsRecord({0, "Jo \"JJ\" Smith", "\"", 1}),
              "0,\"Jo JJ Smith\",\"\",1\r\n");
    // These texts hold commas, outer blanks and a multi-byte symbol, which survive only because
    // they are quoted. None holds a double quote, since the writer drops it and the text could not
    // come back equal.
    const SettingsRecord records[] = {
        {1, "Doe, Jane", "\xe2\x82\xac", 4}, {0, "  spaced  ", " $", 3}, {1, ",,,", "", 0}};
    for (const SettingsRecord& record : records) {
        SettingsReadResult back = ParseSettingsRecord(FormatSettingsRecord(record));
        ASSERT_TRUE(back.complete());
        EXPECT_EQ(back.values.userName, record.userName);
        EXPECT_EQ(back.values.currencySymbol, record.currencySymbol);
        EXPECT_EQ(back.values.defaultCompounding, record.defaultCompounding);
        EXPECT_EQ(back.values.printerFontChoice, record.printerFontChoice);
    }
}

// Gives each test its own temporary folder, removed with the fixture, and a state whose settings
// directory points there, so no test touches real settings or another test's file.
class SettingsFile : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running against an unusable folder.
        ASSERT_TRUE(dir.isValid());
        state.settingsDirectory = dir.path();
    }
    void writeFile(const QByteArray& content) {
        // The local QFile closes when the function returns, so the content is on disk before the
        // test reads it.
        QFile file(dir.filePath(SettingsFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray fileContent() {
        QFile file(dir.filePath(SettingsFileName));
        // A file that cannot be opened reads as empty, which then fails the comparison with the
        // expected bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    AppState state;
};

TEST_F(SettingsFile, MissingFileGivesTheDefaults) {
    ReadSettings(state);
    EXPECT_EQ(state.settings.printerFontChoice, 0);
    EXPECT_TRUE(state.settings.userName.isEmpty());
    EXPECT_EQ(state.settings.currencySymbol, "$");
    EXPECT_EQ(state.settings.defaultCompounding, 0);
}

// An empty symbol is a valid field, so reading goes on past it and the 4 behind it still arrives.
// Only afterwards does the empty text turn into "$".
TEST_F(SettingsFile, EmptyTextsBecomeDefaults) {
    writeFile("0,\"\",\"\",4\r\n");
    ReadSettings(state);
    EXPECT_EQ(state.settings.currencySymbol, "$");
    EXPECT_TRUE(state.settings.userName.isEmpty());
    EXPECT_EQ(state.settings.defaultCompounding, 4);
}

// The record ends after two fields. Font 1 and the name, with its quoted comma, are kept, while
// the symbol and compounding fall back to their defaults.
TEST_F(SettingsFile, ShortFileKeepsTheFieldsReadBeforeTheFailure) {
    writeFile("1,\"Jane, Q.\"\r\n");
    ReadSettings(state);
    EXPECT_EQ(state.settings.printerFontChoice, 1);
    EXPECT_EQ(state.settings.userName, "Jane, Q.");
    EXPECT_EQ(state.settings.currencySymbol, "$");
    EXPECT_EQ(state.settings.defaultCompounding, 0);
}

TEST_F(SettingsFile, WriteThenReadBack) {
    state.settings.printerFontChoice = 1;
    state.settings.userName = QString::fromUtf8("Zo\xc3\xab Martin");
    state.settings.currencySymbol = QString::fromUtf8("\xe2\x82\xac");
    state.settings.defaultCompounding = 3;
    ASSERT_TRUE(WriteSettings(state).saved);
    EXPECT_EQ(fileContent(), QByteArray("1,\"Zo\xc3\xab Martin\",\"\xe2\x82\xac\",3\r\n"));

    // A second state starts from its own defaults, so equal values can only have come through the
    // file.
    AppState next;
    next.settingsDirectory = dir.path();
    ReadSettings(next);
    EXPECT_EQ(next.settings.printerFontChoice, 1);
    EXPECT_EQ(next.settings.userName, state.settings.userName);
    EXPECT_EQ(next.settings.currencySymbol, state.settings.currencySymbol);
    EXPECT_EQ(next.settings.defaultCompounding, 3);

    // An empty symbol is stored empty and read back as "$".
    state.settings.currencySymbol.clear();
    ASSERT_TRUE(WriteSettings(state).saved);
    EXPECT_EQ(fileContent(), QByteArray("1,\"Zo\xc3\xab Martin\",\"\",3\r\n"));
    // At this point the second state still holds the euro sign from the earlier read, so "$" shows
    // that reading replaces the old symbol.
    ReadSettings(next);
    EXPECT_EQ(next.settings.currencySymbol, "$");
}

// Files written by other editors or in a single-byte code page keep their
// texts, and the next save writes them as UTF-8.
TEST_F(SettingsFile, ByteOrderMarkAndSingleByteCodePage) {
    struct Case {
        const char* label;
        QByteArray file;
        const char* name; // UTF-8
        const char* symbol;
    };
    const Case cases[] = {
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "1,\"Ann\",\"$\",2\r\n",
         "Ann", "$"},
        {"mark and UTF-8 texts",
         "\xEF\xBB\xBF"
         "1,\"Ren\xC3\xA9"
         "e\",\"\xE2\x82\xAC\",2\r\n",
         "Ren\xC3\xA9"
         "e",
         "\xE2\x82\xAC"},
        {"Windows-1252",
         "0,\"Ren\xE9"
         "e\",\"\xA3\",2\r\n",
         "Ren\xC3\xA9"
         "e",
         "\xC2\xA3"},
        {"Windows-1252 high page",
         "0,\"\x93"
         "Bo\x94\",\"\x80\",2\r\n",
         "\xE2\x80\x9C"
         "Bo\xE2\x80\x9D",
         "\xE2\x82\xAC"},
        {"mark before code page text",
         "\xEF\xBB\xBF"
         "0,\"Ren\xE9"
         "e\",\"$\",2\r\n",
         "Ren\xC3\xA9"
         "e",
         "$"},
        // One stray byte makes the whole line code page text.
        {"UTF-8 and a stray byte", "0,\"\xC3\xA9\xE9\",\"$\",2", "\xC3\x83\xC2\xA9\xC3\xA9", "$"},
    };
    for (const Case& c : cases) {
        writeFile(c.file);
        // A new state for each row keeps one row's values from passing for the next one's.
        AppState read;
        read.settingsDirectory = dir.path();
        ReadSettings(read);
        EXPECT_EQ(read.settings.userName, QString::fromUtf8(c.name)) << c.label;
        EXPECT_EQ(read.settings.currencySymbol, QString::fromUtf8(c.symbol)) << c.label;
        EXPECT_EQ(read.settings.defaultCompounding, 2) << c.label;
        ASSERT_TRUE(WriteSettings(read).saved) << c.label;
        // The saved file has no byte-order mark and ends with CR LF, even for the last row, whose
        // input has neither. The font number is taken from what was read because the rows differ
        // in it.
        EXPECT_EQ(fileContent(),
                  QByteArray(std::to_string(read.settings.printerFontChoice).c_str()) + ",\"" +
                      c.name + "\",\"" + c.symbol + "\",2\r\n")
            << c.label;
    }
}

TEST(Windows1252, EveryByteHasItsCodePoint) {
    const std::string all = [] {
        std::string bytes;
        // The bytes start at 1, so byte b lands at index b - 1, which is why the checks below
        // subtract one.
        for (int b = 1; b < 256; ++b)
            bytes += static_cast<char>(b);
        return bytes;
    }();
    const QString text = QString::fromStdString(Windows1252ToUtf8(all));
    // Each of the 255 bytes must become one UTF-16 unit. A dropped byte or one turned into several
    // characters would change the size and shift the later positions.
    ASSERT_EQ(text.size(), 255);
    EXPECT_EQ(text[0x41 - 1], u'A');
    EXPECT_EQ(text[0x80 - 1], QChar(0x20AC));
    EXPECT_EQ(text[0x81 - 1], QChar(0x0081));
    EXPECT_EQ(text[0x9F - 1], QChar(0x0178));
    EXPECT_EQ(text[0xA0 - 1], QChar(0x00A0));
    EXPECT_EQ(text[0xFF - 1], QChar(0x00FF));
    EXPECT_TRUE(IsValidUtf8(Windows1252ToUtf8(all)));
}

TEST(Windows1252, Utf8Validity) {
    const std::pair<const char*, bool> cases[] = {
        {"plain", true},
        {"\xC3\xA9", true},
        {"\xF0\x9D\x95\x8A", true},  // U+1D54A
        {"\xE9", false},             // a lone Latin-1 byte
        {"\xC3", false},             // cut short
        {"\xC0\xAF", false},         // overlong
        {"\xED\xA0\x80", false},     // a surrogate
        {"\xF4\x90\x80\x80", false}, // beyond U+10FFFF
        {"\xE2\x82", false},         // cut short
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(IsValidUtf8(text), valid) << text;
}

TEST_F(SettingsFile, FailedWriteKeepsThePreviousFile) {
    writeFile("0,\"Old\",\"$\",1\r\n");
    // A folder that cannot exist: its parent is a file.
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    AppState elsewhere;
    // The parent of this folder is an ordinary file, so the save fails whatever rights the user
    // running the test has.
    elsewhere.settingsDirectory = dir.filePath("blocker/sub");
    elsewhere.settings.userName = "New";
    const SettingsSave save = WriteSettings(elsewhere);
    EXPECT_FALSE(save.saved);
    EXPECT_TRUE(save.path.endsWith("Personal.Mtg")) << save.path.toStdString();
    EXPECT_FALSE(save.reason.isEmpty());
    // The earlier file lies in another folder than the failed save and must be left byte for byte
    // as it was.
    EXPECT_EQ(fileContent(), QByteArray("0,\"Old\",\"$\",1\r\n"));
}

} // namespace
