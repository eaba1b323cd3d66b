// Document bytes: UTF-8 with a byte-order mark, code page 932, UTF-16, and
// writing files so that a failure leaves the old file untouched.
#include "document/document_error.h"
#include "document/safe_file.h"
#include "document/text_encoding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(TextEncoding, JapaneseInCodePage932AndBack) {
    const std::string text = "% 図形 \\special{pa 1 2}%～";
    const std::string bytes = encodeDocumentText(text, false);
    // 図 is 0x90 0x7D in code page 932; the backslash stays a backslash.
    EXPECT_EQ(bytes.substr(2, 2), "\x90\x7D");
    EXPECT_NE(bytes.find('\\'), std::string::npos);
    EXPECT_EQ(decodeDocumentBytes(bytes, false), text);
}

TEST(TextEncoding, Utf8WritesAMarkAndAnyMarkDecidesOnReading) {
    const std::string text = "図形";
    const std::string bytes = encodeDocumentText(text, true);
    EXPECT_EQ(bytes, "\xEF\xBB\xBF" + text);
    EXPECT_EQ(decodeDocumentBytes(bytes, false), text); // the mark wins over the setting
    EXPECT_EQ(decodeDocumentBytes(text, true), text);
    EXPECT_EQ(decodeDocumentBytes(std::string("\xFF\xFE\x62\x5F", 4), false), "形");
    EXPECT_EQ(decodeDocumentBytes(std::string("\xFE\xFF\x5F\x62", 4), false), "形");
}

TEST(TextEncoding, NothingIsReplacedOnWritingButEverythingOnReading) {
    // An emoji has no code page 932 form: the text is refused, never written with "?".
    try {
        encodeDocumentText("a😀b", false);
        ADD_FAILURE() << "an emoji was written in code page 932";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("😀"), std::string::npos) << e.what();
    }
    EXPECT_THROW(encodeDocumentText("5¥", false), std::runtime_error); // would read "5\"
    EXPECT_EQ(encodeDocumentText("a😀b", true), "\xEF\xBB\xBF"
                                               "a😀b");
    // A stray lead byte of code page 932 at the end becomes U+FFFD.
    EXPECT_EQ(decodeDocumentBytes("ab\x90", false), "ab\xEF\xBF\xBD");
    EXPECT_EQ(decodeDocumentBytes("a\xFF"
                                  "b",
                                  true),
              "a\xEF\xBF\xBD"
              "b");
}

TEST(TextEncoding, CharactersCodePage932CannotHold) {
    struct Case {
        std::string text;
        std::vector<std::string> outside;
    };
    const Case cases[] = {
        {"図形 ～ ① Ω × \\ ~ abc", {}},
        {"Müller é ü é", {"ü", "é"}}, // each once, in order
        {"a😀b", {"😀"}},
        // Code page 932 has forms for these, but they read back as "\\", "～", "－", "―".
        {"¥ 〜 − —", {"¥", "〜", "−", "—"}},
        {"한글", {"한", "글"}},
        {"\xEF\xBF\xBD", {"\xEF\xBF\xBD"}},            // what an undecodable byte became on reading
        {"a\xC3(b\xE5\x9B", {"\xC3", "\xE5", "\x9B"}}, // bytes that are not UTF-8 count alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(charactersOutsideCodePage932(c.text), c.outside);
    }
}

class SafeFile : public ::testing::Test {
  protected:
    fs::path dir = fs::temp_directory_path() / ("kreslit-safe-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    static std::string contents(const fs::path& p) { return readWholeFile(p.string()); }
};

TEST_F(SafeFile, ReplacesTheFileWholeAndLeavesNoTemporary) {
    const fs::path target = dir / "a.tex";
    writeFileAtomically(target.string(), "first");
    writeFileAtomically(target.string(), "second");
    EXPECT_EQ(contents(target), "second");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

TEST_F(SafeFile, AFailedWriteLeavesTheOldFileAndSaysWhy) {
    const fs::path target = dir / "a.tex";
    writeFileAtomically(target.string(), "old");
    if (::geteuid() != 0) { // root writes into read-only folders anyway
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_THROW(writeFileAtomically(target.string(), "new"), DocumentError);
        fs::permissions(dir, fs::perms::owner_all);
        EXPECT_EQ(contents(target), "old");
    }
    // The last step fails (a folder stands at the name): the temporary file is removed.
    fs::create_directories(dir / "taken" / "inner");
    EXPECT_THROW(writeFileAtomically((dir / "taken").string(), "x"), DocumentError);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 2);
    try {
        writeFileAtomically((dir / "missing" / "b.tex").string(), "x");
        FAIL() << "no error for a missing folder";
    } catch (const DocumentError& e) {
        EXPECT_NE(std::string(e.what()).find("b.tex"), std::string::npos);
    }
    EXPECT_THROW(readWholeFile((dir / "none.tex").string()), DocumentError);
    EXPECT_THROW(readWholeFile(dir.string()), DocumentError); // a folder reads with an error
}

TEST_F(SafeFile, SavingKeepsThePreviousVersionAsBackup) {
    const fs::path target = dir / "fig.tex";
    saveWithBackup(target.string(), "first");
    EXPECT_FALSE(fs::exists(dir / "fig.bak")); // nothing to back up yet
    saveWithBackup(target.string(), "second");
    saveWithBackup(target.string(), "third");
    EXPECT_EQ(contents(target), "third");
    EXPECT_EQ(contents(dir / "fig.bak"), "second");
    EXPECT_EQ(backupName("/a.b/c"), "/a.b/c.bak");
    EXPECT_EQ(backupName("x.y.tex"), "x.y.bak");
    EXPECT_EQ(backupName(".hidden"), ".hidden.bak");
}

TEST_F(SafeFile, AFailedSaveLeavesDocumentAndBackupAsTheyWere) {
    const fs::path target = dir / "fig.tex";
    saveWithBackup(target.string(), "first");
    saveWithBackup(target.string(), "second");
    // The temporary file cannot be made: the folder is gone.
    const fs::path gone = dir / "gone" / "fig.tex";
    EXPECT_THROW(saveWithBackup(gone.string(), "x"), DocumentError);
    // The last step fails: a folder stands at the name. Backup and folder stay.
    fs::create_directories(dir / "busy.tex" / "inner");
    EXPECT_THROW(saveWithBackup((dir / "busy.tex").string(), "x"), DocumentError);
    EXPECT_EQ(contents(target), "second");
    EXPECT_EQ(contents(dir / "fig.bak"), "first");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 3);
}
