// A main frame whose TeX tool chain runs fake programs written into the test's folder,
// and the waits a test of the export and the preview needs.
#pragma once

#include "frame_fixture.h"

#include <QString>

#include <string>

namespace frame_test {

class TexOutputTest : public FrameTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the frame and points its tool settings at the fakes of bin/.
    void startWithFakeTools();
    // A shell script in bin/ (under both TeX names for "platex", which the export runs as
    // uplatex).
    void fakeProgram(const std::string& name, const std::string& body);
    // A line as drawing it leaves the window: the menu's commands follow.
    static void addShape(DrawingWindow& form, Point a, Point b);
    // Events until the window's run has ended (its end included); false after timeoutMs.
    bool waitUntilDone(DrawingWindow& form, int timeoutMs = 10000);
    // Events until the progress window names the step; false after timeoutMs.
    bool waitForStep(DrawingWindow& form, const QString& step, int timeoutMs = 10000);
    // Work folders the runs left in the cache.
    std::vector<std::string> leftWorkFolders() const;
    // Events until the file exists; false after timeoutMs.
    bool waitForFile(const std::string& file, int timeoutMs = 5000);
    // The process of a fake that wrote its number to the file has gone (within 2 s).
    static bool processEnds(const std::string& pidFile);

    std::string bin;
    std::string cache;
    std::string oldCache; // XDG_CACHE_HOME before the test
    bool hadCache = false;
};

} // namespace frame_test
