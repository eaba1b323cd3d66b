// Evaluation of function-graph expressions in one recursive-descent pass over a working copy
// of the text. Arithmetic faults are found by checking values, never by floating-point traps.
#include "graphs/eval_expr.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <system_error>

namespace {

constexpr char EndMark = '\r';

// Deeper nesting of factors (or of exponents in a chain like 2^2^2^...) is reported as a fault
// of the factor where it happens, long before the recursion could exhaust a thread's stack
// (the non-recursive work is kept out of line, so a level costs well under 1 KB).
constexpr int MaxNesting = 2000;

// Texts whose working copy fits here are evaluated without touching the heap.
constexpr std::size_t InlineCapacity = 256;

// An exponent this close above an integer (in magnitude) is applied by repeated multiplication.
constexpr double IntegralExponentTolerance = 1e-9;

// Repeated multiplication by a base stops early once the magnitude stops changing (0, a fixed
// point, ±1) or overflows; only a base within about 1e-3 of ±1 is still moving after this many
// steps, and the rest of the exponent is then applied with pow.
constexpr std::uint64_t ExactPowerSteps = 1000000;

// Decimals of at most this many digits are converted by one division of exact doubles: the
// digits stay below 2^53 and the powers of ten are exact.
constexpr int ExactDecimalDigits = 15;
constexpr double PowersOfTen[ExactDecimalDigits + 1] = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The largest n whose n! is a finite double.
constexpr double MaxFactorial = 170;

constexpr double E = 2.718281828459045;
constexpr double Pi = 3.141592653589793;
constexpr double SqrtTwoPi = 2.5066282746310002; // sqrt(2 * Pi) rounded to double

// Searched in this order: a longer name must come before a shorter one it starts with
// (SQRT before SQR, EXP and EQZ before E, TAN before T).
enum FuncIndex {
    fnABS,
    fnSQRT,
    fnSQR,
    fnMAX,
    fnMIN,
    fnFACT,
    fnSIGN,
    fnINT,
    fnEQZ,
    fnLTZ,
    fnSIN,
    fnCOS,
    fnTAN,
    fnARCTAN,
    fnLN,
    fnLOG,
    fnEXP,
    fnE,
    fnT,
    fnX,
    fnY,
    fnPI,
    fnNORMAL,
    FuncCount
};

constexpr std::string_view FuncNames[FuncCount] = {
    "ABS", "SQRT",   "SQR", "MAX", "MIN", "FACT", "SIGN", "INT", "EQZ", "LTZ", "SIN",    "COS",
    "TAN", "ARCTAN", "LN",  "LOG", "EXP", "E",    "T",    "X",   "Y",   "PI",  "NORMAL",
};

// The entries of FuncNames by initial letter, in table order, so that a name is compared only
// with the few entries that can match and the first match is still the one the table decides.
struct NamesWithInitial {
    std::array<int, 4> index{};
    int count = 0;
};
constexpr std::array<NamesWithInitial, 26> NamesByInitial = [] {
    std::array<NamesWithInitial, 26> table{};
    for (int i = 0; i < FuncCount; ++i) {
        NamesWithInitial& names = table[static_cast<std::size_t>(FuncNames[i][0] - 'A')];
        names.index[static_cast<std::size_t>(names.count++)] = i;
    }
    return table;
}();

// Characters that may follow an operand without an implied "*".
bool operandEnd(char c) {
    switch (c) {
    case EndMark:
    case '%':
    case ')':
    case '*':
    case '+':
    case ',':
    case '-':
    case '/':
    case '\\':
    case '^':
        return true;
    default:
        return false;
    }
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
// The working text is upper case, so only A to Z remain as letters.
bool isLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

// Nearest integer, halves to the even neighbour, whatever rounding mode the FPU is in.
double roundHalfEven(double v) {
    double t = std::trunc(v);
    const double fraction = std::fabs(v - t); // exact for every double
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(t, 2.0) != 0)) t += std::copysign(1.0, v);
    return t;
}

bool roundToInt64(double v, std::int64_t& out) {
    const double r = roundHalfEven(v);
    if (!(r >= -0x1p63 && r < 0x1p63)) return false;
    out = static_cast<std::int64_t>(r);
    return true;
}

class Evaluator {
  public:
    Evaluator(char* text, std::ptrdiff_t length, double eps, const ExpressionVariables& vars)
        : work(text), workLength(length), eps_(eps), variables(vars) {}

