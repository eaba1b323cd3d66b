// The export and preview chains with fake programs written by the tests: the arguments
// they get, the files they leave, and every way a program can fail.
#include "document/text_encoding.h"
#include "toolchain/tex_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/stat.h>

namespace {

// An unreadable file reads as "<missing>", so a comparison against expected contents fails with a
// visible value instead of matching an empty string.
std::string readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll().toStdString();
}

// Binary mode writes every byte as given. The temporary stream is flushed and closed at the end of
// the statement, before the caller uses the file.
void writeFile(const QString& path, const std::string& bytes) {
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

// A temporary folder for the fake programs, the cache and the destinations.
class ChainTest : public ::testing::Test {
  protected:
    // This runs before each test and again at the top of each case in
    // FailingProgramsLeaveTheDestinationAlone. It rewrites every fake and every setting, so each
    // case starts from working programs.
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        dir_ = home_.path();
        // ".eps" and ".pdf" in the folder names change nothing: the chain names its files
        // itself instead of rewriting extensions in whole paths.
        cache_ = dir_ + "/cache.eps.pdf";
        // The runners' work folders appear under the kreslit folder of this cache, which is where
        // leftFolders and the dvipdfmx argument check look.
        QDir().mkpath(cache_);
        // The fakes written next record their arguments one per line. The TeX fake copies the
        // figure file _kresl000.tex and leaves _kresl001.log and _kresl001.dvi. The dvipdfmx fake
        // shifts past everything before -o, so $2 is the output and $3 the DVI it copies. The
        // Ghostscript fake appends its arguments, so an EPS run and a PDF run in one test both
        // stay recorded. It reduces each doubled % in the output name to one before writing.
        qputenv("XDG_CACHE_HOME", cache_.toUtf8());
        // A TeX that writes its log and DVI beside the wrapper, as the real one does.
        texScript("printf '%s\\n' \"$@\" > '" + dir_ +
                  "/tex.args'\n"
                  "cp _kresl000.tex '" +
                  dir_ +
                  "/figure.copy' 2>/dev/null\n"
                  "echo 'This is a fake TeX' > _kresl001.log\n"
                  "echo dvi > _kresl001.dvi\n");
        // dvipdfmx: "-o OUT IN" from DVIPDFMXLINE.
        script("dvipdfmx", "printf '%s\\n' \"$@\" > '" + dir_ +
                               "/dvipdfmx.args'\n"
                               "while [ \"$1\" != -o ]; do shift; done\n"
                               "cp \"$3\" \"$2\"\n");
        // Ghostscript: an EPS for eps2write, a PDF for pdfwrite, at -sOutputFile.
        script("gs",
               "printf '%s\\n' \"$@\" >> '" + dir_ +
                   "/gs.args'\n"
                   "for a; do case $a in -sOutputFile=*) out=${a#-sOutputFile=};; esac; done\n"
                   "out=$(printf '%s' \"$out\" | sed 's/%%/%/g')\n"
                   "case \" $* \" in *eps2write*) printf '%%!PS-Adobe-3.0 EPSF-3.0\\n"
                   "%%%%BoundingBox: 10 20 110 220\\n%%%%HiResBoundingBox: 10.5 20 110 220\\n"
                   "%%%%EndComments\\n' > \"$out\";;\n"
                   "*) echo '%PDF-1.4 cropped' > \"$out\";; esac\n");
        // The export runs "uplatex" where the settings name "platex".
        settings_.texCompiler = (dir_ + "/platex").toStdString();
        // Full paths make the runners use these fakes rather than whatever programs the PATH
        // finds.
        settings_.dviToPdfProgram = (dir_ + "/dvipdfmx").toStdString();
        settings_.ghostscript = (dir_ + "/gs").toStdString();
        settings_.boundingBoxMargin = 5;
        settings_.compileDelay = 200; // 10 s: far more than a fake needs
    }

    // Each fake is a shell script that mode 0755 lets the runner execute. Writing over an existing
    // name is how a test swaps a working fake for a failing one.
    void script(const QString& name, const QString& body) {
        const QString path = dir_ + "/" + name;
        writeFile(path, ("#!/bin/sh\n" + body).toStdString());
        ::chmod(path.toLocal8Bit().constData(), 0755);
    }

    // The fake TeX under both names: the preview runs platex, the export uplatex.
    void texScript(const QString& body) {
        script("platex", body);
        script("uplatex", body);
    }

    // Each request carries the same small picture body, which the TeX fake's copy lets a test
    // compare. It takes the settings as they stand at the call, so changes a test makes after
    // SetUp count.
    TexExportRequest request(ExportFormat format, const QString& destination) const {
        return TexExportRequest{settings_, "{\\unitlength 0.1in%\n}%\n", format,
                                destination.toStdString()};
    }

    // The folders the runs left in the cache.
    QStringList leftFolders() const {
        // Only subfolders are listed, so an empty list means each runner removed its work folder.
        return QDir(cache_ + "/kreslit").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    QTemporaryDir home_;
    QString dir_;
    QString cache_;
    Settings settings_;
};

// A killed process whose parent died may stay a zombie until something reaps it.
bool isAlive(pid_t pid) {
    // kill with signal 0 only checks that the process exists. In /proc/PID/stat the state letter
    // follows the last closing parenthesis, which rfind finds even when the command name holds
    // one. Z counts as dead, and an unreadable stat counts as alive.
    if (::kill(pid, 0) != 0) return false;
    const std::string stat = readFile(QString("/proc/%1/stat").arg(pid));
    const size_t paren = stat.rfind(')');
    return paren == std::string::npos || stat.compare(paren, 3, ") Z") != 0;
}

struct Finished {
    // The outcome starts as Failed, so a run ended by the 30-second guard reads as a failure.
    ToolOutcome outcome = ToolOutcome::Failed;
    QString message;
    std::vector<ToolStep> steps;
    qint64 ms = 0;
};

template <class Runner, class Request>
Finished runUntilFinished(Runner& runner, const Request& request,
                          std::function<void(ToolStep)> onStep = {}) {
    // The connections use the loop as their context, so they go away when the loop is destroyed at
    // return, and a later signal from the same runner touches no dead locals. Connecting before
    // start catches the first step.
    Finished result;
    QEventLoop loop;
    QObject::connect(&runner, &Runner::stepStarted, &loop, [&](ToolStep step, const QString&) {
        result.steps.push_back(step);
        if (onStep) onStep(step);
    });
    QObject::connect(&runner, &Runner::finished, &loop,
                     [&](ToolOutcome outcome, const QString& message) {
                         result.outcome = outcome;
                         result.message = message;
                         loop.quit();
                     });
    QTimer::singleShot(30000, &loop, [&] {
        ADD_FAILURE() << "the chain never finished";
        loop.quit();
    });
    QElapsedTimer clock;
    clock.start();
    runner.start(request);
    loop.exec();
    // The elapsed time runs from start to the finished signal, for the timing checks.
    result.ms = clock.elapsed();
    return result;
}

TEST_F(ChainTest, EpsAndPdfReachTheirDestinationsAndTheWorkFolderGoes) {
    // A destination with characters a shell would act on stays one argument and one file.
    const QString eps = dir_ + "/my figure #1; $(touch pwned).eps";
    // This destination already exists and holds "old", so a successful run must replace it, with
    // the % in its name unchanged.
    const QString pdf = dir_ + "/out 100%.pdf";
    writeFile(pdf, "old");
    TexExportRunner runner;
    const Finished epsRun = runUntilFinished(runner, request(ExportFormat::Eps, eps));
    ASSERT_EQ(epsRun.outcome, ToolOutcome::Succeeded) << epsRun.message.toStdString();
    EXPECT_EQ(epsRun.steps,
              (std::vector<ToolStep>{ToolStep::WriteFiles, ToolStep::Typeset, ToolStep::DviToPdf,
                                     ToolStep::PdfToEps, ToolStep::WidenBoundingBox,
                                     ToolStep::CopyResult}));
    // The Ghostscript fake's EPS has 10 20 110 220 and hi-res 10.5 20 110 220. Margin 5 turns
    // these into 5 15 115 225 and 5.5 15 115 225.
    EXPECT_EQ(readFile(eps),
              "%!PS-Adobe-3.0 EPSF-3.0\n"
              "%%BoundingBox:      5     15    115    225\n"
              "%%HiResBoundingBox:     5.500000    15.000000   115.000000   225.000000\n"
              "%%EndComments\n");
    // $(touch pwned) creates pwned only if a shell expands the name, in the folder where that
    // shell runs, so both places are checked.
    EXPECT_FALSE(QFile::exists(dir_ + "/pwned"));
    EXPECT_FALSE(QFile::exists("pwned"));

    // The same runner serves a second run, whose PDF route also ends with CopyResult.
    const Finished pdfRun = runUntilFinished(runner, request(ExportFormat::Pdf, pdf));
    ASSERT_EQ(pdfRun.outcome, ToolOutcome::Succeeded) << pdfRun.message.toStdString();
    EXPECT_EQ(pdfRun.steps.back(), ToolStep::CopyResult);
    EXPECT_EQ(readFile(pdf), "%PDF-1.4 cropped\n");
    EXPECT_TRUE(leftFolders().isEmpty()) << leftFolders().join(" ").toStdString();

    // TeX never waits for input and reads the export's UTF-8 copy; the programs get the
    // work folder's files, the crop gets the widened box.
    const std::string texArgs = readFile(dir_ + "/tex.args");
    EXPECT_NE(texArgs.find("-interaction=nonstopmode\n-halt-on-error\n-kanji=utf8\n"),
              std::string::npos)
        << texArgs;
    EXPECT_NE(texArgs.find("\n_kresl001.tex\n"), std::string::npos) << texArgs;
    // TeX is given _kresl001.tex, yet the copy of _kresl000.tex equals the request's body. So the
    // figure sits in _kresl000.tex, and _kresl001.tex is the file TeX starts from.
    EXPECT_EQ(readFile(dir_ + "/figure.copy"), "{\\unitlength 0.1in%\n}%\n");
    const std::string dvipdfmxArgs = readFile(dir_ + "/dvipdfmx.args");
    // The two -f map options come before -o. The output lands in an export- folder under the
    // cache's kreslit folder, named _kresl001-2.pdf, next to the input _kresl001.dvi.
    EXPECT_TRUE(dvipdfmxArgs.starts_with("-f\nptex-haranoaji.map\n-f\nuptex-haranoaji.map\n-o\n" +
                                         (cache_ + "/kreslit/export-").toStdString()))
        << dvipdfmxArgs;
    EXPECT_NE(dvipdfmxArgs.find("/_kresl001-2.pdf\n"), std::string::npos);
    EXPECT_NE(dvipdfmxArgs.find("/_kresl001.dvi\n"), std::string::npos);
    const std::string gsArgs = readFile(dir_ + "/gs.args");
    // The crop page has the widened box's size: 115 - 5 = 110 wide and 225 - 15 = 210 high. The
    // page offset moves the lower-left corner 5,15 to the origin.
    EXPECT_NE(gsArgs.find("-dDEVICEWIDTHPOINTS=110\n-dDEVICEHEIGHTPOINTS=210\n"), std::string::npos)
        << gsArgs;
    EXPECT_NE(gsArgs.find("<</PageOffset [-5 -15]>> setpagedevice\n"), std::string::npos);
}

TEST_F(ChainTest, AResultWithoutDestinationWaitsForSaveResult) {
    TexExportRunner runner;
    // An empty destination ends the chain after the widening, with no CopyResult step, so the
    // result stays in the work folder.
    const Finished run = runUntilFinished(runner, request(ExportFormat::Eps, ""));
    ASSERT_EQ(run.outcome, ToolOutcome::Succeeded);
    EXPECT_EQ(run.steps.back(), ToolStep::WidenBoundingBox);
    const QString result = runner.resultPath();
    ASSERT_TRUE(result.startsWith(runner.workFolder() + "/")) << result.toStdString();
    ASSERT_TRUE(QFile::exists(result));

    QString message;
    // Copying into a folder that does not exist fails, and the message names that path.
    EXPECT_FALSE(runner.saveResult(dir_ + "/no such folder/x.eps", message));
    EXPECT_TRUE(message.contains("no such folder")) << message.toStdString();
    EXPECT_TRUE(QFile::exists(result)); // a failed copy keeps the result for another try

    // A successful save copies the widened EPS and then removes the work folder, as the empty list
    // shows.
    ASSERT_TRUE(runner.saveResult(dir_ + "/saved.eps", message)) << message.toStdString();
    EXPECT_NE(readFile(dir_ + "/saved.eps").find("%%BoundingBox:      5"), std::string::npos);
    EXPECT_TRUE(leftFolders().isEmpty());

    // A result never saved, or a failed run's log, goes with the runner.
    for (const char* tex : {"echo dvi > _kresl001.dvi\n", "exit 1\n"}) {
        // texScript replaces both fakes, so each pass runs one body. Leaving the inner block
        // destroys the runner, and only after that must the folder be gone.
        texScript(tex);
        {
            TexExportRunner unsaved;
            runUntilFinished(unsaved, request(ExportFormat::Eps, ""));
            EXPECT_EQ(leftFolders().size(), 1) << tex;
        }
        EXPECT_TRUE(leftFolders().isEmpty()) << tex;
    }
}

// Every failure ends with a clear message and writes nothing at the destination, which
// keeps its old contents.
TEST_F(ChainTest, FailingProgramsLeaveTheDestinationAlone) {
    const QString tex = dir_ + "/uplatex";
    const QString dvipdfmx = dir_ + "/dvipdfmx";
    const QString gs = dir_ + "/gs";
    const struct {
        const char* name;
        const char* program; // the fake replaced
        QString body;
        // A language of 0 gives English messages and 1 gives Japanese, as the two TeX error cases
        // show.
        int language;
        ToolStep step;
        QString message;
    } cases[] = {
        {"TeX stops at an error", "uplatex",
         "printf 'This is TeX\\n! Undefined control sequence.\\nl.7 \\\\foo\\n' > _kresl001.log\n"
         "exit 1\n",
         1, ToolStep::Typeset,
         "Illegal end of " + tex + ". " + "WORK/_kresl001.dvi" + "がありません\n" +
             "! Undefined control sequence. (7行目)"},
        {"TeX stops at an error, English", "uplatex",
         "printf '! LaTeX Error: File `x.sty'\"'\"' not found.\\n\\nl.3 \\\\begin\\n' > "
         "_kresl001.log\nexit 1\n",
         0, ToolStep::Typeset,
         "Illegal end of " + tex + ". No WORK/_kresl001.dvi.\n" +
             "! LaTeX Error: File `x.sty' not found. (line 3)"},
        {"TeX ends well without a DVI file", "uplatex", "exit 0\n", 0, ToolStep::Typeset,
         "Illegal end of " + tex + ". No WORK/_kresl001.dvi."},
        {"dvipdfmx fails", "dvipdfmx", "echo 'dvipdfmx:fatal: Could not open DVI' >&2\nexit 1\n", 0,
         ToolStep::DviToPdf,
         "Illegal end of " + dvipdfmx +
             ". No WORK/_kresl001-2.pdf.\ndvipdfmx:fatal: Could not open DVI"},
        {"Ghostscript crashes", "gs", "kill -SEGV $$\n", 1, ToolStep::PdfToEps,
         "Illegal end of " + gs + ". WORK/_kresl001.epsがありません"},
        {"a bounding box that does not read", "gs",
         "for a; do case $a in -sOutputFile=*) out=${a#-sOutputFile=};; esac; done\n"
         "printf '%%!PS\\n%%%%BoundingBox: 0 0 x 1\\n' > \"$out\"\n",
         0, ToolStep::WidenBoundingBox,
         "The bounding box numbers of WORK/_kresl001.eps do not read: %%BoundingBox: 0 0 x 1"},
        {"a missing program", "dvipdfmx", "", 1, ToolStep::DviToPdf, dvipdfmx + " can not execute"},
    };
    for (const auto& c : cases) {
        // SetUp restores every fake and setting, so each case replaces only its one program.
        SetUp();
        // An empty body for dvipdfmx means its file is removed, so the runner can not start it at
        // all.
        if (QString(c.program) == "dvipdfmx" && c.body.isEmpty())
            QFile::remove(dvipdfmx);
        else
            script(c.program, c.body);
        settings_.language = c.language;
        const QString destination = dir_ + "/kept.pdf";
        writeFile(destination, "old contents");
        TexExportRunner runner;
        const Finished run = runUntilFinished(runner, request(ExportFormat::Pdf, destination));
        EXPECT_EQ(run.outcome, ToolOutcome::Failed) << c.name;
        EXPECT_EQ(run.steps.back(), c.step) << c.name;
        QString expected = c.message;
        // The work folder is known only after the run, so WORK in the expected message is replaced
        // here.
        expected.replace("WORK", runner.workFolder());
        EXPECT_EQ(run.message.toStdString(), expected.toStdString()) << c.name;
        EXPECT_EQ(readFile(destination), "old contents") << c.name;
        // QDir::Files leaves out the cache.eps.pdf folder, so this checks that no other .pdf or
        // .eps file appeared beside the destination.
        EXPECT_EQ(QDir(dir_).entryList({"*.pdf*", "*.eps*"}, QDir::Files), QStringList{"kept.pdf"})
            << c.name;
        // The work folder stays for its log until the next run.
        EXPECT_TRUE(QFile::exists(runner.workFolder() + "/_kresl001.tex")) << c.name;
    }
}

TEST_F(ChainTest, AParameterLineWithAnOpenQuoteRunsNothing) {
    // The quote before #OUTPUTFILE# is never closed.
    settings_.dviToPdfArguments = "-o \"#OUTPUTFILE# #INPUTFILE#";
    settings_.language = 0;
    TexExportRunner runner;
    const Finished run = runUntilFinished(runner, request(ExportFormat::Pdf, dir_ + "/x.pdf"));
    EXPECT_EQ(run.outcome, ToolOutcome::Failed);
    EXPECT_EQ(run.message.toStdString(), "A quote in DVIPDFMXLINE is not closed");
    // With no dvipdfmx.args, dvipdfmx was never started.
    EXPECT_FALSE(QFile::exists(dir_ + "/dvipdfmx.args"));
    EXPECT_FALSE(QFile::exists(dir_ + "/x.pdf"));
}

TEST_F(ChainTest, AHangingProgramIsKilledWithWhatItStartedAfterItsTime) {
    // A script whose child keeps running: the whole group must go.
    texScript("sleep 60 &\necho $! > '" + dir_ + "/child.pid'\nwait\n");
    settings_.compileDelay = 6; // 6 steps of 50 ms
    TexExportRunner runner;
    const Finished run = runUntilFinished(runner, request(ExportFormat::Eps, dir_ + "/x.eps"));
    EXPECT_EQ(run.outcome, ToolOutcome::Failed);
    EXPECT_EQ(run.message, dir_ + "/uplatex does not terminate.");
    // Six steps of 50 ms make 300 ms. The upper bound shows the kill did not wait for the
    // 60-second sleep.
    EXPECT_GE(run.ms, 250); // timers may fire a little early
    EXPECT_LT(run.ms, 5000);
    EXPECT_FALSE(QFile::exists(dir_ + "/x.eps"));
    // The pid comes from the script's $!, which is the background sleep, not the process the
    // runner started.
    const pid_t child = std::stoi(readFile(dir_ + "/child.pid"));
    QElapsedTimer clock;
    clock.start();
    // A killed process does not vanish at once, so the loop polls for up to 2 s while events run.
    while (isAlive(child) && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(isAlive(child)) << "the sleeping child still runs";
}

TEST_F(ChainTest, CancelKillsTheRunningProgramAndRemovesTheWorkFolder) {
    // exec makes sleep replace the shell, so the runner's own process is the one that sleeps.
    texScript("exec sleep 60\n");
    const QString destination = dir_ + "/x.pdf";
    writeFile(destination, "old");
    TexExportRunner runner;
    const Finished run =
        runUntilFinished(runner, request(ExportFormat::Pdf, destination), [&](ToolStep step) {
            if (step == ToolStep::Typeset)
                QTimer::singleShot(200, &runner, [&] { runner.cancel(); });
        });
    EXPECT_EQ(run.outcome, ToolOutcome::Cancelled);
    EXPECT_EQ(run.message, "中止しました");
    EXPECT_LT(run.ms, 5000);
    EXPECT_FALSE(runner.isRunning());
    EXPECT_TRUE(leftFolders().isEmpty());
    EXPECT_EQ(readFile(destination), "old");

    // The runner serves again after a cancel.
    texScript("echo dvi > _kresl001.dvi\n");
    // The fake now leaves a DVI, and the same runner must finish a full PDF run.
    EXPECT_EQ(runUntilFinished(runner, request(ExportFormat::Pdf, destination)).outcome,
              ToolOutcome::Succeeded);
}

TEST_F(ChainTest, ACancelAndANewStartInOneBreathRunOneChain) {
    // Each TeX run adds one line to tex.runs, so the file counts how many chains reached
    // typesetting.
    texScript("echo run >> '" + dir_ + "/tex.runs'\necho dvi > _kresl001.dvi\n");
    TexExportRunner runner;
    std::vector<ToolOutcome> outcomes;
    // This connection, unlike those in runUntilFinished, lasts beyond one run and records every
    // finished signal of the runner.
    QObject::connect(&runner, &TexExportRunner::finished,
                     [&](ToolOutcome outcome, const QString&) { outcomes.push_back(outcome); });
    runner.start(request(ExportFormat::Pdf, dir_ + "/first.pdf"));
    // The cancel comes before any event runs. The first chain must still report Cancelled exactly
    // once, and it must never reach TeX.
    runner.cancel();
    const Finished run = runUntilFinished(runner, request(ExportFormat::Pdf, dir_ + "/second.pdf"));
    EXPECT_EQ(run.outcome, ToolOutcome::Succeeded) << run.message.toStdString();
    QElapsedTimer clock; // time for a second chain to show itself
    clock.start();
    // 300 ms of event processing give a leftover first chain time to emit a second finished signal
    // or write first.pdf, which the checks below would catch.
    while (clock.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(outcomes, (std::vector<ToolOutcome>{ToolOutcome::Cancelled, ToolOutcome::Succeeded}));
    EXPECT_EQ(readFile(dir_ + "/tex.runs"), "run\n");
    EXPECT_FALSE(QFile::exists(dir_ + "/first.pdf"));
    EXPECT_TRUE(QFile::exists(dir_ + "/second.pdf"));
    EXPECT_TRUE(leftFolders().isEmpty());
}

TEST_F(ChainTest, ARunnerDestroyedWhileRunningLeavesNothing) {
    // exec sleep keeps TeX running well past the 300 ms below, so the runner is destroyed during
    // Typeset.
    texScript("exec sleep 60\n");
    {
        TexExportRunner runner;
        bool finished = false;
        QObject::connect(&runner, &TexExportRunner::finished, [&] { finished = true; });
        runner.start(request(ExportFormat::Pdf, dir_ + "/x.pdf"));
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_TRUE(runner.isRunning());
        EXPECT_FALSE(finished);
    }
    // Leaving the block destroyed the runner while it ran, and its work folder and destination
    // must both be gone.
    EXPECT_TRUE(leftFolders().isEmpty());
    EXPECT_FALSE(QFile::exists(dir_ + "/x.pdf"));
}

TEST_F(ChainTest, ThePreviewTypesetsInTheDocumentEncodingAndStartsTheViewer) {
    // The viewer fake writes a temporary file and then renames it, so the poll below never reads a
    // half-written args file.
    script("viewer", "printf '%s\\n' \"$@\" > '" + dir_ +
                         "/viewer.args.tmp'\n"
                         "mv '" +
                         dir_ + "/viewer.args.tmp' '" + dir_ + "/viewer.args'\n");
    // The preview uses other names than the export: _kresl00.tex for the figure, and _kresl01.log
    // and _kresl01.dvi beside the wrapper.
    texScript("printf '%s\\n' \"$@\" > '" + dir_ +
              "/tex.args'\n"
              "echo log > _kresl01.log\necho dvi > _kresl01.dvi\n");
    settings_.dviViewer = (dir_ + "/viewer").toStdString();
    // With utf8 false the preview writes the figure through encodeDocumentText with false and runs
    // TeX with -kanji=sjis. The Japanese comment in the figure makes the encoding visible.
    settings_.utf8 = false;
    const std::string figure = "% 日本語の図\n{\\unitlength 0.1in%\n}%\n";
    TexPreviewRunner runner;
    const Finished run = runUntilFinished(runner, TexPreviewRequest{settings_, figure});
    ASSERT_EQ(run.outcome, ToolOutcome::Succeeded) << run.message.toStdString();
    EXPECT_EQ(run.steps, (std::vector<ToolStep>{ToolStep::WriteFiles, ToolStep::Typeset,
                                                ToolStep::StartViewer}));
    EXPECT_EQ(readFile(runner.workFolder() + "/_kresl00.tex"), encodeDocumentText(figure, false));
    EXPECT_NE(readFile(dir_ + "/tex.args").find("-kanji=sjis\n"), std::string::npos);
    QElapsedTimer clock;
    clock.start();
    // The viewer may still be starting when the run reports success, so the test waits up to 5 s
    // for its args file.
    while (!QFile::exists(dir_ + "/viewer.args") && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(readFile(dir_ + "/viewer.args"),
              (runner.workFolder() + "/_kresl01.dvi\n").toStdString());
}

TEST_F(ChainTest, PreviewFailuresKeepTheLogAndTellItsError) {
    // This path names a file that does not exist, so the last case fails at starting the viewer,
    // while the others fail earlier.
    settings_.dviViewer = (dir_ + "/no-viewer").toStdString();
    const struct {
        const char* name;
        QString texBody;
        bool withTex;
        QString message;
    } cases[] = {
        {"TeX stops at an error",
         "printf '! Missing $ inserted.\\n<inserted text>\\nl.4 x^\\n' > _kresl01.log\nexit 1\n",
         true, "Illegal end of compiler. No dvi file.\n! Missing $ inserted. (4行目)"},
        {"TeX leaves no log", "exit 0\n", true, "Illegal end of compiler. No log file."},
        {"the compiler is missing", "", false, "TEX can not execute"},
        {"the viewer is missing", "echo > _kresl01.log; echo > _kresl01.dvi\n", true,
         "VIEWER can not execute"},
    };
    for (const auto& c : cases) {
        // The cases share one set of fakes without SetUp, so the removed platex stays removed
        // until the last case writes it again.
        if (c.withTex)
            texScript(c.texBody);
        else
            QFile::remove(dir_ + "/platex");
        TexPreviewRunner runner;
        const Finished run =
            runUntilFinished(runner, TexPreviewRequest{settings_, "{\\unitlength 0.1in%\n}%\n"});
        EXPECT_EQ(run.outcome, ToolOutcome::Failed) << c.name;
        QString expected = c.message;
        // TEX and VIEWER in the expected messages are replaced by the full paths the runner
        // reports.
        expected.replace("TEX", dir_ + "/platex").replace("VIEWER", dir_ + "/no-viewer");
        EXPECT_EQ(run.message.toStdString(), expected.toStdString()) << c.name;
        // The kept log is checked only for the TeX error case, whose message came from that log.
        if (c.withTex && c.texBody.contains("l.4")) {
            EXPECT_TRUE(QFile::exists(runner.workFolder() + "/_kresl01.log")) << c.name;
        }
    }
}

TEST_F(ChainTest, ClosingTheWindowCancelsThePreviewAtOnce) {
    texScript("exec sleep 60\n");
    TexPreviewRunner runner;
    const Finished run =
        runUntilFinished(runner, TexPreviewRequest{settings_, "x\n"}, [&](ToolStep step) {
            if (step == ToolStep::Typeset)
                QTimer::singleShot(100, &runner, [&] { runner.cancel(); });
        });
    EXPECT_EQ(run.outcome, ToolOutcome::Cancelled);
    EXPECT_LT(run.ms, 5000);
    EXPECT_FALSE(runner.isRunning());
}

} // namespace

int main(int argc, char** argv) {
    // QCoreApplication must exist before any test runs, since the event loops, timers and the
    // runners' processes need it.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
