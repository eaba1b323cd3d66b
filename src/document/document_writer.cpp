// The document frame: output lines, scale factors, coordinates, the small specials,
// the comment lines of a shape, the walk over the shape list and the file itself.
#include "document/document_writer.h"

#include "document/document_error.h"
#include "document/printable_text.h"
#include "document/safe_file.h"
#include "document/text_encoding.h"
#include "document/unencodable_characters.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>
#include <stdexcept>

namespace {

constexpr const char* HeaderLine = "%KreslitVersion4.32a";
constexpr const char* EndLine = "\\end{picture}}%";

std::string integer(long long v) {
    return std::to_string(v);
}

std::string lineEndOf(int crlf) {
    switch (crlf) {
    case 0:
        return "\n";
    case 2:
        return "\r";
    default:
        return "\r\n";
    }
}

} // namespace

DocumentWriter::DocumentWriter(const Figure& figure, const WriterContext& context)
    : figure_(figure), context_(context) {}

// --- Output ---------------------------------------------------------------------------

void DocumentWriter::putText(std::string_view text) {
    lineBuf_ += text;
}

void DocumentWriter::putLine(std::string_view text) {
    lineBuf_ += text;
    outLines_.push_back(std::move(lineBuf_));
    lineBuf_.clear();
}

std::string DocumentWriter::joinedText(std::string_view lineEnd) const {
    std::string text;
    size_t size = 0;
    for (const auto& line : outLines_)
        size += line.size() + lineEnd.size();
    text.reserve(size);
    for (const auto& line : outLines_) {
        text += line;
        text += lineEnd;
    }
    return text;
}

// --- Scale factors and coordinates ----------------------------------------------------

std::string DocumentWriter::setScales() {
    switch (settings().gridLength) {
    case 1:
        gridScale = 25 / 25.4;
        break;
    case 2:
        gridScale = 50 / 25.4;
        break;
    default:
        gridScale = 1;
        break;
    }
    switch (settings().unitLength) {
    case 1:
        unitFactor = gridScale * 7.227;
        return "{\\unitlength 1pt%";
    case 2:
        unitFactor = gridScale * 0.254;
        return "{\\unitlength 1cm%";
    default:
        unitFactor = gridScale;
        return "{\\unitlength 0.1in%";
    }
}

Point DocumentWriter::tpicPoint(Point p) const {
    const Point offset = context_.offset;
    return {roundEven((double(p.x) - 10.0 * offset.x) * gridScale),
            roundEven((double(p.y) - 10.0 * offset.y) * gridScale)};
}

int32_t DocumentWriter::tpicLength(double r) const {
    return roundEven(r * gridScale);
}

std::string DocumentWriter::putPoint(Point p) const {
    const Point offset = context_.offset;
    const double x = (double(p.x) - 10.0 * offset.x) / 100 * unitFactor;
    const double y = -(double(p.y) - 10.0 * offset.y) / 100 * unitFactor;
    return "(" + fixed(x, 6, 4) + "," + fixed(y, 6, 4) + ")";
}

// --- Small specials -------------------------------------------------------------------

int DocumentWriter::penWidthOf(int w) const {
    switch (w) {
    case PenWidth::VeryThick:
        return settings().veryThick;
    case PenWidth::Thick:
        return settings().thick;
    case PenWidth::Thin:
        return settings().thin;
    case PenWidth::VeryThin:
        return settings().veryThin;
    default:
        return -1;
    }
}

void DocumentWriter::putPathPoint(Point p) {
    putLine("\\special{pa " + integer(p.x) + " " + integer(p.y) + "}%");
}

void DocumentWriter::emitPathPoint(int32_t x, int32_t y) {
    putPathPoint(tpicPoint(x, y));
}

void DocumentWriter::emitPenSize(int w) {
    if (w >= PenWidth::VeryThick && w <= PenWidth::VeryThin)
        putLine("\\special{pn " + integer(penWidthOf(w)) + "}%");
}

