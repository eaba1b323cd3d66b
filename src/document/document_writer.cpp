// The document frame: output lines, scale factors, coordinates, the small specials,
// the comment lines of a shape, the walk over the shape list and the file itself.
#include "document/document_writer.h"

#include "document/document_error.h"
#include "document/printable_text.h"
#include "document/safe_file.h"
#include "document/text_encoding.h"
#include "document/unencodable_characters.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <new>
#include <numbers>
#include <stdexcept>

namespace {

constexpr const char* HeaderLine = "%KreslitVersion4.32a";
constexpr const char* EndLine = "\\end{picture}}%";
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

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
    : figure_(figure), context_(context), lineEnd_(lineEndOf(context.settings.lineEnd)),
      colorIndex_(context_.colors), nextEntry_(figure.entries().begin()) {}

int ColorIndexCache::indexOf(const std::string& name) {
    for (size_t k = 0; k < used_; ++k)
        if (recent_[k].first == name) return recent_[k].second;
    const int index = colors_.colorIndex(name);
    recent_[next_] = {name, index};
    next_ = (next_ + 1) % recent_.size();
    used_ = std::max(used_, next_ == 0 ? recent_.size() : next_);
    return index;
}

// --- Output ---------------------------------------------------------------------------

void TextBuffer::grow(size_t n) {
    const size_t capacity = std::max({capacity_ * 2, size_ + n, size_t(4096)});
    auto data = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ > 0) std::memcpy(data.get(), data_.get(), size_);
    data_ = std::move(data);
    capacity_ = capacity;
}

void DocumentWriter::putInteger(long long value) {
    constexpr size_t MaxDigits = 20; // and a sign
    char* at = out_.room(MaxDigits + 1);
    out_.commit(std::to_chars(at, at + MaxDigits + 1, value).ptr);
}

void DocumentWriter::putFixed(double value, int p, int d) {
    char* at = out_.room(MaxFixedChars);
    if (char* end = formatFixed(at, value, p, d)) {
        out_.commit(end);
        return;
    }
    std::string text;
    appendFixed(text, value, p, d);
    out_.append(text);
}

std::vector<std::string> DocumentWriter::lines() const {
    std::vector<std::string> lines;
    const std::string_view text = out_.view();
    for (size_t start = 0, at; (at = text.find(lineEnd_, start)) != std::string_view::npos;
         start = at + lineEnd_.size())
        lines.emplace_back(text.substr(start, at - start));
    return lines;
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
    putText("\\special{pa ");
    putInteger(p.x);
    out_.append(' ');
    putInteger(p.y);
    putLine("}%");
}

void DocumentWriter::putSpecial(std::string_view name, double value) {
    putText("\\special{");
    putText(name);
    putFixed(value, 5, 3);
    putLine("}%");
}

void DocumentWriter::emitPathPoint(int32_t x, int32_t y) {
    putPathPoint(tpicPoint(x, y));
}

void DocumentWriter::emitPenSize(int w) {
    if (w >= PenWidth::VeryThick && w <= PenWidth::VeryThin) {
        putText("\\special{pn ");
        putInteger(penWidthOf(w));
        putLine("}%");
    }
}

