// Fake TeX, dvipdfmx, Ghostscript and DVI viewer for the export and preview of the frame.
#include "tex_output_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "dialogs/tool_progress_dialog.h"

#include <csignal>
#include <fstream>
#include <sys/stat.h>

namespace frame_test {

// XDG_CACHE_HOME points at cache/ for the whole test, so the runs' work folders land under
// cache/kreslit, where leftWorkFolders looks.
void TexOutputTest::SetUp() {
    FrameTest::SetUp();
    bin = path("bin");
    cache = path("cache");
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(cache);
    // Whether the variable was set is kept apart from its value, so TearDown can unset it again
    // rather than leave it set to an empty string.
    hadCache = qEnvironmentVariableIsSet("XDG_CACHE_HOME");
    oldCache = qgetenv("XDG_CACHE_HOME").toStdString();
    qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(cache));
    // A TeX that keeps a copy of the figure and writes its log and DVI beside the wrapper.
    fakeProgram("platex", "cp _kresl000.tex '" + path("figure.copy") +
                              "' 2>/dev/null\n"
                              "echo log > \"$(basename \"$(eval echo \\${$#})\" .tex).log\"\n"
                              "echo dvi > \"$(basename \"$(eval echo \\${$#})\" .tex).dvi\"\n");
    // dvipdfmx: "-o OUT IN".
    fakeProgram("dvipdfmx", "while [ \"$1\" != -o ]; do shift; done\ncp \"$3\" \"$2\"\n");
    // Ghostscript: an EPS for eps2write, a PDF otherwise, at -sOutputFile.
    fakeProgram("gs", "for a; do case $a in -sOutputFile=*) out=${a#-sOutputFile=};; esac; done\n"
                      "out=$(printf '%s' \"$out\" | sed 's/%%/%/g')\n"
                      "case \" $* \" in *eps2write*) printf '%%!PS-Adobe-3.0 EPSF-3.0\\n"
                      "%%%%BoundingBox: 10 20 110 220\\n%%%%EndComments\\n' > \"$out\";;\n"
                      "*) echo '%PDF-1.4 fake' > \"$out\";; esac\n");
    // The viewer writes each argument on its own line to viewer.args, so a test reads the DVI path
    // it was given from the file's last line.
    fakeProgram("viewer", "printf '%s\\n' \"$@\" > '" + path("viewer.args") + "'\n");
}

void TexOutputTest::TearDown() {
    FrameTest::TearDown();
    if (hadCache)
        qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(oldCache));
    else
        qunsetenv("XDG_CACHE_HOME");
}

// The tool paths go into the running frame's settings after start(), so they replace whatever the
// settings file named.
void TexOutputTest::startWithFakeTools() {
    start();
    Settings& s = frame->shared().settings;
    s.texCompiler = bin + "/platex";
    s.dviToPdfProgram = bin + "/dvipdfmx";
    s.ghostscript = bin + "/gs";
    s.dviViewer = bin + "/viewer";
    s.compileDelay = 200; // 10 s for each program: far more than a fake needs
}

// Writing a fake again replaces its body, so a test can change what a program does between runs.
void TexOutputTest::fakeProgram(const std::string& name, const std::string& body) {
    for (const std::string& file :
         name == "platex" ? std::vector<std::string>{"platex", "uplatex"} : std::vector{name}) {
        const std::string p = bin + "/" + file;
        std::ofstream(p, std::ios::binary) << "#!/bin/sh\n" << body;
        ::chmod(p.c_str(), 0755);
    }
}

void TexOutputTest::addShape(DrawingWindow& form, Point a, Point b) {
    addLine(form, a, b);
    form.updateCommands();
}

// Polls in 10 ms slices of events; the result is read after the extra rounds, so a run that ended
// in the last slice still counts as done.
bool TexOutputTest::waitUntilDone(DrawingWindow& form, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (form.toolRunning() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The finished signal arrives queued, and the runner goes by deleteLater.
    processEvents();
    processEvents();
    return !form.toolRunning();
}

bool TexOutputTest::waitForStep(DrawingWindow& form, const QString& step, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        // toolProgress() is null while no progress window exists, so it is tested before its step
        // text is read.
        if (form.toolProgress() && form.toolProgress()->stepText() == step) return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return false;
}

std::vector<std::string> TexOutputTest::leftWorkFolders() const {
    std::vector<std::string> left;
    std::error_code e;
    // The error_code overload turns a missing kreslit folder into an empty range instead of an
    // exception: no folder means nothing was left.
    for (const auto& entry : std::filesystem::directory_iterator(cache + "/kreslit", e))
        left.push_back(entry.path().filename().string());
    return left;
}

bool TexOutputTest::waitForFile(const std::string& file, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    // A file counts as there only once it has content; an empty file keeps the wait going.
    while (readFile(file).empty() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return !readFile(file).empty();
}

bool TexOutputTest::processEnds(const std::string& pidFile) {
    const std::string text = readFile(pidFile);
    if (text.empty()) return false;
    const pid_t pid = std::stoi(text);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2000) {
        // A killed child may linger as a zombie until it is reaped: that counts as gone.
        const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
        // The state letter follows the last ')' of the stat line, since a program's name may hold
        // one too; ') Z' marks a zombie.
        const size_t paren = stat.rfind(')');
        // kill with signal 0 sends nothing; it fails once no process has that number.
        if (::kill(pid, 0) != 0 ||
            (paren != std::string::npos && stat.compare(paren, 3, ") Z") == 0))
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return false;
}

} // namespace frame_test
