// Reading tpic specials the way dvipdfmx draws them: a path's points gathered by "pa"
// and painted by fp/ip/da/dt/sp, arcs by ar/ia, the next path shaded after sh/wh/bk.
#include "portable/tpic_translation.h"

#include "document/document_writer.h"
#include "document/printable_text.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The next blank-separated number of s, which moves past it.
std::optional<double> nextNumber(std::string_view& s) {
    s = trimmed(s);
    size_t end = 0;
    while (end < s.size() && s[end] != ' ' && s[end] != '\t')
        ++end;
    std::string_view token = s.substr(0, end);
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    double value = 0;
    const auto [at, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc() || at != token.data() + token.size() || !std::isfinite(value))
        return std::nullopt;
    s.remove_prefix(end);
    return value;
}

TpicPoint midpoint(TpicPoint a, TpicPoint b) {
    return {0.5 * (a.x + b.x), 0.5 * (a.y + b.y)};
}

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// The name of a colour group's opening line, "{\color{NAME}{%" or "{\color[named]{NAME}{%".
std::optional<std::string> colorGroupName(std::string_view line) {
    for (std::string_view opening : {"{\\color{", "{\\color[named]{"}) {
        if (!startsWith(line, opening)) continue;
        line.remove_prefix(opening.size());
        constexpr std::string_view closing = "}{%";
        if (line.size() < closing.size() || line.substr(line.size() - closing.size()) != closing)
            return std::nullopt;
        return std::string(line.substr(0, line.size() - closing.size()));
    }
    return std::nullopt;
}

} // namespace

bool Drawing::fullEllipse() const {
    return form == Form::Arc && endDegrees - startDegrees >= 360 - 1e-4;
}

void TpicInterpreter::readLine(std::string_view line) {
    constexpr std::string_view opening = "\\special{";
    if (startsWith(line, opening)) {
        const size_t end = line.find('}');
        if (end != std::string_view::npos)
            special(line.substr(opening.size(), end - opening.size()));
        return;
    }
    if (auto name = colorGroupName(line)) {
        colors_.push_back(std::move(*name));
        return;
    }
    if ((line == "}}%" || line == "}}}%") && !colors_.empty()) colors_.pop_back();
}

void TpicInterpreter::special(std::string_view command) {
    command = trimmed(command);
    size_t end = 0;
    while (end < command.size() && command[end] != ' ' && command[end] != '\t')
        ++end;
    const std::string_view name = command.substr(0, end);
    std::string_view arguments = command.substr(end);
    if (name == "pn") {
        if (auto width = nextNumber(arguments)) pen_ = *width;
    } else if (name == "pa") {
        const auto x = nextNumber(arguments);
        const auto y = x ? nextNumber(arguments) : std::nullopt;
        if (y) points_.push_back({*x, *y});
    } else if (name == "fp") {
        polyline(true, StrokeStyle::Solid, 0);
    } else if (name == "ip") {
        polyline(false, StrokeStyle::Solid, 0);
    } else if (name == "da") {
        const double dash = nextNumber(arguments).value_or(0);
        polyline(true, dash > 0 ? StrokeStyle::Dashed : StrokeStyle::Solid, dash);
    } else if (name == "dt") {
        // dvipdfmx's dots: dashes as long as the pen is wide, this far apart.
        const double gap = nextNumber(arguments).value_or(0);
        polyline(true, gap > 0 ? StrokeStyle::Dotted : StrokeStyle::Solid, gap);
    } else if (name == "sp") {
        spline(nextNumber(arguments).value_or(0));
    } else if (name == "ar") {
        arc(true, arguments);
    } else if (name == "ia") {
        arc(false, arguments);
    } else if (name == "sh") {
        fill_ = true;
        fillLevel_ = 0.5; // sh without a level, or with one outside 0..1
        if (auto level = nextNumber(arguments); level && *level >= 0 && *level <= 1)
            fillLevel_ = *level;
    } else if (name == "wh") {
        fill_ = true;
        fillLevel_ = 0;
    } else if (name == "bk") {
        fill_ = true;
        fillLevel_ = 1;
    }
    // Anything else (the rotation special "rt", say) draws nothing.
}

std::vector<Drawing> TpicInterpreter::takeDrawings() {
    return std::exchange(drawings_, {});
}