    void run(double& value, int& err) {
        nextChar();
        value = expression();
        if (err_ == 0 && ch_ != EndMark) syntaxError();
        err = err_;
    }

  private:
    char* work; // working text, upper case, ending with EndMark; may grow by inserted zeros
    std::ptrdiff_t workLength; // its length, end mark included
    double eps_;
    const ExpressionVariables& variables;
    std::ptrdiff_t pos_ = 0; // 1-based position of ch_ in work
    char ch_ = EndMark;
    int err_ = 0;
    int nesting = 0;   // open factors plus pending exponents of a chain
    int enclosing = 0; // open parenthesised factors
    // What the last parenthesised factor read: MAX and MIN look at both members.
    double pairFirst = 0, pairSecond = 0;

    void setErr(std::ptrdiff_t code) {
        err_ = static_cast<int>(std::clamp<std::ptrdiff_t>(code, -INT_MAX, INT_MAX));
    }

    double syntaxError() {
        setErr(-pos_);
        return 0;
    }

    // An evaluation error at the current position. Every level returns 0 once err_ is set, so
    // that is the value a faulting factor ends up with.
    double evalError() {
        setErr(pos_);
        return 0;
    }

    // A non-finite result of an operator. A parenthesised factor around it catches the fault at
    // the current position; with none around, the operator's own position is reported.
    double fault(std::ptrdiff_t operatorPos) {
        setErr(enclosing > 0 ? pos_ : operatorPos);
        return 0;
    }

    bool enterNesting() {
        if (nesting >= MaxNesting) {
            evalError();
            return false;
        }
        ++nesting;
        return true;
    }

    void nextChar() {
        do {
            ++pos_;
            ch_ = pos_ <= workLength ? work[pos_ - 1] : EndMark;
        } while (ch_ == ' ');
    }

    // Reads the current character again as the operand after an implied "*"; the "*" takes the
    // place of the character before it, so no position shifts.
    void impliedMultiplication() {
        if (!operandEnd(ch_)) {
            --pos_;
            ch_ = '*';
        }
    }

    double expression() {
        if (ch_ == '.') {
            // ".5" reads as "0.5": the zero becomes part of the text, so later positions move.
            std::memmove(work + pos_, work + pos_ - 1,
                         static_cast<std::size_t>(workLength - pos_ + 1));
            work[pos_ - 1] = '0';
            ++workLength;
            ch_ = '0';
        }
        if (ch_ == '+') {
            // A unary plus leaves the text, so later positions move back.
            std::memmove(work + pos_ - 1, work + pos_, static_cast<std::size_t>(workLength - pos_));
            --workLength;
            --pos_;
            nextChar();
        }
        double v = term();
        if (err_) return 0;
        while (ch_ == '+' || ch_ == '-') {
            const char op = ch_;
            const std::ptrdiff_t opPos = pos_;
            nextChar();
            const double r = term();
            if (err_) return 0;
            v = op == '+' ? v + r : v - r;
            if (!std::isfinite(v)) return fault(opPos);
        }
        return v;
    }

    double term() {
        double v = signedPower();
        if (err_) return 0;
        while (ch_ == '*' || ch_ == '/' || ch_ == '%' || ch_ == '\\') {
            const char op = ch_;
            const std::ptrdiff_t opPos = pos_;
            nextChar();
            const double r = signedPower();
            if (err_) return 0;
            if (op == '*') {
                v *= r;
            } else if (op == '/') {
                if (!(std::fabs(r) >= eps_)) return evalError();
                v /= r;
            } else {
                std::int64_t a, b;
                if (!roundToInt64(v, a) || !roundToInt64(r, b)) return fault(opPos);
                if (b == 0) return evalError();
                if (b == -1) // a / -1 overflows int64 for the smallest a; the double holds it
                    v = op == '%' ? -static_cast<double>(a) : 0.0;
                else
                    v = static_cast<double>(op == '%' ? a / b : a % b);
            }
            if (!std::isfinite(v)) return fault(opPos);
        }
        return v;
    }

    double signedPower() {
        if (ch_ != '-') return power();
        nextChar();
        return -power();
    }

