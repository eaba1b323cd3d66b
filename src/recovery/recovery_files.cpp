// Recovery folder, info files and the liveness of the processes that wrote them.
#include "recovery/recovery_files.h"

#include "document/safe_file.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Every info file starts with this exact line, and parseInfoText rejects any text whose first line
// differs from it, so changing it makes existing info files unreadable.
constexpr const char* InfoHeader = "Kreslit recovery 1";
constexpr const char* FigureExtension = ".tex";
constexpr const char* InfoExtension = ".info";

// Reads the whole file as bytes, or returns an empty string when it cannot be opened; callers
// treat that empty string as "nothing found".
std::string readSmallFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The kernel's identifier of the current boot, with trailing newlines and spaces removed; it is
// empty when the file cannot be read.
std::string bootId() {
    std::string id = readSmallFile("/proc/sys/kernel/random/boot_id");
    while (!id.empty() && (id.back() == '\n' || id.back() == ' '))
        id.pop_back();
    return id;
}

// A value on one line: backslashes and line ends escaped.
std::string escaped(const std::string& value) {
    std::string out;
    for (char c : value) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// Reverses escaped: "a\\nb" becomes "a", a line end and "b". A backslash at the very end, or one
// before any character but '\\', 'n' or 'r', gives nullopt, and parseInfoText then rejects the
// whole file.
std::optional<std::string> unescaped(const std::string& value) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            out += value[i];
            continue;
        }
        if (++i == value.size()) return std::nullopt;
        switch (value[i]) {
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

// Accepts from 1 to 20 decimal digits, with no sign or blanks, so "0042" gives 42 and "-1" or ""
// fail; value is assigned only on success.
template <typename Number> bool parseNumber(const std::string& text, Number& value) {
    if (text.empty() || text.size() > 20) return false;
    Number v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + Number(c - '0');
    }
    value = v;
    return true;
}

} // namespace

// XDG_STATE_HOME comes first and HOME second; only absolute values count.
std::string recoveryFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    // Relative values are to be ignored, as for every XDG variable.
    if (state && state[0] == '/') return std::string(state) + "/kreslit";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/state/kreslit";
    return {};
}

std::optional<ProcessIdentity> runningProcess(int64_t pid) {
    if (pid <= 0) return std::nullopt;
    const std::string stat = readSmallFile("/proc/" + std::to_string(pid) + "/stat");
    // The command name in parentheses may hold spaces and parentheses: fields are counted
    // from the last ')'. The start time is field 22; field 3 follows the ')'.
    const size_t close = stat.rfind(')');
    // Without a ')' the stat file is missing or unreadable, which means no process runs under that
    // pid.
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    // Each pass reads one field, so when the loop ends, field holds field 22, the start time. For
    // "12 (a) b) S 1 ...", the text after the last ')' begins with "S", which is field 3, the
    // state.
    for (int n = 3; n <= 22; ++n) {
        if (!(fields >> field)) return std::nullopt;
        // A killed process that its parent has not reaped yet is dead all the same.
        if (n == 3 && (field == "Z" || field == "X")) return std::nullopt;
    }
    ProcessIdentity identity;
    identity.pid = pid;
    if (!parseNumber(field, identity.startTicks)) return std::nullopt;
    identity.bootId = bootId();
    return identity;
}

ProcessIdentity currentProcess() {
    // If its own stat file cannot be read, the process records a start time of 0 together with its
    // real pid and boot id.
    if (auto self = runningProcess(::getpid())) return *self;
    return {::getpid(), 0, bootId()};
}

// All three parts must match. A reused pid has a different start time, and a later boot has a
// different boot id, so in both cases the writer counts as dead.
bool processRuns(const ProcessIdentity& writer) {
    const auto now = runningProcess(writer.pid);
    return now && *now == writer;
}

// A header line, then one key=value line per field. Numbers are written bare, and strings are
// escaped so that each one stays on its own line.
std::string infoText(const RecoveryInfo& info) {
    std::string t = std::string(InfoHeader) + "\n";
    t += "pid=" + std::to_string(info.writer.pid) + "\n";
    t += "start=" + std::to_string(info.writer.startTicks) + "\n";
    t += "boot=" + escaped(info.writer.bootId) + "\n";
    t += "time=" + std::to_string(static_cast<long long>(info.time)) + "\n";
    t += "document=" + escaped(info.documentPath) + "\n";
    t += "title=" + escaped(info.title) + "\n";
    return t;
}

