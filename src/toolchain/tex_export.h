// The TeX tool chain as the editor and kreslit-cli run it: EPS and PDF export and the
// preview, each an asynchronous chain of external programs in a private work folder.
#pragma once

#include "settings/settings.h"

#include <QObject>
#include <QString>

#include <memory>
#include <string>

struct WriterContext;
class Figure;

enum class ExportFormat { Eps, Pdf };

// The steps a chain announces before it starts them.
enum class ToolStep {
    WriteFiles,       // the figure's copy and the wrapper document
    Typeset,          // the TeX compiler
    DviToPdf,         // dvipdfmx
    PdfToEps,         // Ghostscript
    WidenBoundingBox, // the margin around the EPS bounding box
    EpsToPdf,         // Ghostscript again (PDF only)
    CopyResult,       // the result to its destination
    StartViewer,      // the DVI viewer (preview only)
};

enum class ToolOutcome { Succeeded, Failed, Cancelled };

// What an export needs; the runner keeps its own copy, so the window may change or close
// the figure while the chain runs.
struct TexExportRequest {
    Settings settings;      // tool programs, parameter lines, wrapper options, language
    std::string figureText; // the figure from figureTextForExport (UTF-8)
    ExportFormat format = ExportFormat::Pdf;
    // The file to write at the end (replaced atomically, never half-written). Empty: the
    // result stays in the work folder; saveResult() copies it after a save dialog.
    std::string destination;
};

// What a preview needs: the figure as the settings write documents (UTF-8 text; written
// in the settings' encoding for the compiler).
struct TexPreviewRequest {
    Settings settings;
    std::string figureText; // documentText(figure, context) with the user's settings
};

// The writer's text of a figure for the export's private copy: UTF-8 and rotated strings
// through graphicx, whatever the settings say, so that upLaTeX and dvipdfmx set every
// character and every angle.
std::string figureTextForExport(const Figure& figure, const WriterContext& context);

// Step names for a progress dialog, in the settings' language (0 English, 1 Japanese).
QString toolStepName(ToolStep step, int language);

// Exports a figure to EPS or PDF: writes the figure's copy and the wrapper into a private
// work folder under $XDG_CACHE_HOME/kreslit, runs the compiler, dvipdfmx and Ghostscript
// one after another without blocking the event loop, widens the bounding box and, with a
// destination, copies the result there. The work folder goes after success or cancel; after
// a failure it stays until the next start or the runner's end, so that the log can be read.
class TexExportRunner : public QObject {
    Q_OBJECT
  public:
    explicit TexExportRunner(QObject* parent = nullptr);
    ~TexExportRunner() override; // cancels a running chain quietly

    // Starts the chain and returns at once; finished() follows exactly once, also when
    // nothing could be started. Ignored while a chain runs.
    void start(const TexExportRequest& request);
    // Kills the running program, removes the work folder and ends with Cancelled.
    void cancel();
    bool isRunning() const;

    // After success without a destination: the result inside the work folder.
    QString resultPath() const;
    // Copies the result to destination through a temporary name, then removes the work
    // folder. False with a message in the settings' language when the copy fails; the
    // destination is then untouched.
    bool saveResult(const QString& destination, QString& message);
    // The private work folder of the last start (empty before the first).
    QString workFolder() const;
    // What the programs of the last start wrote, each after a "$ program" line.
    QString transcript() const;

  signals:
    void stepStarted(ToolStep step, const QString& name);
    // Succeeded: message is empty. Failed: the step's message, then the compiler's first
    // error ("! ..." and "l.N") when the log has one. Cancelled: a short notice.
    void finished(ToolOutcome outcome, const QString& message);

  private:
    class Chain;
    std::unique_ptr<Chain> chain_;
};

// The preview: typesets the figure with the compiler of the settings and starts the DVI
// viewer detached on the result. The work folder stays for the viewer until the next
// preview of this runner or the runner's end. cancel() (a closing window) kills the
// compiler at once and ends with Cancelled.
class TexPreviewRunner : public QObject {
    Q_OBJECT
  public:
    explicit TexPreviewRunner(QObject* parent = nullptr);
    ~TexPreviewRunner() override;

    void start(const TexPreviewRequest& request);
    void cancel();
    bool isRunning() const;
    QString workFolder() const;

  signals:
    void stepStarted(ToolStep step, const QString& name);
    void finished(ToolOutcome outcome, const QString& message);

  private:
    class Chain;
    std::unique_ptr<Chain> chain_;
};

// For the command line: runs an export to its destination with a local event loop until it
// ends. Needs a QCoreApplication.
struct ToolResult {
    ToolOutcome outcome = ToolOutcome::Failed;
    QString message;
    ToolStep step = ToolStep::WriteFiles; // the last step started
    QString transcript;                   // what the programs wrote
};
ToolResult runExportAndWait(const TexExportRequest& request);
