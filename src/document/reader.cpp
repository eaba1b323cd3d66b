#include "document/reader.h"

#include "document/document_error.h"
#include "document/document_scanner.h"
#include "document/printable_text.h"
#include "document/safe_file.h"
#include "document/text_encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <new>
#include <stdexcept>
#include <string_view>

namespace {

// The kinds a document may hold, in KindNames order; the tool kinds after them
// ("VANGLE", "ANGLE", "POLYL2") are never read, so their lines are skipped.
constexpr int ReadableKinds = ShapeKind::ShadedPolygon + 1;
// The first word of the writer's header line, "%KreslitVersion4.32a". The header flag that
// stops the scaling of old documents takes any word containing "Kreslit"; telling a figure
// from another file needs this stricter mark (a LaTeX file may say "% Kreslit figure").
constexpr std::string_view HeaderMark = "KreslitVersion";
constexpr int FunctionPoints = 9;
constexpr int OldFunctionScaledPoints = 7;

std::optional<ShapeKind> kindOf(std::string_view word) {
    for (int k = 0; k < ReadableKinds; ++k) {
        if (word == KindNames[k]) return static_cast<ShapeKind>(k);
    }
    return std::nullopt;
}

// The colour part of a first comment line: "F B FH BH", one blank between fields.
// FH is empty for a predefined colour, so the fields are taken by position.
struct ColorFields {
    std::array<std::string_view, 4> field; // F, B, FH, BH
};

ColorFields splitColorFields(std::string_view rest) {
    ColorFields out;
    if (!rest.empty() && DocumentScanner::isBlank(rest.front())) rest.remove_prefix(1);
    for (std::string_view& f : out.field) {
        size_t end = 0;
        while (end < rest.size() && !DocumentScanner::isBlank(rest[end]))
            ++end;
        f = rest.substr(0, end);
        if (end == rest.size()) break;
        rest.remove_prefix(end + 1);
    }
    return out;
}

// The values a record's first line may hold; strings ignore theirs.
constexpr int32_t MaxPenWidth = PenWidth::VeryThin;
constexpr int32_t MaxPenType = PenType::Invisible;
constexpr int32_t MaxPaint = Paint::None;

// Why a read stopped, in the two languages of the interface.
struct Reason {
    std::string english, japanese;
};

const Reason EndsInsideRecord{"the document ends inside a record",
                              "文書が図形の記録の途中で終わっています"};
const Reason EndsBeforePictureEnd{"the document ends before \\end{picture}",
                                  "文書が \\end{picture} の前で終わっています"};

Reason malformedNumber(std::string_view digits) {
    const std::string quoted = "\"" + std::string(digits) + "\"";
    return {"malformed number " + quoted, "数値 " + quoted + " が読めません"};
}

struct Field {
    const char* english;
    const char* japanese;
};
const Field Width{"width", "線幅"};
const Field LineType{"line type", "線種"};
const Field paint{"paint", "塗りつぶし"};
const Field Coordinate{"coordinate", "座標"};

Reason outOfRange(const Field& what, int64_t value, int64_t low, int64_t high) {
    const std::string v = std::to_string(value), l = std::to_string(low), h = std::to_string(high);
    return {std::string(what.english) + " " + v + " out of range (" + l + " to " + h + ")",
            std::string(what.japanese) + " " + v + " が範囲外です (" + l + " ～ " + h + ")"};
}

bool withinCoordinateLimit(int64_t v) {
    return v >= -CoordinateLimit && v <= CoordinateLimit;
}

class Reader {
  public:
    Reader(std::string_view text, Figure& figure, TexColorTable& colors, ColorProblems& problems,
           const ReadOptions& options)
        : scan_(text), figure_(figure), colors_(colors), problems_(problems), options_(options) {}

    ReadOutcome run();

  private:
    // Each returns false when the read has to stop; outcome_ then says why.
    bool readShape(ShapeKind kind, size_t recordStart);
    bool readInteger(int32_t& out);
    bool checkAttributes(ShapeKind kind, int32_t w, int32_t t, int32_t p, size_t recordStart);
    bool scalePoints(Shape& s, size_t pointsStart);
    bool checkCoordinates(const Shape& s, size_t pointsStart);
    void notePictureLine(std::string_view rest);
    bool upgradeOldString(Shape& s, size_t pointsStart);
    bool place(const Shape& s, int32_t member);
    void readColors(Shape& s, bool oldLayout);
    void stop(size_t at, const Reason& reason);
    // The colour table's screen colour of a name; documents name the same few colours
    // over and over, and the table is searched name by name.
    ScreenColor screenColorOf(const std::string& name);
    // The text ends where more of the document must follow.
    bool stopAtEnd(const Reason& reason);