    double power() {
        const double a = factor();
        if (err_) return 0;
        if (ch_ != '^') return a;
        const std::ptrdiff_t opPos = pos_;
        nextChar();
        if (!enterNesting()) return 0;
        const double b = power();
        --nesting;
        if (err_) return 0;

        if (a == 0) return b > 0 ? 0 : evalError();
        const double n = std::trunc(b);
        // Within the tolerance above an integer, that integer is also the nearest one.
        if (std::fabs(b - n) < IntegralExponentTolerance) return integralPower(a, n, opPos);
        if (a < 0) return evalError();
        const double v = std::exp(b * std::log(a));
        return std::isfinite(v) ? v : evalError();
    }

    // a^n as the product 1·a·a·… (n > 0) or the quotient 1/a/a/… (n < 0), every step rounded
    // to double, so that graphs keep the values the step-by-step definition gives.
    [[gnu::noinline]] double integralPower(double a, double n, std::ptrdiff_t opPos) {
        const bool divide = n < 0;
        const double count = std::fabs(n);
        const double base = std::fabs(a); // rounding is symmetric: the sign follows by parity
        const std::uint64_t steps = count < static_cast<double>(ExactPowerSteps)
                                        ? static_cast<std::uint64_t>(count)
                                        : ExactPowerSteps;
        double m = 1;
        std::uint64_t done = 0;
        for (; done < steps; ++done) {
            const double next = divide ? m / base : m * base;
            if (next == m) break; // the same step keeps giving the same magnitude
            m = next;
            if (std::isinf(m)) return fault(opPos);
        }
        if (done == steps && count > static_cast<double>(steps)) {
            m *= std::pow(base, divide ? -(count - static_cast<double>(steps))
                                       : count - static_cast<double>(steps));
            if (!std::isfinite(m)) return fault(opPos);
        }
        // Every double from 2^53 on is even.
        const bool negative = a < 0 && count < 0x1p53 && static_cast<std::uint64_t>(count) % 2;
        return negative ? -m : m;
    }

    double factor() {
        if (!enterNesting()) return 0;
        double v = 0; // any other character is an empty factor: the enclosing rule decides
        if (isDigit(ch_))
            v = readNumber();
        else if (ch_ == '(')
            v = readParenthesised();
        else if (isLetter(ch_))
            v = readName();
        --nesting;
        return v;
    }

    // Out of line, like integralPower and functionValue, to keep the recursive frames small.
    [[gnu::noinline]] double readNumber() {
        const std::ptrdiff_t start = pos_;
        std::ptrdiff_t last = pos_;
        // Most numbers in graph definitions are short: collect their digits on the way for the
        // exact shortcut below.
        std::uint64_t digits = 0;
        int digitCount = 0, fractionDigits = 0;
        const auto readDigits = [&](int& count) {
            while (isDigit(ch_)) {
                digits = digits * 10 + static_cast<std::uint64_t>(ch_ - '0');
                ++count;
                last = pos_;
                nextChar();
            }
        };
        readDigits(digitCount);
        if (ch_ == '.') {
            last = pos_;
            nextChar();
            readDigits(fractionDigits);
        }
        const char* first = work + start - 1;
        const auto size = static_cast<std::size_t>(last - start + 1);
        // nextChar stepped over spaces, but "1 2" is no number: the code is the space's offset.
        if (const char* space = std::find(first, first + size, ' '); space != first + size) {
            setErr(space - first + 1);
            return 0;
        }
        double v = 0;
        if (digitCount + fractionDigits <= ExactDecimalDigits) {
            // Both operands are exact doubles, so the one rounded division is the correctly
            // rounded value of the decimal, the same as the general conversion gives.
            v = static_cast<double>(digits) / PowersOfTen[fractionDigits];
        } else if (std::from_chars(first, first + size, v).ec != std::errc()) {
            // Out of range. Below 1 that is an underflow to 0, which is no fault (as in
            // arithmetic); above, the number does not fit a double.
            const char* integerEnd = std::find(first, first + size, '.');
            if (!std::all_of(first, integerEnd, [](char c) { return c == '0'; }))
                return evalError();
            v = 0;
        }
        impliedMultiplication();
        return v;
    }

    double readParenthesised() {
        ++enclosing;
        nextChar();
        const double first = expression();
        double second = first;
        if (!err_ && ch_ == ',') {
            nextChar();
            second = expression();
        }
        --enclosing;
        if (err_) return 0;
        if (ch_ != ')') return syntaxError();
        pairFirst = first;
        pairSecond = second;
        nextChar();
        impliedMultiplication();
        return second;
    }