void DocumentWriter::emitShade(int p) {
    switch (p) {
    case 0:
        putLine("\\special{sh " + fixed(settings().darkGray, 5, 3) + "}%");
        break;
    case 1:
        putLine("\\special{sh " + fixed(settings().lightGray, 5, 3) + "}%");
        break;
    case 2:
        putLine(settings().colorOutput ? "\\special{sh 1}%" : "\\special{sh 0}%");
        break;
    default:
        break;
    }
}

void DocumentWriter::emitLineEnd(int t) {
    switch (t) {
    case 0:
    case 3:
    case 4:
        putLine("\\special{fp}%");
        break;
    case 1:
        putLine("\\special{da " + fixed(settings().dashLength, 5, 3) + "}%");
        break;
    case 2:
        putLine("\\special{dt " + fixed(settings().dotGap, 5, 3) + "}%");
        break;
    case 5:
        putLine("\\special{ip}%");
        break;
    default:
        break;
    }
}

void DocumentWriter::emitCurveEnd(int t, int w) {
    switch (t) {
    case 0:
    case 3:
    case 4:
        putLine("\\special{fp}%");
        break;
    case 1:
        putLine("\\special{sp " + fixed(settings().dashLength, 5, 3) + "}%");
        break;
    case 2: {
        // Dotted curves: the driver's dot spacing is scaled by the pen so that thick
        // dots do not run together.
        const double k = w == PenWidth::VeryThick ? 3.6 : (w == PenWidth::VeryThin ? 1.8 : 1.0);
        putLine("\\special{sp " + fixed(-k * settings().dotGap, 5, 3) + "}%");
        break;
    }
    case 5:
        putLine("\\special{ip}%");
        break;
    default:
        break;
    }
}

// --- Comment lines --------------------------------------------------------------------

std::string DocumentWriter::userColorHex(const std::string& name) const {
    if (!context_.colors.isUserColorName(name)) return {};
    return context_.colors.hexOf(context_.colors.colorIndex(name));
}

void DocumentWriter::shapeComment(const Shape& shape, int member) {
    const char* keyword =
        shape.kind < KindCount ? KindNames[shape.kind] : KindNames[ShapeKind::None];
    putLine(std::string("% ") + keyword + " " + integer(shape.penWidth) + " " +
            integer(shape.penType) + " " + integer(shape.paint) + " " + integer(member) + " " +
            shape.foreColorName + " " + shape.backColorName + " " +
            userColorHex(shape.foreColorName) + " " + userColorHex(shape.backColorName));
    const int count = std::min<int>(shape.pointCount, PointsPerShape);
    std::string points = "% " + integer(count);
    for (int i = 0; i < count; ++i)
        points += " " + integer(shape.points[i].x) + " " + integer(shape.points[i].y);
    putLine(points);
    putLine("% " + shape.text);
}

// --- The walk over the list -----------------------------------------------------------

void DocumentWriter::writeShape(const Shape& shape) {
    switch (shape.kind) {
    case ShapeKind::Rectangle:
        writeBox(shape);
        break;
    case ShapeKind::Circle:
    case ShapeKind::Ellipse:
        writeCircle(shape);
        break;
    case ShapeKind::Dot:
        writeDots(shape);
        break;
    case ShapeKind::Polygon:
    case ShapeKind::Polyline:
    case ShapeKind::RegularPolygon:
        writePolygon(shape);
        break;
    case ShapeKind::Line:
    case ShapeKind::Arrow:
    case ShapeKind::ArrowHead:
    case ShapeKind::OldLine:
        writeLines(shape);
        break;
    case ShapeKind::Spline:
    case ShapeKind::OldSpline:
        writeSpline(shape);
        break;
    case ShapeKind::Function:
        writeFunction(shape);
        break;
    case ShapeKind::Text:
        writeString(shape);
        break;
    default:
        break; // tool kinds and ShapeKind::None carry only their comment lines
    }
}