    DocumentScanner scan_;
    Figure& figure_;
    TexColorTable& colors_;
    ColorProblems& problems_;
    const ReadOptions& options_;
    ReadOutcome outcome_;
    bool header_ = false;
    bool headerLine_ = false; // the writer's header line was seen
    // Between a "\begin{picture}" line and its "\end{picture}" line: a text that ends
    // there has lost the rest of the document.
    bool pictureOpen_ = false;
    // Where the last pack member went, so a long pack is not walked for every member.
    Shape* packEntry_ = nullptr;
    Shape* packTail_ = nullptr;
    // The last few names screenColorOf looked up, with their colours.
    std::vector<std::pair<std::string, ScreenColor>> screenColors_;
};

ScreenColor Reader::screenColorOf(const std::string& name) {
    for (const auto& [known, color] : screenColors_)
        if (known == name) return color;
    const ScreenColor color = colors_.screenColorOf(name);
    if (screenColors_.size() >= 4) screenColors_.erase(screenColors_.begin());
    screenColors_.emplace_back(name, color);
    return color;
}

void Reader::stop(size_t at, const Reason& reason) {
    outcome_.complete = false;
    outcome_.line = scan_.lineOf(at);
    outcome_.reason = reason.english;
    outcome_.reasonJapanese = reason.japanese;
}

bool Reader::stopAtEnd(const Reason& reason) {
    stop(scan_.position(), reason);
    outcome_.line = scan_.lastLine();
    return false;
}

void Reader::notePictureLine(std::string_view rest) {
    if (rest.starts_with("begin{picture}"))
        pictureOpen_ = true;
    else if (rest.starts_with("end{picture}"))
        pictureOpen_ = false;
}

bool Reader::readInteger(int32_t& out) {
    const DocumentScanner::Integer n = scan_.integer();
    if (!n.value) {
        stop(n.at, malformedNumber(n.digits));
        return false;
    }
    out = *n.value;
    return true;
}

ReadOutcome Reader::run() {
    while (true) {
        scan_.skipBlanks();
        if (scan_.atEnd()) break;
        const size_t lineStart = scan_.position();
        const char c = scan_.readChar();
        if (DocumentScanner::isLineBreak(c)) {
            // An empty first line; every later line break is taken by lineEnd.
            scan_.lineEnd();
            continue;
        }
        if (c != '%') {
            const std::string_view rest = scan_.restOfLine();
            if (c == '\\') notePictureLine(rest);
            continue;
        }
        const std::string_view w = scan_.word();
        if (const auto kind = kindOf(w)) {
            if (!readShape(*kind, lineStart)) break;
        } else if (w.find("Kreslit") != std::string_view::npos) {
            header_ = true;
            if (w.starts_with(HeaderMark)) headerLine_ = true;
        }
        // Whatever else stands on a "%" line is skipped by the next pass.
    }
    // The writer closes every picture it opens: without the closing line the document
    // was cut short, even when every record read was whole.
    if (outcome_.complete && pictureOpen_) stopAtEnd(EndsBeforePictureEnd);
    figure_.recomputeExtents(0);
    outcome_.holdsFigure = headerLine_ || outcome_.shapesRead > 0;
    return outcome_;
}

void Reader::readColors(Shape& s, bool oldLayout) {
    ColorFields c;
    // Older writers ended the first line after the paint value: no colours at all.
    if (!oldLayout) c = splitColorFields(scan_.restOfLine());
    std::string f = c.field[0].empty() ? "Black" : withoutControlCharacters(c.field[0]);
    std::string b = c.field[1].empty() ? "White" : withoutControlCharacters(c.field[1]);
    if (!c.field[2].empty() || !c.field[3].empty()) screenColors_.clear(); // the table changes
    if (!c.field[2].empty()) registerUserColor(colors_, problems_, f, std::string(c.field[2]));
    if (!c.field[3].empty()) registerUserColor(colors_, problems_, b, std::string(c.field[3]));
    // Looked up after registering, so a colour the document brought applies at once.
    s.foreColor = screenColorOf(f);
    s.backColor = screenColorOf(b);
    s.foreColorName = std::move(f);
    s.backColorName = std::move(b);
}

bool Reader::readShape(ShapeKind kind, size_t recordStart) {
    Shape s;
    s.kind = kind;

    int32_t w = 0, t = 0, p = 0, member = 0;
    if (!readInteger(w) || !readInteger(t) || !readInteger(p)) return false;
    const bool oldLayout = scan_.lineEnd();
    if (!oldLayout && !readInteger(member)) return false;
    readColors(s, oldLayout);
    scan_.lineEnd();
    if (scan_.atEnd()) return stopAtEnd(EndsInsideRecord); // no point line
    if (!checkAttributes(kind, w, t, p, recordStart)) return false;

    if (kind == ShapeKind::Text) {
        s.penWidth = PenWidth::Thin;
        s.penType = PenType::Solid;
        s.paint = Paint::None;
    } else {
        s.penWidth = static_cast<PenWidth>(w & 0xFF);
        s.penType = static_cast<uint8_t>(t & 0xFF);
        s.paint = static_cast<uint8_t>(p & 0xFF);
    }

    // The point line: "% N X0 Y0 X1 Y1 ...".
    const size_t pointsStart = scan_.position();
    scan_.readChar();
    int32_t n = 0;
    if (!readInteger(n)) return false;
    s.pointCount = std::min(n, PointsPerShape);
    for (int j = 0; j < s.pointCount; ++j) {
        if (!readInteger(s.points[j].x) || !readInteger(s.points[j].y)) return false;
    }
    // Beyond the points read, N decides where the repeats start; kept within the list.
    const int filled = std::clamp(n, 0, PointsPerShape);
    switch (s.kind) {
    case ShapeKind::Polygon:
        std::fill(s.points.begin() + filled, s.points.end(), s.points[0]);
        break;
    case ShapeKind::Polyline:
        if (filled >= 1) std::fill(s.points.begin() + filled, s.points.end(), s.points[filled - 1]);
        break;
    case ShapeKind::Function:
        // Older function shapes: the x range sat in points[5].y, the graph type was missing.
        if (s.pointCount >= 1 && s.pointCount < FunctionPoints) {
            s.points[8] = {s.points[5].y, 0};
            s.points[5].y = s.points[0].y;
            s.points[6].y = s.points[1].y;
            s.points[7] = {0, 0};
            s.pointCount = FunctionPoints;
        }
        break;
    case ShapeKind::OldPentagon:
        if (s.pointCount == 3) {
            s.pointCount = 4;
            s.points[3] = {5, 0};
            s.kind = ShapeKind::RegularPolygon;
        }
        break;
    default:
        break;
    }
    scan_.lineEnd();
    // Without the text line the last number read may itself be cut.
    if (scan_.atEnd()) return stopAtEnd(EndsInsideRecord);
    if (!header_ && !scalePoints(s, pointsStart)) return false;

    std::string_view text = scan_.restOfLine();
    // A text line that ends the document unterminated inside a picture may be cut.
    if (pictureOpen_ && scan_.atEnd() && scan_.endsInsideLine()) return stopAtEnd(EndsInsideRecord);
    if (!text.empty() && text.front() == '%') text.remove_prefix(1);
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    s.text = withoutControlCharacters(text);

    if (s.kind == ShapeKind::Text && !upgradeOldString(s, pointsStart)) return false;
    if (!checkCoordinates(s, pointsStart)) return false;
    if (s.pointCount < 1) return true;
    if (s.kind == ShapeKind::OldLine) s.kind = ShapeKind::Line;
    return place(s, member);
}

bool Reader::checkAttributes(ShapeKind kind, int32_t w, int32_t t, int32_t p, size_t recordStart) {
    if (kind == ShapeKind::Text) return true; // a string is always thin, solid and unpainted
    const struct {
        const Field& what;
        int32_t value, high;
    } fields[] = {{Width, w, MaxPenWidth}, {LineType, t, MaxPenType}, {paint, p, MaxPaint}};
    for (const auto& f : fields) {
        if (f.value < 0 || f.value > f.high) {
            stop(recordStart, outOfRange(f.what, f.value, 0, f.high));
            return false;
        }
    }
    return true;
}

bool Reader::checkCoordinates(const Shape& s, size_t pointsStart) {
    // Points beyond pointCount are zero or repeat read ones, so all of them can be checked.
    for (const Point& q : s.points) {
        for (const int32_t v : {q.x, q.y}) {
            if (!withinCoordinateLimit(v)) {
                stop(pointsStart, outOfRange(Coordinate, v, -CoordinateLimit, CoordinateLimit));
                return false;
            }
        }
    }
    return true;
}

// Older writers stored screen pixels; they wrote no header line.
bool Reader::scalePoints(Shape& s, size_t pointsStart) {
    int count = 0;
    switch (s.kind) {
    case ShapeKind::Polygon:
    case ShapeKind::Polyline:
        count = PointsPerShape;
        break;
    case ShapeKind::RegularPolygon:
        count = std::max(s.pointCount, 1) - 1;
        break; // the side count stays
    case ShapeKind::Function:
        count = OldFunctionScaledPoints;
        break;
    case ShapeKind::OldLine:
    case ShapeKind::OldSpline:
        count = 0;
        break;
    default:
        count = s.pointCount;
    }
    count = std::clamp(count, 0, PointsPerShape);
    for (int j = 0; j < count; ++j) {
        for (int32_t* v : {&s.points[j].x, &s.points[j].y}) {
            const int64_t scaled = int64_t(*v) * options_.unitsPerPixel;
            if (!withinCoordinateLimit(scaled)) {
                stop(pointsStart,
                     outOfRange(Coordinate, scaled, -CoordinateLimit, CoordinateLimit));
                return false;
            }
            *v = static_cast<int32_t>(scaled);
        }
    }
    return true;
}

// Strings of older writers had one to three points; now they have four.
bool Reader::upgradeOldString(Shape& s, size_t pointsStart) {
    switch (s.pointCount) {
    case 1: {
        // The anchor sits one text height below the point that gives the upward direction.
        const int64_t height = options_.measureText ? int64_t(options_.measureText(s.text).height) *
                                                          options_.unitsPerPixel
                                                    : 0;
        const int64_t y = s.points[0].y + height;
        if (!withinCoordinateLimit(y)) {
            stop(pointsStart, outOfRange(Coordinate, y, -CoordinateLimit, CoordinateLimit));
            return false;
        }
        s.points[1] = {s.points[0].x, static_cast<int32_t>(y)};
        [[fallthrough]];
    }
    case 2:
        s.points[2] = {2, 0};
        [[fallthrough]];
    case 3:
        s.points[3] = {0, 0};
        s.pointCount = 4;
        break;
    default:
        break;
    }
    return true;
}

bool Reader::place(const Shape& s, int32_t member) {
    if (member != 0 && figure_.shapeCount > 0) {
        Shape* entry = figure_.shapeAt(figure_.shapeCount);
        Shape* tail = entry == packEntry_ ? packTail_ : entry;
        while (tail->next != nullptr)
            tail = tail->next;
        // Out of memory here ends the whole read, which then takes back what it appended.
        Shape* copy = new Shape(s);
        copy->next = nullptr;
        tail->next = copy;
        packEntry_ = entry;
        packTail_ = copy;
    } else {
        // s is a record of its own, chained to nothing. The list refuses it only when no
        // memory is left for it.
        if (!figure_.insertCopy(figure_.shapeCount + 1, s)) throw std::bad_alloc();
    }
    ++outcome_.shapesRead;
    return true;
}

// What a read appends to a figure: new entries, and members chained behind the entry
// that was last before the read. Taken back when the read cannot finish.
class AppendedShapes {
  public:
    explicit AppendedShapes(Figure& figure) : figure_(figure), entries_(figure.shapeCount) {
        for (Shape* s = figure.shapeAt(entries_); s != nullptr; s = s->next)
            lastTail_ = s;
    }