void DocumentWriter::emitShade(int p) {
    switch (p) {
    case 0:
        putSpecial("sh ", settings().darkGray);
        break;
    case 1:
        putSpecial("sh ", settings().lightGray);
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
        putSpecial("da ", settings().dashLength);
        break;
    case 2:
        putSpecial("dt ", settings().dotGap);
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
        putSpecial("sp ", settings().dashLength);
        break;
    case 2: {
        // Dotted curves: the driver's dot spacing is scaled by the pen so that thick
        // dots do not run together.
        const double k = w == PenWidth::VeryThick ? 3.6 : (w == PenWidth::VeryThin ? 1.8 : 1.0);
        putSpecial("sp ", -k * settings().dotGap);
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
    putText("% ");
    putText(keyword);
    for (const int value : {int(shape.penWidth), int(shape.penType), int(shape.paint), member}) {
        out_.append(' ');
        putInteger(value);
    }
    for (const std::string* name : {&shape.foreColorName, &shape.backColorName}) {
        out_.append(' ');
        putText(*name);
    }
    for (const std::string* name : {&shape.foreColorName, &shape.backColorName}) {
        out_.append(' ');
        const int index = colorIndex_.indexOf(*name);
        if (index >= FirstUserColor) putText(context_.colors.hexOf(index));
    }
    putLine();
    const int count = std::min<int>(shape.pointCount, PointsPerShape);
    putText("% ");
    putInteger(count);
    for (int i = 0; i < count; ++i) {
        out_.append(' ');
        putInteger(shape.points[i].x);
        out_.append(' ');
        putInteger(shape.points[i].y);
    }
    putLine();
    putText("% ");
    putLine(shape.text);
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

bool DocumentWriter::writeShapesUntil(size_t bytes) {
    const auto end = figure_.entries().end();
    for (; nextEntry_ != end && nextEntryNumber_ <= figure_.shapeCount && out_.size() < bytes;
         ++nextEntry_, ++nextEntryNumber_) {
        int position = 0;
        for (const Shape* member = *nextEntry_; member != nullptr; member = member->next) {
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
    return nextEntry_ == end || nextEntryNumber_ > figure_.shapeCount;
}

// --- Documents ------------------------------------------------------------------------

namespace {

// The UTF-8 text a piece of a document holds before it is handed on: large enough that
// writing it costs little per byte, small enough that a document of any size is written
// in bounded memory.
constexpr size_t PieceBytes = size_t(256) << 10;

bool isUserColor(ColorIndexCache& colors, const std::string& name) {
    return colors.indexOf(name) >= FirstUserColor ||
           (hasControlCharacters(name) &&
            colors.indexOf(withoutControlCharacters(name)) >= FirstUserColor);
}

// Whether a colour group of the figure may name a user colour, which the document then
// defines before its first shape.
bool mayDefineUserColors(const Figure& figure, const WriterContext& context) {
    if (!context.settings.useDefineColor && !context.typesettingCopy) return false;
    if (context.colors.isUserColorName("White")) return true; // boxed strings use it
    // Without colour output no other colour reaches a colour group.
    if (!context.settings.colorOutput) return false;
    ColorIndexCache colors(context.colors);
    int i = 0;
    for (const Shape* entry : figure.entries()) {
        if (++i > figure.shapeCount) break;
        for (const Shape* s = entry; s != nullptr; s = s->next)
            if (isUserColor(colors, s->foreColorName) || isUserColor(colors, s->backColorName))
                return true;
    }
    return false;
}

// A document's text a piece at a time, as the writer produces it.
class DocumentPieces {
  public:
    // Pieces of pieceBytes or a little more; std::string::npos: the whole text in one.
    DocumentPieces(const Figure& figure, const WriterContext& context, size_t pieceBytes)
        : figure_(figure), context_(context), writer_(figure, context_), pieceBytes_(pieceBytes) {}

    // The next piece of UTF-8 text, whole lines only; empty at the end. Valid until the
    // next call.
    std::string_view next() {
        writer_.clearText();
        if (stage_ == Stage::Start) {
            putHead();
            stage_ = Stage::Shapes;
        }
        if (stage_ == Stage::Shapes && writer_.writeShapesUntil(pieceBytes_)) {
            writer_.putLine(EndLine);
            stage_ = Stage::Done;
        }
        return writer_.text();
    }

  private:
    // The header, the unit, the picture and the user colours' definitions.
    void putHead() {
        // The picture box covers the extents of every entry's first shape. A string's
        // extents beyond its anchor (areaMin) are left out: TeX places the text itself.
        double minX = 1000000, minY = 1000000, maxX = 0, maxY = 0;
        int i = 0;
        for (const Shape* s : figure_.entries()) {
            if (++i > figure_.shapeCount) break;
            if (s == nullptr) continue;
            const Point upper = s->kind == ShapeKind::Text ? s->areaMin : s->areaMax;
            maxX = std::max<double>(maxX, upper.x);
            maxY = std::max<double>(maxY, upper.y);
            minX = std::min<double>(minX, s->areaMin.x);
            minY = std::min<double>(minY, s->areaMin.y);
        }
        // An empty figure gets a zero-size box at the origin: the start bounds would
        // give sizes TeX rejects as "Dimension too large".
        if (figure_.shapeCount == 0) minX = minY = maxX = maxY = 0;
        const Point offset = context_.offset;
        auto tenths = [](double v, int origin) { return (v / 10 - origin) * 0.1; };
        minX = tenths(minX, offset.x);
        maxX = tenths(maxX, offset.x);
        minY = tenths(minY, offset.y);
        maxY = tenths(maxY, offset.y);

        writer_.putLine(HeaderLine);
        writer_.putLine(writer_.setScales());
        const double f = writer_.unitFactor;
        writer_.putText("\\begin{picture}(");
        writer_.putFixed((maxX - minX) * f, 8, 4);
        writer_.putText(",");
        writer_.putFixed((maxY - minY) * f, 8, 4);
        writer_.putText(")(");
        writer_.putFixed(minX * f, 8, 4);
        writer_.putText(",");
        writer_.putFixed(-maxY * f, 8, 4);
        writer_.putLine(")%");
        // The user colours are defined before the first shape, but known only once every
        // shape is written: a first pass that keeps nothing but them finds them.
        if (mayDefineUserColors(figure_, context_)) {
            DocumentWriter finder(figure_, context_);
            finder.setScales();
            while (!finder.writeShapesUntil(PieceBytes))
                finder.clearText();
            writer_.putUserColorDefinitions(finder.userColorsUsed());
        }
    }

    enum class Stage { Start, Shapes, Done };
    const Figure& figure_;
    WriterContext context_;
    DocumentWriter writer_;
    size_t pieceBytes_;
    Stage stage_ = Stage::Start;
};

} // namespace

std::string documentText(const Figure& figure, const WriterContext& context) {
    DocumentPieces pieces(figure, context, std::string::npos);
    return std::string(pieces.next());
}

FilePieces documentFilePieces(const Figure& figure, const WriterContext& context, bool utf8) {
    struct State {
        State(const Figure& figure, const WriterContext& context)
            : pieces(figure, context, PieceBytes) {}
        DocumentPieces pieces;
        bool markWritten = false;
        std::string encoded;
    };
    auto state = std::make_shared<State>(figure, context);
    return [state, utf8]() -> std::string_view {
        if (utf8) {
            if (!std::exchange(state->markWritten, true)) return Utf8ByteOrderMark;
            return state->pieces.next();
        }
        const std::string_view text = state->pieces.next();
        // ASCII is the same in code page 932, the backslash and the tilde included.
        if (isAscii(text)) return text;
        state->encoded = encodeDocumentText(text, false);
        return state->encoded;
    };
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
        writePiecesAtomically(path, documentFilePieces(figure, context, writesUtf8(context)));
    } catch (const DocumentError&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw DocumentError(notEnoughMemoryToWrite(path));
    } catch (const std::exception& e) {
        throw DocumentError(path + ": " + e.what());
    }
}

std::string notEnoughMemoryToWrite(const std::string& path) {
    return "not enough memory to write " + path;
}
