// A main frame on the offscreen platform with scripted answers and a settings file of its
// own in a fresh folder, for tests that drive the editor as a user would.
#pragma once

#include "app/main_frame.h"
#include "window/scripted_prompter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

// A command or submenu in a failure message: its kind and number.
inline std::ostream& operator<<(std::ostream& out, const CommandTarget& target) {
    return std::visit(
        [&](auto id) -> std::ostream& {
            return out << (std::is_same_v<decltype(id), Command> ? "command " : "menu ")
                       << static_cast<int>(id);
        },
        target);
}

namespace frame_test {

// The whole file, or empty when it cannot be read.
std::string readFile(const std::string& path);

class FrameTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Settings file lines written before the frame starts (e.g. "[General]", "Language=0").
    void writeSettings(const std::string& text);
    // Starts the frame (shown) without a window.
    void start();
    // A document with n lines from (0, 0) to (200·(i+1), 0), written through a window.
    std::string writeDocument(const std::string& name, int n);
    // A document of the shapes saved as name through a window, then opened again: the
    // active window, as a user who opened the document has it.
    DrawingWindow& reopenedDocument(const std::vector<Shape>& shapes, const std::string& name);
    // Adds a line shape to a window as drawing it would.
    static void addLine(DrawingWindow& form, Point a, Point b);
    std::string path(const std::string& name) const { return (dir / name).string(); }
    void processEvents();

    std::filesystem::path dir;
    std::string settingsFile;
    std::string recoveryFolder; // the frame's, when set before start(); else none
    ScriptedPrompter prompter;
    std::unique_ptr<MainWindow> frame;
};

} // namespace frame_test