    void takeBack() {
        while (figure_.shapeCount > entries_)
            figure_.discardShape(figure_.shapeCount);
        if (lastTail_ != nullptr) {
            disposeChain(lastTail_->next);
            lastTail_->next = nullptr;
            figure_.recomputeExtents(entries_);
        }
    }

  private:
    Figure& figure_;
    int entries_;
    Shape* lastTail_ = nullptr;
};

} // namespace

ReadOutcome readDocumentText(const std::string& text, Figure& figure, TexColorTable& colors,
                             ColorProblems& problems, const ReadOptions& options) {
    problems.clear();
    AppendedShapes appended(figure);
    TexColorTable colorsBefore = colors;
    try {
        return Reader(text, figure, colors, problems, options).run();
    } catch (const std::bad_alloc&) {
        // A read that runs out of memory changes nothing: the figure and the colour
        // table are as they were, and the caller says that the document was not read.
        // Taking back only frees and moves, so it needs no memory itself.
        appended.takeBack();
        colors = std::move(colorsBefore);
        problems.clear();
        throw;
    }
}

ReadOutcome readDocument(const std::string& path, Figure& figure, TexColorTable& colors,
                         ColorProblems& problems, const ReadOptions& options) {
    try {
        std::string bytes = readWholeFile(path);
        std::string text;
        try {
            // The file's bytes become the text where they already are: held once.
            text = decodeDocumentBytes(std::move(bytes), options.utf8);
        } catch (const std::runtime_error& e) {
            throw DocumentError(path + ": " + e.what());
        }
        return readDocumentText(text, figure, colors, problems, options);
    } catch (const std::bad_alloc&) {
        throw DocumentError(notEnoughMemoryToRead(path));
    }
}

std::string notEnoughMemoryToRead(const std::string& path) {
    return "not enough memory to read " + path;
}

bool fileHoldsFigure(const std::string& path, bool utf8) {
    Figure scratch;
    TexColorTable colors; // the document's user colours are not registered anywhere
    ColorProblems problems;
    ReadOptions options;
    options.utf8 = utf8;
    return readDocument(path, scratch, colors, problems, options).holdsFigure;
}