void TpicInterpreter::clear() {
    points_.clear();
    fill_ = false;
    fillLevel_ = 0;
}

bool TpicInterpreter::paint(Drawing& d, bool visible, bool fillable, StrokeStyle style,
                            double dash) {
    d.stroked = visible && pen_ > 0;
    d.filled = fillable && fill_;
    if (!d.stroked && !d.filled) return false;
    d.penWidth = pen_;
    d.style = d.stroked ? style : StrokeStyle::Solid;
    if (d.style == StrokeStyle::Dashed) {
        d.dashOn = d.dashOff = dash * 1000;
    } else if (d.style == StrokeStyle::Dotted) {
        d.dashOn = pen_;
        d.dashOff = std::fabs(dash) * 1000; // sp gives the dots' distance as a negative length
    }
    d.shade = fillLevel_;
    d.closed = d.stroked && d.filled;
    if (!colors_.empty()) d.color = colors_.back();
    return true;
}

void TpicInterpreter::polyline(bool visible, StrokeStyle style, double dash) {
    // dvipdfmx keeps the points of a path too short to draw for the next one.
    if (points_.size() <= 1) return;
    Drawing d;
    const bool closed = points_.front() == points_.back();
    if (paint(d, visible, closed, style, dash)) {
        d.path.start = points_.front();
        // dvipdfmx draws a line to every point, the first one too: from the start to
        // itself, which adds nothing.
        for (size_t i = 1; i < points_.size(); ++i)
            d.path.segments.push_back({false, {}, {}, points_[i]});
        drawings_.push_back(std::move(d));
    }
    clear();
}

void TpicInterpreter::spline(double dash) {
    if (points_.size() <= 2) return;
    // The spline of tpic: a line to the middle of the first guide line, quadratic curves
    // from middle to middle about each inner point, a line to the last point.
    Drawing d;
    const bool closed = points_.front() == points_.back();
    const StrokeStyle style =
        dash > 0 ? StrokeStyle::Dashed : (dash < 0 ? StrokeStyle::Dotted : StrokeStyle::Solid);
    if (paint(d, true, closed, style, dash)) {
        const std::vector<TpicPoint>& p = points_;
        d.path.start = p[0];
        d.path.segments.push_back({false, {}, {}, midpoint(p[0], p[1])});
        size_t i = 1;
        for (; i + 1 < p.size(); ++i) {
            const TpicPoint from = midpoint(p[i - 1], p[i]), to = midpoint(p[i], p[i + 1]);
            // The quadratic curve as the cubic one it is.
            const TpicPoint c1{from.x + 2.0 * (p[i].x - from.x) / 3.0,
                               from.y + 2.0 * (p[i].y - from.y) / 3.0};
            const TpicPoint c2{p[i].x + (to.x - p[i].x) / 3.0, p[i].y + (to.y - p[i].y) / 3.0};
            d.path.segments.push_back({true, c1, c2, to});
        }
        d.path.segments.push_back({false, {}, {}, p[i]});
        drawings_.push_back(std::move(d));
    }
    clear();
}

void TpicInterpreter::arc(bool visible, std::string_view arguments) {
    double v[6];
    for (double& value : v) {
        const auto number = nextNumber(arguments);
        if (!number) return; // an arc special without its six numbers is ignored
        value = *number;
    }
    Drawing d;
    d.form = Drawing::Form::Arc;
    d.center = {v[0], v[1]};
    d.rx = std::fabs(v[2]);
    d.ry = std::fabs(v[3]);
    double start = v[4] * 180 / std::numbers::pi, end = v[5] * 180 / std::numbers::pi;
    // Only an arc of a whole turn is filled: dvipdfmx rounds its span to degrees.
    const bool fillable = std::round(std::fabs(start - end) + 0.5) >= 360;
    // The arc runs with growing angle from start to end, start brought below end.
    while (end < start)
        start -= 360;
    d.startDegrees = start;
    d.endDegrees = end;
    constexpr double Negligible = 1e-6; // dvipdfmx draws no arc of a smaller radius
    if (d.rx * 0.072 >= Negligible && d.ry * 0.072 >= Negligible &&
        paint(d, visible, fillable, StrokeStyle::Solid, 0))
        drawings_.push_back(std::move(d));
    clear();
}

