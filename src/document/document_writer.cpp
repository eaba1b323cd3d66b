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

void DocumentWriter::PutText(std::string_view text) {
    lineBuf_ += text;
}

void DocumentWriter::PutLine(std::string_view text) {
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
    switch (settings().GRIDLENGTH) {
    case 1:
        GridScale = 25 / 25.4;
        break;
    case 2:
        GridScale = 50 / 25.4;
        break;
    default:
        GridScale = 1;
        break;
    }
    switch (settings().UNITLENGTH) {
    case 1:
        UnitFactor = GridScale * 7.227;
        return "{\\unitlength 1pt%";
    case 2:
        UnitFactor = GridScale * 0.254;
        return "{\\unitlength 1cm%";
    default:
        UnitFactor = GridScale;
        return "{\\unitlength 0.1in%";
    }
}

TPoint DocumentWriter::tpicPoint(TPoint p) const {
    const TPoint offset = context_.Offset;
    return {RoundEven((double(p.X) - 10.0 * offset.X) * GridScale),
            RoundEven((double(p.Y) - 10.0 * offset.Y) * GridScale)};
}

int32_t DocumentWriter::tpicLength(double r) const {
    return RoundEven(r * GridScale);
}

std::string DocumentWriter::putPoint(TPoint p) const {
    const TPoint offset = context_.Offset;
    const double x = (double(p.X) - 10.0 * offset.X) / 100 * UnitFactor;
    const double y = -(double(p.Y) - 10.0 * offset.Y) / 100 * UnitFactor;
    return "(" + Fixed(x, 6, 4) + "," + Fixed(y, 6, 4) + ")";
}

// --- Small specials -------------------------------------------------------------------

int DocumentWriter::penWidthOf(int w) const {
    switch (w) {
    case pwFUTO:
        return settings().VeryThick;
    case pwCHUU:
        return settings().Thick;
    case pwHOSO:
        return settings().Thin;
    case pwGOKUHOSO:
        return settings().VeryThin;
    default:
        return -1;
    }
}

void DocumentWriter::putPa(TPoint p) {
    PutLine("\\special{pa " + integer(p.X) + " " + integer(p.Y) + "}%");
}

void DocumentWriter::EmitPa(int32_t x, int32_t y) {
    putPa(tpicPoint(x, y));
}

void DocumentWriter::EmitPn(int w) {
    if (w >= pwFUTO && w <= pwGOKUHOSO) PutLine("\\special{pn " + integer(penWidthOf(w)) + "}%");
}

void DocumentWriter::EmitSh(int p) {
    switch (p) {
    case 0:
        PutLine("\\special{sh " + Fixed(settings().DarkGray, 5, 3) + "}%");
        break;
    case 1:
        PutLine("\\special{sh " + Fixed(settings().LightGray, 5, 3) + "}%");
        break;
    case 2:
        PutLine(settings().COLORFLG ? "\\special{sh 1}%" : "\\special{sh 0}%");
        break;
    default:
        break;
    }
}

void DocumentWriter::EmitLineEnd(int t) {
    switch (t) {
    case 0:
    case 3:
    case 4:
        PutLine("\\special{fp}%");
        break;
    case 1:
        PutLine("\\special{da " + Fixed(settings().DashLength, 5, 3) + "}%");
        break;
    case 2:
        PutLine("\\special{dt " + Fixed(settings().DotGap, 5, 3) + "}%");
        break;
    case 5:
        PutLine("\\special{ip}%");
        break;
    default:
        break;
    }
}

void DocumentWriter::EmitCurveEnd(int t, int w) {
    switch (t) {
    case 0:
    case 3:
    case 4:
        PutLine("\\special{fp}%");
        break;
    case 1:
        PutLine("\\special{sp " + Fixed(settings().DashLength, 5, 3) + "}%");
        break;
    case 2: {
        // Dotted curves: the driver's dot spacing is scaled by the pen so that thick
        // dots do not run together.
        const double k = w == pwFUTO ? 3.6 : (w == pwGOKUHOSO ? 1.8 : 1.0);
        PutLine("\\special{sp " + Fixed(-k * settings().DotGap, 5, 3) + "}%");
        break;
    }
    case 5:
        PutLine("\\special{ip}%");
        break;
    default:
        break;
    }
}

// --- Comment lines --------------------------------------------------------------------

std::string DocumentWriter::userColorHex(const std::string& name) const {
    if (!context_.colors.isNewColorName(name)) return {};
    return context_.colors.hexOf(context_.colors.getColorNum(name));
}

