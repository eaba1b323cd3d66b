/*
 * Tests IniFile: finding keys in sectioned text, parsing integers, rewriting keys in place or
 * appending them, and loading and saving files. Writes keep unrelated lines, comments and the
 * existing spelling of names, and add new keys after a section's last key and new sections at the
 * end in the order they are first written. The disk tests run in a temporary folder that is
 * removed afterwards. They check that save replaces the target without leaving a temporary file,
 * even when it fails, and that a target reached through a symbolic link keeps the link.
 */
#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

// A folder under the system temp directory whose name ends in a random number, created on
// construction; the destructor removes it with everything inside and reports failure through ec
// instead of throwing.
class TempFolder {
  public:
    TempFolder() {
        std::random_device random;
        path_ = fs::temp_directory_path() / ("kreslit-ini-test-" + std::to_string(random()));
        fs::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    // Only names directly inside the folder are listed, so the tests that expect a one-name vector
    // prove that nothing else, such as a temporary file, was left there.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(path_))
            names.push_back(e.path().filename());
        return names;
    }

  private:
    fs::path path_;
};

// Binary mode keeps line ends as written, so CR bytes would show up in comparisons; a file that
// cannot be opened gives an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

// The text mixes CR LF ends, comments starting with ";" and "#", a line with no "=", a repeated
// key and a second section whose name differs only in case, so each case below looks at one of
// these.
TEST(IniFileRead, FindsKeysLikeTheWindowsProfileFunctions) {
    const IniFile ini("\xEF\xBB\xBF"
                      "Orphan=before any section\r\n"
                      "; Name=a comment\r\n"
                      "[General]\r\n"
                      "  Language =  0  \r\n"
                      "Path=C:\\a=b\r\n"
                      "Empty=\r\n"
                      "Twice=first\r\n"
                      "Twice=second\r\n"
                      "# Hash=also a comment\r\n"
                      "no equals sign here\r\n"
                      "[ Line ] trailing text\r\n"
                      "DashLength=0.070\r\n"
                      "[general]\r\n"
                      "Hidden=a second section of the same name is not searched\r\n");
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"General", "Language", "0"},   // blanks around key and value dropped, CR removed
        {"GENERAL", "language", "0"},   // names compare case-insensitively
        {"General", "Path", "C:\\a=b"}, // the value runs from the first "="
        {"General", "Empty", ""},       // present but empty is not missing
        {"General", "Twice", "first"},   {"General", "Name", "<none>"}, // comments carry no keys
        {"General", "Hash", "<none>"},   {"General", "no equals sign here", "<none>"},
        {"General", "Orphan", "<none>"}, // lines before the first section belong to none
        {"Line", "DashLength", "0.070"}, // section name trimmed inside the brackets
        {"General", "Hidden", "<none>"}, {"Missing", "Language", "<none>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.readString(c.section, c.key, "<none>"), c.expected)
            << c.section << "/" << c.key;
}

TEST(IniFileRead, IntegersAreDecimalOrDollarHexElseTheDefault) {
    struct Case {
        const char* text;
        int expected;
    };
    // A fallback that none of the texts parses to, so a returned default cannot pass for a parsed
    // number.
    constexpr int Fallback = -12345;
    // Accepted are an optional sign, decimal digits, "$" or "0x" hex and surrounding blanks.
    // Decimal beyond 32 bits falls back, while eight hex digits fill 32 bits and wrap, so
    // "$FFFFFFFF" gives -1 and nine digits fall back.
    const Case cases[] = {
        {"42", 42},
        {"  42  ", 42},
        {"-7", -7},
        {"+5", 5},
        {"007", 7},
        {"$1F", 31},
        {"$a208ff", 0xA208FF},
        {"-$10", -16},
        {"0x10", 16},
        {"$FFFFFFFF", -1}, // a colour's bit pattern wraps like a 32-bit integer
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", Fallback},
        {"$123456789", Fallback},
        {"", Fallback},
        {"$", Fallback},
        {"-", Fallback},
        {"--1", Fallback},
        {"- 1", Fallback},
        {"12abc", Fallback},
        {"1.5", Fallback},
        {"1 2", Fallback},
        {"$G0", Fallback},
        {"abc", Fallback},
    };
    for (const Case& c : cases) {
        const IniFile ini(std::string("[S]\nK=") + c.text + "\n");
        EXPECT_EQ(ini.readInteger("S", "K", Fallback), c.expected) << '"' << c.text << '"';
    }
    // A section that lacks the key gives the fallback as well.
    EXPECT_EQ(IniFile("[S]\n").readInteger("S", "K", Fallback), Fallback);
}