// --- The figure -------------------------------------------------------------------------

namespace {

// "(A,B)" at the start of s: A and B, s moved past it.
bool readPair(std::string_view& s, std::string& a, std::string& b) {
    if (s.empty() || s.front() != '(') return false;
    const size_t comma = s.find(',');
    const size_t close = s.find(')');
    if (comma == std::string_view::npos || close == std::string_view::npos || close < comma)
        return false;
    a = std::string(s.substr(1, comma - 1));
    b = std::string(s.substr(comma + 1, close - comma - 1));
    s.remove_prefix(close + 1);
    return true;
}

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    for (size_t start = 0, at; (at = text.find('\n', start)) != std::string_view::npos;
         start = at + 1)
        lines.emplace_back(text.substr(start, at - start));
    return lines;
}

void readHead(const std::vector<std::string>& lines, PortablePicture& picture) {
    // The document begins with its header line, the unit line and the picture line.
    if (lines.size() < 3) return;
    picture.unitLine = lines[1];
    std::string_view unit = picture.unitLine;
    constexpr std::string_view unitPrefix = "{\\unitlength ";
    if (startsWith(unit, unitPrefix)) unit.remove_prefix(unitPrefix.size());
    if (!unit.empty() && unit.back() == '%') unit.remove_suffix(1);
    picture.unitLength = std::string(unit);
    picture.pictureLine = lines[2];
    std::string_view box = picture.pictureLine;
    constexpr std::string_view boxPrefix = "\\begin{picture}";
    if (startsWith(box, boxPrefix)) box.remove_prefix(boxPrefix.size());
    readPair(box, picture.width, picture.height) && readPair(box, picture.originX, picture.originY);
}

} // namespace

PortablePicture translateFigure(const Figure& figure, const WriterContext& context) {
    // xcolor's plain names, \rotatebox, user colours recorded for their definitions, and
    // one "\n" after every line.
    Settings settings = context.settings;
    settings.useXcolor = true;
    settings.lineEnd = 0;
    const WriterContext portable{settings, context.colors, context.offset, context.graphLines,
                                 true};

    PortablePicture picture;
    readHead(linesOf(documentText(figure, portable)), picture);
    switch (settings.unitLength) {
    case 1:
        picture.unitsPerTpic = 0.07227; // 1pt: 72.27 in an inch
        break;
    case 2:
        picture.unitsPerTpic = 0.00254; // 1cm: 2.54 in an inch
        break;
    default:
        picture.unitsPerTpic = 0.01; // 0.1in
        break;
    }

    DocumentWriter writer(figure, portable);
    writer.setScales();
    TpicInterpreter interpreter;
    int number = 0;
    for (const Shape* entry : figure.entries()) {
        if (++number > figure.shapeCount) break;
        for (const Shape* member = entry; member != nullptr; member = member->next) {
            if (member->pointCount < 1) continue;
            // As the document writes it: without control characters.
            Shape shape = *member;
            shape.text = withoutControlCharacters(member->text);
            shape.foreColorName = withoutControlCharacters(member->foreColorName);
            shape.backColorName = withoutControlCharacters(member->backColorName);
            writer.clearText();
            writer.clearPath();
            writer.currentWidth = member->penWidth;
            writer.nextMember = member->next;
            writer.writeShape(shape);
            const std::vector<std::string> lines = writer.lines();
            if (shape.kind == ShapeKind::Text) {
                if (lines.empty()) continue;
                std::string_view first = lines[0];
                PlacedText text;
                if (!startsWith(first, "\\put")) continue;
                first.remove_prefix(4);
                if (!readPair(first, text.x, text.y)) continue;
                text.body = std::string(first);
                for (size_t i = 1; i < lines.size(); ++i)
                    text.body += "\n" + lines[i];
                picture.items.emplace_back(std::move(text));
                continue;
            }
            for (const std::string& line : lines)
                interpreter.readLine(line);
            for (Drawing& d : interpreter.takeDrawings())
                picture.items.emplace_back(std::move(d));
        }
    }
    writer.clearText();
    writer.putUserColorDefinitions(writer.userColorsUsed());
    picture.colorDefinitions = writer.lines();
    return picture;
}