    // Whether the text from pos_ on starts with name, letter for letter (no word boundary).
    bool nameAtPos(std::string_view name) const {
        if (static_cast<std::size_t>(workLength - pos_ + 1) < name.size()) return false;
        const char* at = work + pos_ - 1;
        for (std::size_t i = 0; i < name.size(); ++i)
            if (at[i] != name[i]) return false;
        return true;
    }

    double readName() {
        const NamesWithInitial& candidates = NamesByInitial[static_cast<std::size_t>(ch_ - 'A')];
        int index = FuncCount;
        for (int k = 0; k < candidates.count && index == FuncCount; ++k)
            if (nameAtPos(FuncNames[candidates.index[static_cast<std::size_t>(k)]]))
                index = candidates.index[static_cast<std::size_t>(k)];
        if (index == FuncCount) return syntaxError();
        pos_ += static_cast<std::ptrdiff_t>(FuncNames[index].size()) - 1;
        nextChar();
        double v;
        switch (index) {
        case fnE:
            v = E;
            break;
        case fnPI:
            v = Pi;
            break;
        case fnX:
            v = variables.x;
            break;
        case fnY:
            v = variables.y;
            break;
        case fnT:
            v = variables.t;
            break;
        default:
            return applyFunction(index);
        }
        impliedMultiplication();
        return v;
    }

    double applyFunction(int index) {
        const bool pairArgument = ch_ == '(';
        const double a = factor();
        return err_ ? 0 : functionValue(index, a, pairArgument);
    }

    [[gnu::noinline]] double functionValue(int index, double a, bool pairArgument) {
        double v = 0;
        switch (index) {
        case fnABS:
            v = std::fabs(a);
            break;
        case fnSQRT:
            if (a < 0) return evalError();
            v = std::sqrt(a);
            break;
        case fnSQR:
            v = a * a;
            break;
        case fnMAX:
        case fnMIN: {
            // A single factor without a comma, as in max(3) or max x, is the pair (a, a).
            const double p = pairArgument ? pairFirst : a;
            const double q = pairArgument ? pairSecond : a;
            v = index == fnMAX ? (p >= q ? p : q) : (p <= q ? p : q);
            break;
        }
        case fnFACT:
            if (std::trunc(a) > MaxFactorial) return evalError();
            v = 1;
            for (double i = 2; i <= std::trunc(a); ++i)
                v *= i;
            break;
        case fnSIGN:
            v = a > 0 ? 1 : a < 0 ? -1 : a;
            break;
        case fnINT:
            v = std::trunc(a);
            break;
        case fnEQZ:
        case fnLTZ:
            v = a;
            break;
        case fnSIN:
            v = std::sin(a);
            break;
        case fnCOS:
            v = std::cos(a);
            break;
        case fnTAN: {
            const double c = std::cos(a);
            if (!(std::fabs(c) > eps_)) return evalError();
            v = std::sin(a) / c;
            break;
        }
        case fnARCTAN:
            v = std::atan(a);
            break;
        case fnLN:
            if (a <= 0) return evalError();
            v = std::log(a);
            break;
        case fnLOG:
            // log10 rather than ln a / ln 10: the quotient of two rounded logarithms misses
            // exact powers of ten (log 1000 would be 2.9999999999999996, int(log 1000) 2).
            if (a <= 0) return evalError();
            v = std::log10(a);
            break;
        case fnEXP:
            v = std::exp(a);
            break;
        case fnNORMAL: {
            const double denominator = SqrtTwoPi * std::exp(a * a / 2);
            if (!std::isfinite(denominator)) return evalError(); // e^(a²/2) overflowed
            v = 1 / denominator;
            break;
        }
        }
        return std::isfinite(v) ? v : evalError();
    }
};

} // namespace

void evaluateExpression(const std::string& text, double& value, int& err, double eps,
                        const ExpressionVariables& vars) {
    // Room for the end mark and for a "0" before every point that may begin an expression.
    const std::size_t capacity =
        text.size() + 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '.'));
    char inlineBuffer[InlineCapacity];
    std::unique_ptr<char[]> heapBuffer;
    char* w = inlineBuffer;
    if (capacity > InlineCapacity) {
        heapBuffer = std::make_unique_for_overwrite<char[]>(capacity);
        w = heapBuffer.get();
    }
    std::transform(text.begin(), text.end(), w, [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    w[text.size()] = EndMark;
    Evaluator(w, static_cast<std::ptrdiff_t>(text.size()) + 1, eps, vars).run(value, err);
}