TEST(IniFileWrite, RewritesKeysInPlaceAndKeepsEverythingElse) {
    IniFile ini("; written by hand\n"
                "[general]\n"
                "language=0\n"
                "; why the angles are large\n"
                "Unknown=kept\n"
                "\n"
                "\n"
                "[Other]\n"
                "Foo=bar\n");
    // Names match case-insensitively, so this rewrites "language=0" in place and keeps the file's
    // own spelling of section and key.
    ini.writeInteger("General", "Language", 1);
    // A key new to an existing section goes after that section's last key line, before the blank
    // lines that separate it from [Other].
    ini.writeInteger("GENERAL", "StrAlign", 6);
    // A section not in the file is appended at the end after one blank line, spelled as in this
    // first write.
    ini.writeString("Paint", "DarkGray", "1.000");
    ini.writeString("Paint", "LightGray", "0.300");
    ini.writeString("Other", "Foo", "baz");
    // A later write with other case finds the section and key added above and changes only the
    // value, so "DarkGray" keeps its first spelling.
    ini.writeString("paint", "darkgray", "0.500");
    EXPECT_EQ(ini.text(), "; written by hand\n"
                          "[general]\n"
                          "language=1\n"
                          "; why the angles are large\n"
                          "Unknown=kept\n"
                          "StrAlign=6\n"
                          "\n"
                          "\n"
                          "[Other]\n"
                          "Foo=baz\n"
                          "\n"
                          "[Paint]\n"
                          "DarkGray=0.500\n"
                          "LightGray=0.300\n");
}

TEST(IniFileWrite, BuildsANewFileInTheOrderOfFirstWriting) {
    IniFile ini;
    ini.writeString("B", "Key", "  two leading blanks");
    ini.writeString("A", "Key", "x");
    // The newline inside the value is written as a blank, keeping the value on one line.
    ini.writeString("B", "Other", "line one\nline two");
    ini.writeInteger("A", "Number", -3);
    EXPECT_EQ(ini.text(), "[B]\n"
                          "Key=  two leading blanks\n"
                          "Other=line one line two\n"
                          "\n"
                          "[A]\n"
                          "Key=x\n"
                          "Number=-3\n");
    // Leading blanks of a value do not survive reading, as in Windows INI files.
    EXPECT_EQ(IniFile(ini.text()).readString("B", "Key", ""), "two leading blanks");
}

// Lines are kept as read, so blanks around key and value, a line with no "=", comments and blank
// lines come back unchanged.
TEST(IniFileWrite, ParsedTextIsWrittenBackUnchanged) {
    const std::string text = "top comment\n"
                             "[A]\n"
                             "  Key = spaced value  \n"
                             "; note\n"
                             "\n"
                             "[B]\n"
                             "x=1\n";
    EXPECT_EQ(IniFile(text).text(), text);
    // CR LF files come back with LF ends.
    EXPECT_EQ(IniFile("[A]\r\nk=v\r\n").text(), "[A]\nk=v\n");
}

TEST(IniFileDisk, SaveReplacesTheFileAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const fs::path path = folder.path() / "kreslit.ini";
    std::ofstream(path) << "[Old]\nKey=old\n";

    IniFile ini;
    ASSERT_TRUE(ini.load(path));
    ini.writeString("Old", "Key", "new");
    ini.writeString("Japanese", "Help", "十字カーソルの色");
    // entries below shows only the target afterwards, so the save left no temporary file beside
    // it.
    ASSERT_TRUE(ini.save(path));

    EXPECT_EQ(readFile(path), "[Old]\nKey=new\n\n[Japanese]\nHelp=十字カーソルの色\n");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"kreslit.ini"});

    IniFile again;
    ASSERT_TRUE(again.load(path));
    // Reading the saved file back with lower-case names returns the UTF-8 text unchanged.
    EXPECT_EQ(again.readString("japanese", "help", ""), "十字カーソルの色");
}

TEST(IniFileDisk, FailuresReportFalse) {
    TempFolder folder;
    IniFile ini("[A]\nk=v\n");
    EXPECT_FALSE(ini.load((folder.path() / "missing.ini").string()));
    // The failed load also clears what the object held before.
    EXPECT_EQ(ini.text(), "") << "a failed load leaves no stale contents";

    IniFile written("[A]\nk=v\n");
    // Without a folder for the file the save reports false.
    EXPECT_FALSE(written.save((folder.path() / "no-such-folder" / "kreslit.ini").string()));
    // A folder in the way of the target: the rename fails and the temporary file goes.
    fs::create_directory(folder.path() / "blocked.ini");
    fs::create_directory(folder.path() / "blocked.ini" / "inside");
    EXPECT_FALSE(written.save((folder.path() / "blocked.ini").string()));
    // Only the folder that blocked the rename is left, so the temporary file was removed after the
    // failure.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"blocked.ini"});
}

TEST(IniFileDisk, SavingThroughASymbolicLinkKeepsTheLink) {
    TempFolder folder;
    const fs::path real = folder.path() / "dotfiles.ini";
    const fs::path link = folder.path() / "kreslit.ini";
    std::ofstream(real) << "[A]\nk=old\n";
    fs::create_symlink(real, link);

    // The new text reaches the file the link points to, and the link itself stays a link.
    ASSERT_TRUE(IniFile("[A]\nk=new\n").save(link.string()));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readFile(real), "[A]\nk=new\n");
}