void DocumentWriter::writeShapes() {
    int i = 0;
    for (const Shape* entry : figure_.entries()) {
        if (++i > figure_.shapeCount) break;
        int position = 0;
        for (const Shape* member = entry; member != nullptr; member = member->next) {
            if (member->pointCount < 1) continue;
            // A control character would end a comment line early or reach TeX.
            std::optional<Shape> printable;
            if (hasControlCharacters(member->text) || hasControlCharacters(member->foreColorName) ||
                hasControlCharacters(member->backColorName)) {
                printable = *member;
                printable->text = withoutControlCharacters(member->text);
                printable->foreColorName = withoutControlCharacters(member->foreColorName);
                printable->backColorName = withoutControlCharacters(member->backColorName);
            }
            const Shape& shape = printable ? *printable : *member;
            shapeComment(shape, position);
            clearPath();
            currentWidth = member->penWidth;
            nextMember = member->next;
            writeShape(shape);
            ++position;
        }
    }
    clearPath();
    nextMember = nullptr;
}

// --- Documents ------------------------------------------------------------------------

std::string documentText(const Figure& figure, const WriterContext& context) {
    DocumentWriter writer(figure, context);

    // The picture box covers the extents of every entry's first shape. A string's
    // extents beyond its anchor (areaMin) are left out: TeX places the text itself.
    double minX = 1000000, minY = 1000000, maxX = 0, maxY = 0;
    int i = 0;
    for (const Shape* s : figure.entries()) {
        if (++i > figure.shapeCount) break;
        if (s == nullptr) continue;
        const Point upper = s->kind == ShapeKind::Text ? s->areaMin : s->areaMax;
        maxX = std::max<double>(maxX, upper.x);
        maxY = std::max<double>(maxY, upper.y);
        minX = std::min<double>(minX, s->areaMin.x);
        minY = std::min<double>(minY, s->areaMin.y);
    }
    // An empty figure gets a zero-size box at the origin: the start bounds would
    // give sizes TeX rejects as "Dimension too large".
    if (figure.shapeCount == 0) minX = minY = maxX = maxY = 0;
    auto tenths = [](double v, int offset) { return (v / 10 - offset) * 0.1; };
    minX = tenths(minX, context.offset.x);
    maxX = tenths(maxX, context.offset.x);
    minY = tenths(minY, context.offset.y);
    maxY = tenths(maxY, context.offset.y);

    writer.putLine(HeaderLine);
    writer.putLine(writer.setScales());
    const double f = writer.unitFactor;
    writer.putLine("\\begin{picture}(" + fixed((maxX - minX) * f, 8, 4) + "," +
                   fixed((maxY - minY) * f, 8, 4) + ")(" + fixed(minX * f, 8, 4) + "," +
                   fixed(-maxY * f, 8, 4) + ")%");
    const size_t firstShapeLine = writer.lines().size();
    writer.writeShapes();
    // Inside the picture, which is a group of its own, before any shape.
    writer.defineUserColorsAt(firstShapeLine);
    writer.putLine(EndLine);
    return writer.joinedText(lineEndOf(context.settings.lineEnd));
}

bool writesUtf8(const WriterContext& context) {
    return context.settings.utf8 || context.typesettingCopy;
}

void writeDocument(const std::string& path, const Figure& figure, const WriterContext& context) {
    // Named here, with their shapes, rather than by the encoder, which knows no shapes.
    if (!writesUtf8(context)) {
        const auto outside = charactersShiftJisCannotHold(figure);
        if (!outside.empty()) {
            std::string list;
            for (const std::string& line : describeUnencodable(outside, 0))
                list += (list.empty() ? "" : "; ") + line;
            throw DocumentError(
                path + ": Shift_JIS cannot hold these characters: " + list +
                " (with UTF8FLG=1 in the settings it is written in UTF-8, which holds them)");
        }
    }
    try {
        std::string bytes;
        try {
            bytes = encodeDocumentText(documentText(figure, context), writesUtf8(context));
        } catch (const DocumentError&) {
            throw;
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& e) {
            throw DocumentError(path + ": " + e.what());
        }
        writeFileAtomically(path, bytes);
    } catch (const std::bad_alloc&) {
        throw DocumentError(notEnoughMemoryToWrite(path));
    }
}

std::string notEnoughMemoryToWrite(const std::string& path) {
    return "not enough memory to write " + path;
}
