// Reading and writing when memory runs out: every allocation of a read or a write is
// made to fail in turn. A read then changes nothing and says so; a write leaves no file.
#include "document/document_error.h"
#include "document/reader.h"
#include "document/write_graph.h"
#include "document/writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <unistd.h>

namespace {

// The allocation that fails: counted down by every operator new while armed.
long allocationsBeforeFailure = -1;

void* allocate(std::size_t n) {
    if (allocationsBeforeFailure >= 0 && allocationsBeforeFailure-- == 0) throw std::bad_alloc();
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}

// Makes the k-th allocation from now fail (the others succeed) until disarmed.
struct FailingAllocation {
    explicit FailingAllocation(long k) { allocationsBeforeFailure = k; }
    ~FailingAllocation() { allocationsBeforeFailure = -1; }
    bool failed() const { return allocationsBeforeFailure < 0; }
};

} // namespace

void* operator new(std::size_t n) {
    return allocate(n);
}
void* operator new[](std::size_t n) {
    return allocate(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

const TextMeasure measure = [](const std::string& s) {
    return TextSize{static_cast<int>(s.size()) * 6, 12};
};

// Everything of a figure a read can change, as text.
std::string describe(Figure& figure) {
    std::ostringstream out;
    out << figure.shapeCount << " entries\n";
    for (int e = 1; e <= figure.shapeCount; ++e) {
        for (const Shape* s = figure.shapeAt(e); s != nullptr; s = s->next) {
            out << e << ": " << int(s->kind) << " " << s->pointCount << " " << s->foreColorName
                << " " << s->text << " [" << s->areaMin.x << "," << s->areaMin.y << " "
                << s->areaMax.x << "," << s->areaMax.y << "]";
            for (int j = 0; j < s->pointCount; ++j)
                out << " " << s->points[j].x << "," << s->points[j].y;
            out << "\n";
        }
    }
    return out.str();
}

// The figure an insert goes into: a pack of two shapes last, so that a document whose
// first record is a member adds to that pack.
void fillTarget(Figure& figure) {
    figure.extents = {10, measure};
    TexColorTable colors;
    ColorProblems problems;
    ASSERT_TRUE(readDocumentText("%KreslitVersion4.32a\n"
                                 "% LINE 2 0 3 0 Black White  \n% 2 0 0 100 100\n% \n"
                                 "% BOX 2 0 3 0 Black White  \n% 2 10 10 50 50\n% \n"
                                 "% DOT 2 0 3 1 Black White  \n% 1 70 70\n% \n",
                                 figure, colors, problems, {false, 10, measure})
                    .complete);
}

const std::string Inserted = "%KreslitVersion4.32a\n"
                             "% LINE 2 0 3 1 Mint White 3DB38B \n% 2 0 0 900 900\n% \n"
                             "% SPLINE 2 1 3 0 Black White  \n% 3 0 0 500 800 900 0\n% \n"
                             "% STR 2 0 3 0 Black White  \n% 4 0 0 0 100 2 0 0 0\n% text\n"
                             "% POLYGON 2 0 1 0 Black White  \n% 3 0 0 400 0 0 400\n% \n";

TEST(MemoryTest, AReadThatRunsOutOfMemoryChangesNothing) {
    Figure reference;
    fillTarget(reference);
    const std::string before = describe(reference);
    bool completed = false;
    int failures = 0;
    for (long k = 0; !completed; ++k) {
        ASSERT_LT(k, 100000) << "the read never completed";
        Figure figure;
        fillTarget(figure);
        TexColorTable colors;
        ColorProblems problems;
        bool threw = false;
        {
            FailingAllocation fail(k);
            try {
                const ReadOutcome outcome =
                    readDocumentText(Inserted, figure, colors, problems, {false, 10, measure});
                EXPECT_TRUE(outcome.complete) << "allocation " << k;
            } catch (const std::bad_alloc&) {
                threw = true;
            }
            completed = !fail.failed();
        }
        if (completed) break;
        // A failed allocation that the read swallowed could leave a shorter figure.
        ASSERT_TRUE(threw) << "allocation " << k;
        ++failures;
        SCOPED_TRACE("allocation " + std::to_string(k));
        ASSERT_EQ(describe(figure), before);
        EXPECT_EQ(colors.colorIndex("Mint"), -1); // the colour it brought is taken back
        EXPECT_TRUE(problems.empty());
    }
    EXPECT_GT(failures, 10);
}

class MemoryFileTest : public ::testing::Test {
  protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kreslit-memory-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(MemoryFileTest, ReadingAFileSaysThatMemoryRanOut) {
    const std::string path = (dir / "figure.tex").string();
    std::ofstream(path, std::ios::binary) << Inserted;
    bool completed = false;
    for (long k = 0; !completed; ++k) {
        ASSERT_LT(k, 100000);
        Figure figure;
        figure.extents = {10, measure};
        TexColorTable colors;
        ColorProblems problems;
        std::string error;
        {
            FailingAllocation fail(k);
            try {
                readDocument(path, figure, colors, problems, {false, 10, measure});
            } catch (const DocumentError& e) {
                error = e.what();
            }
            completed = !fail.failed();
        }
        if (completed) break;
        SCOPED_TRACE("allocation " + std::to_string(k));
        EXPECT_EQ(error, "not enough memory to read " + path);
        EXPECT_EQ(figure.shapeCount, 0);
    }
}

TEST_F(MemoryFileTest, WritingLeavesNoFileWhenMemoryRunsOut) {
    Figure figure;
    fillTarget(figure);
    Settings settings;
    TexColorTable colors;
    const std::string path = (dir / "out.tex").string();
    bool completed = false;
    for (long k = 0; !completed; ++k) {
        ASSERT_LT(k, 100000);
        std::string error;
        {
            FailingAllocation fail(k);
            try {
                writeDocument(path, figure, documentWriterContext(settings, colors));
            } catch (const DocumentError& e) {
                error = e.what();
            }
            completed = !fail.failed();
        }
        if (completed) break;
        SCOPED_TRACE("allocation " + std::to_string(k));
        // A failure after the bytes are complete is the file system's; before, memory's.
        if (error.starts_with("not enough memory")) {
            EXPECT_EQ(error, "not enough memory to write " + path);
            EXPECT_FALSE(std::filesystem::exists(path));
        }
        EXPECT_FALSE(error.empty());
    }
    EXPECT_TRUE(std::filesystem::exists(path));
}

} // namespace
