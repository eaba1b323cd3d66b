/*
 * Turns a settings line into program arguments. splitArguments makes a single left-to-right pass
 * that builds one word at a time and keeps it open until an unquoted blank or the end.
 * substituteFiles runs on the finished words. Because of that order, a file name containing spaces
 * becomes part of one argument and is never split, whether or not the placeholder was quoted.
 */
#include "toolchain/command_line.h"

namespace {

// Only these three characters separate words; a CR is an ordinary character and stays inside a
// word.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// The characters a backslash escapes inside double quotes.
bool escapableInDoubleQuotes(char c) {
    return c == '$' || c == '`' || c == '"' || c == '\\' || c == '\n';
}

} // namespace

std::optional<std::vector<std::string>> splitArguments(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false; // quotes make a word even when it stays empty ("")
    size_t i = 0;
    const size_t n = line.size();
    while (i < n) {
        const char c = line[i];
        if (isBlank(c)) {
            // After the move, word is cleared so the next word starts empty whatever the
            // moved-from string holds.
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
            ++i;
        } else if (c == '\\') {
            if (i + 1 < n) {
                if (line[i + 1] != '\n') {
                    word += line[i + 1];
                    inWord = true;
                }
                i += 2;
            } else {
                word += c; // a backslash at the very end stands for itself
                inWord = true;
                ++i;
            }
        } else if (c == '\'') {
            // No escapes apply inside single quotes; the text runs to the next quote. For example,
            // 'it''s' gives "its", and a missing closing quote makes the whole line fail.
            const size_t close = line.find('\'', i + 1);
            if (close == std::string_view::npos) return std::nullopt;
            // For "'ab'", i is 0 and close is 3, so the substring is taken from 1 with length 2,
            // giving "ab".
            word.append(line.substr(i + 1, close - i - 1));
            inWord = true;
            i = close + 1;
        } else if (c == '"') {
            // The word is marked before any content, so "" on its own still yields one empty
            // argument.
            inWord = true;
            ++i;
            for (;;) {
                if (i >= n) return std::nullopt;
                const char d = line[i];
                if (d == '"') {
                    ++i;
                    break;
                }
                // Other backslashes inside double quotes stay as written: "a\b" gives the three
                // characters a\b.
                if (d == '\\' && i + 1 < n && escapableInDoubleQuotes(line[i + 1])) {
                    if (line[i + 1] != '\n') word += line[i + 1];
                    i += 2;
                } else {
                    word += d;
                    ++i;
                }
            }
        } else {
            word += c;
            inWord = true;
            ++i;
        }
    }
    if (inWord) words.push_back(std::move(word));
    return words;
}

std::vector<std::string> substituteFiles(const std::vector<std::string>& words,
                                         const std::string& inputFile,
                                         const std::string& outputFile) {
    std::vector<std::string> result;
    result.reserve(words.size());
    for (const std::string& word : words) {
        std::string out;
        size_t i = 0;
        // Scans the original word only; inserted file names are appended to out and never
        // rescanned. The two placeholders differ in their second character, so at most one can
        // match at a given position. For example, "-o#OUTPUTFILE#" with output b.pdf gives
        // "-ob.pdf".
        while (i < word.size()) {
            const std::string_view rest = std::string_view(word).substr(i);
            if (rest.starts_with(InputFilePlaceholder)) {
                out += inputFile;
                i += InputFilePlaceholder.size();
            } else if (rest.starts_with(OutputFilePlaceholder)) {
                out += outputFile;
                i += OutputFilePlaceholder.size();
            } else {
                out += word[i++];
            }
        }
        result.push_back(std::move(out));
    }
    return result;
}