std::optional<RecoveryInfo> parseInfoText(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != InfoHeader) return std::nullopt;
    RecoveryInfo info;
    bool havePid = false, haveStart = false, haveTime = false;
    // Any line without '=' or with a bad escape rejects the whole file. Keys it does not know are
    // skipped, and a repeated key overwrites the earlier value.
    while (std::getline(lines, line)) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos) return std::nullopt;
        const std::string key = line.substr(0, eq);
        const auto value = unescaped(line.substr(eq + 1));
        if (!value) return std::nullopt;
        if (key == "pid") {
            havePid = parseNumber(*value, info.writer.pid);
        } else if (key == "start") {
            haveStart = parseNumber(*value, info.writer.startTicks);
        } else if (key == "boot") {
            info.writer.bootId = *value;
        } else if (key == "time") {
            long long t = 0;
            haveTime = parseNumber(*value, t);
            info.time = static_cast<std::time_t>(t);
        } else if (key == "document") {
            info.documentPath = *value;
        } else if (key == "title") {
            info.title = *value;
        } // keys of later versions are skipped
    }
    // pid, start and time are required. boot, document and title may be missing, in which case
    // they stay empty.
    if (!havePid || !haveStart || !haveTime) return std::nullopt;
    return info;
}

// For folder "/s", pid 42 and window 3, this gives "/s/window-42-3.tex".
std::string recoveryFigurePath(const std::string& folder, int64_t pid, int windowId) {
    return folder + "/window-" + std::to_string(pid) + "-" + std::to_string(windowId) +
           FigureExtension;
}

// "/s/window-42-3.tex" becomes "/s/window-42-3.info". A path without ".tex" simply gets ".info"
// appended.
std::string recoveryInfoPath(const std::string& figurePath) {
    const std::string ext = FigureExtension;
    std::string base = figurePath;
    if (base.ends_with(ext)) base.resize(base.size() - ext.size());
    return base + InfoExtension;
}

std::vector<LeftRecovery> findLeftRecoveries(const std::string& folder) {
    std::vector<LeftRecovery> found;
    std::error_code e;
    // The first error, such as a missing folder, ends the scan and leaves whatever has been found
    // so far.
    for (fs::directory_iterator it(folder, e), end; !e && it != end; it.increment(e)) {
        const fs::path& p = it->path();
        // Only regular .info files start an entry, so a figure without an info file is never
        // listed.
        if (p.extension() != InfoExtension || !it->is_regular_file(e)) continue;
        LeftRecovery left;
        left.infoPath = p.string();
        left.figurePath = fs::path(p).replace_extension(FigureExtension).string();
        std::string text;
        // If the read throws, the entry is still kept, with no info and the reason stored in
        // problem.
        try {
            text = readWholeFile(left.infoPath);
            left.info = parseInfoText(text);
            if (!left.info) left.problem = "not a recovery info file";
        } catch (const DocumentError& error) {
            left.problem = error.what();
        }
        // A writer that still runs owns its files, so they are skipped and left untouched.
        if (left.info && processRuns(left.info->writer)) continue;
        std::error_code missing;
        // An info file without its figure is deleted only when it could be parsed. An unreadable
        // one is skipped but stays on disk.
        if (!fs::exists(left.figurePath, missing)) {
            if (left.info) fs::remove(left.infoPath, missing);
            continue;
        }
        found.push_back(std::move(left));
    }
    // Oldest write first; an entry without info counts as time 0 and so comes before all others.
    // Equal times are ordered by figure path.
    std::stable_sort(found.begin(), found.end(), [](const LeftRecovery& a, const LeftRecovery& b) {
        const std::time_t ta = a.info ? a.info->time : 0, tb = b.info ? b.info->time : 0;
        return ta != tb ? ta < tb : a.figurePath < b.figurePath;
    });
    return found;
}

// Both removals are attempted and their errors ignored, so a missing figure does not stop the info
// file from being deleted.
void discardRecovery(const LeftRecovery& left) {
    std::error_code e;
    fs::remove(left.figurePath, e);
    fs::remove(left.infoPath, e);
}

// If the subfolder cannot be made or the figure cannot be moved, nothing has moved and the old
// path is returned. The info file is moved last, and its outcome does not change the returned
// path.
std::string keepAsideRecovery(const std::string& folder, const LeftRecovery& left) {
    const fs::path aside = fs::path(folder) / "unreadable";
    std::error_code e;
    fs::create_directories(aside, e);
    if (e) return left.figurePath;
    const fs::path figure = aside / fs::path(left.figurePath).filename();
    fs::rename(left.figurePath, figure, e);
    if (e) return left.figurePath;
    fs::rename(left.infoPath, aside / fs::path(left.infoPath).filename(), e);
    return figure.string();
}