void DocumentWriter::ShapeComment(const TTShape& shape, int member) {
    const char* keyword = shape.Kind < KindCount ? KindNames[shape.Kind] : KindNames[dtNon];
    PutLine(std::string("% ") + keyword + " " + integer(shape.PenWidth) + " " +
            integer(shape.PenType) + " " + integer(shape.Paint) + " " + integer(member) + " " +
            shape.Fcolorname + " " + shape.Bcolorname + " " + userColorHex(shape.Fcolorname) + " " +
            userColorHex(shape.Bcolorname));
    const int count = std::min<int>(shape.PtCount, PointsPerShape);
    std::string points = "% " + integer(count);
    for (int i = 0; i < count; ++i)
        points += " " + integer(shape.Pts[i].X) + " " + integer(shape.Pts[i].Y);
    PutLine(points);
    PutLine("% " + shape.Str);
}

// --- The walk over the list -----------------------------------------------------------

void DocumentWriter::writeShape(const TTShape& shape) {
    switch (shape.Kind) {
    case dtRectangle:
        writeBox(shape);
        break;
    case dtCircle:
    case dtEllipse:
        writeCircle(shape);
        break;
    case dtDot:
        writeDots(shape);
        break;
    case dtPolygon:
    case dtPolyline:
    case dtPolyn:
        writePolygon(shape);
        break;
    case dtLine:
    case dtArrow:
    case dtSArrow:
    case dtMLine:
        writeLines(shape);
        break;
    case dtSpline:
    case dtSpline2:
        writeSpline(shape);
        break;
    case dtFunc:
        writeFunction(shape);
        break;
    case dtStr:
        writeString(shape);
        break;
    default:
        break; // tool kinds and dtNon carry only their comment lines
    }
}

void DocumentWriter::WriteShapes() {
    int i = 0;
    for (const TTShape* entry : figure_.entries()) {
        if (++i > figure_.SLn) break;
        int position = 0;
        for (const TTShape* member = entry; member != nullptr; member = member->Next) {
            if (member->PtCount < 1) continue;
            // A control character would end a comment line early or reach TeX.
            std::optional<TTShape> printable;
            if (hasControlCharacters(member->Str) || hasControlCharacters(member->Fcolorname) ||
                hasControlCharacters(member->Bcolorname)) {
                printable = *member;
                printable->Str = withoutControlCharacters(member->Str);
                printable->Fcolorname = withoutControlCharacters(member->Fcolorname);
                printable->Bcolorname = withoutControlCharacters(member->Bcolorname);
            }
            const TTShape& shape = printable ? *printable : *member;
            ShapeComment(shape, position);
            clearPath();
            currentWidth = member->PenWidth;
            nextMember = member->Next;
            writeShape(shape);
            ++position;
        }
    }
    clearPath();
    nextMember = nullptr;
}

// --- Documents ------------------------------------------------------------------------

std::string DocumentText(const Figure& figure, const WriterContext& context) {
    DocumentWriter writer(figure, context);

    // The picture box covers the extents of every entry's first shape. A string's
    // extents beyond its anchor (AreaMin) are left out: TeX places the text itself.
    double minX = 1000000, minY = 1000000, maxX = 0, maxY = 0;
    int i = 0;
    for (const TTShape* s : figure.entries()) {
        if (++i > figure.SLn) break;
        if (s == nullptr) continue;
        const TPoint upper = s->Kind == dtStr ? s->AreaMin : s->AreaMax;
        maxX = std::max<double>(maxX, upper.X);
        maxY = std::max<double>(maxY, upper.Y);
        minX = std::min<double>(minX, s->AreaMin.X);
        minY = std::min<double>(minY, s->AreaMin.Y);
    }
    // An empty figure gets a zero-size box at the origin: the start bounds would
    // give sizes TeX rejects as "Dimension too large".
    if (figure.SLn == 0) minX = minY = maxX = maxY = 0;
    auto tenths = [](double v, int offset) { return (v / 10 - offset) * 0.1; };
    minX = tenths(minX, context.Offset.X);
    maxX = tenths(maxX, context.Offset.X);
    minY = tenths(minY, context.Offset.Y);
    maxY = tenths(maxY, context.Offset.Y);

    writer.PutLine(HeaderLine);
    writer.PutLine(writer.setScales());
    const double f = writer.UnitFactor;
    writer.PutLine("\\begin{picture}(" + Fixed((maxX - minX) * f, 8, 4) + "," +
                   Fixed((maxY - minY) * f, 8, 4) + ")(" + Fixed(minX * f, 8, 4) + "," +
                   Fixed(-maxY * f, 8, 4) + ")%");
    writer.WriteShapes();
    writer.PutLine(EndLine);
    return writer.joinedText(lineEndOf(context.settings.CRLFFLG));
}

void WriteDocument(const std::string& path, const Figure& figure, const WriterContext& context) {
    // Named here, with their shapes, rather than by the encoder, which knows no shapes.
    if (!context.settings.UTF8FLG) {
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
            bytes = encodeDocumentText(DocumentText(figure, context), context.settings.UTF8FLG);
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
