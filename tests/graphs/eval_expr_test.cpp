// Tests of evaluateExpression: grammar, implied multiplication, functions, error codes and
// positions, integral powers, arithmetic faults and the nesting bound.
#include "graphs/eval_expr.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

namespace {

constexpr double DialogEps = 1e-9;
constexpr double E = 2.718281828459045;
constexpr double Pi = 3.141592653589793;

struct Outcome {
    double value;
    int err;
};

Outcome eval(const std::string& text, ExpressionVariables vars = {}, double eps = DialogEps) {
    Outcome out{-12345, -12345}; // both outputs must be written
    evaluateExpression(text, out.value, out.err, eps, vars);
    return out;
}

ExpressionVariables atX(double x) {
    return {x, 0, 0};
}

std::string repeated(const std::string& piece, int times) {
    std::string s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

// The definition of an integral power: 1 multiplied (or divided) by a, |n| times, each step
// rounded to double.
double stepByStep(double a, long n) {
    double v = 1;
    for (long i = 0; i < std::labs(n); ++i)
        v = n > 0 ? v * a : v / a;
    return v;
}

struct ValueCase {
    const char* text;
    ExpressionVariables vars;
    double expected;
};

void expectValues(std::initializer_list<ValueCase> cases) {
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.text);
        const Outcome out = eval(c.text, c.vars);
        EXPECT_EQ(out.err, 0);
        EXPECT_DOUBLE_EQ(out.value, c.expected);
    }
}

struct ErrorCase {
    const char* text;
    int err;
    double value; // 0 after an error, the part read after left-over text
    ExpressionVariables vars = {};
};

void expectErrors(std::initializer_list<ErrorCase> cases) {
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.text);
        const Outcome out = eval(c.text, c.vars);
        EXPECT_EQ(out.err, c.err);
        EXPECT_DOUBLE_EQ(out.value, c.value);
    }
}

TEST(EvaluateExpression, PrecedenceAndAssociativity) {
    expectValues({
        {"2+3*4", {}, 14},
        {"2*3^2", {}, 18},
        {"10-2-3", {}, 5},
        {"100/10/5", {}, 2},
        {"2^3^2", {}, 512},   // right-associative
        {"-x^2", atX(3), -9}, // unary minus binds more loosely than ^
        {"2*-3", {}, -6},     // and may follow * directly
        {"2^-2", {}, -1},     // 2^(empty) - 2: an exponent cannot begin with "-"
        {"1--2", {}, 3},
        {"(1,2)+1", {}, 3},     // a pair outside MAX and MIN is its second value
        {"x^2 + 1", atX(1), 2}, // spaces around tokens
    });
}

TEST(EvaluateExpression, ImpliedMultiplicationAndNames) {
    expectValues({
        {"2x^2+3x-1", atX(2), 13},
        {"3(x+1)", atX(2), 9},
        {"(x)(x)", atX(3), 9},
        {"(x)2", atX(3), 6},
        {"2 x", atX(3), 6},
        {"xy", {2, 3, 0}, 6},
        {"tx", {3, 0, 2}, 6}, // T, not TAN
        {"2sin(x)", atX(1), 2 * std::sin(1.0)},
        {"sin(x)cos(x)", atX(1), std::sin(1.0) * std::cos(1.0)},
        {"sin 2x", atX(3), std::sin(2.0) * 3}, // a function takes one factor
        {"1e5", {}, 5 * E},                    // no exponent notation
        {"ex", atX(2), 2 * E},                 // E once EXP and EQZ do not match
        {"pix", atX(2), 2 * Pi},
        {"sqrtx", atX(16), 4}, // SQRT before SQR
        {"sqr x", atX(3), 9},
        {"SIN(X)", atX(1), std::sin(1.0)},
        {"Sin(X)", atX(1), std::sin(1.0)},
    });
}

TEST(EvaluateExpression, EmptyOperandsLeadingPointAndUnaryPlus) {
    expectValues({
        {"", {}, 0},
        {"+", {}, 0},
        {"2*", {}, 0},
        {"*3", {}, 0},
        {".", {}, 0},
        {".5", {}, 0.5},
        {"1.", {}, 1},
        {"(.5+1)*2", {}, 3},
        {"max(.5,.25)", {}, 0.5},
        {"+x", atX(2), 2},
        {"(+2)*3", {}, 6},
        {"++3", {}, 3}, // only the first plus is removed; the second adds 3 to an empty term
        {("0." + std::string(400, '0') + "1").c_str(), {}, 0}, // underflow is no fault
    });
}

TEST(EvaluateExpression, NumbersAreCorrectlyRoundedDecimals) {
    // Short numbers, long ones and those at the border between the two conversions.
    for (const std::string& text : std::initializer_list<std::string>{
             "0.1", "0.3", "2.675", "123456789012345", "12345678901234.5", "0.000000000000001",
             "1234567890123456", "9007199254740993", "0.1234567890123456789",
             "179769313486231570" + std::string(291, '0')}) {
        SCOPED_TRACE(text);
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const Outcome out = eval(text);
        EXPECT_EQ(out.err, 0);
        EXPECT_EQ(out.value, expected);
    }
}

TEST(EvaluateExpression, Functions) {
    // clang-format off
    expectValues({
        {"abs(-2)", {}, 2},
        {"sqrt(9)", {}, 3},
        {"sqr(-3)", {}, 9},
        {"max(3,2)", {}, 3},
        {"max(2,3)", {}, 3},
        {"min(x,0)", atX(5), 0},
        {"min(x,0)", atX(-5), -5},
        {"max(3)", {}, 3},         // a single value is both members of the pair
        {"min(3)", {}, 3},
        {"max x", atX(4), 4},
        {"min((1,2))", {}, 2},     // the outer parentheses hold one value, not the inner pair
        {"max(1,2)^2", {}, 4},
        {"fact(5)", {}, 120},
        {"fact(5.9)", {}, 120},
        {"fact(0)", {}, 1},
        {"fact(-3)", {}, 1},
        {"sign(-2)", {}, -1},
        {"sign(0)", {}, 0},
        {"int(-2.7)", {}, -2},
        {"eqz(5)", {}, 5},
        {"ltz(-5)", {}, -5},
        {"arctan(1)", {}, Pi / 4},
        {"cos(pi)", {}, -1},
        {"tan(pi/4)", {}, 1},
        {"ln(e)", {}, 1},
        {"int(log(1000))", {}, 3}, // exact powers of ten give exact common logarithms
        {"exp(1)", {}, E},
        {"normal(0)", {}, 0.3989422804014327},
    });
    // clang-format on
    EXPECT_EQ(eval("fact(170)").err, 0);
    EXPECT_TRUE(std::isfinite(eval("fact(170)").value));
}

TEST(EvaluateExpression, IntegerDivisionRoundsHalvesToEven) {
    expectValues({
        {"7.4%2", {}, 3},
        {"-7\\2", {}, -1}, // the remainder has the dividend's sign
        {"7%-2", {}, -3},  // the quotient is truncated toward zero
        {"-7%2", {}, -3},
        {"2.5%1", {}, 2},
        {"3.5%1", {}, 4},
        {"-2.5%1", {}, -2},
        {"7\\2.5", {}, 1},          // 7 mod 2
        {"7\\3.5", {}, 3},          // 7 mod 4
        {"5.5\\3", {}, 0},          // 6 mod 3
        {"-(2^63)%-1", {}, 0x1p63}, // the quotient leaves int64 but not double
        {"-(2^63)\\-1", {}, 0},
    });
}

TEST(EvaluateExpression, SyntaxErrorsGivePositionsInTheWorkingText) {
    expectErrors({
        {"sinh(x)", -4, 0}, // SIN matches, then H begins an unknown name
        {"(x+1", -5, 0},    // at the end mark
        {"x)", -2, 3, atX(3)},
        {"(1,2,3)", -5, 0},
        {"2 ^ q", -5, 0},
        {"1.2.3", -4, 0},        // 1.2 times an empty factor, then the second point is left over
        {"1\t+2", -2, 0},        // only the space is skipped
        {"\xEF\xBD\x98", -1, 0}, // a full-width x is not a letter
        // The inserted "0" and the removed "+" move the later positions.
        {".5)", -4, 0.5},
        {"(.5", -5, 0},
        {"+ 1)", -3, 1},
        {"(+1", -3, 0},
        {"+.5", -1, 0}, // the point rule comes first, so this point is not a number
    });
}

TEST(EvaluateExpression, EvaluationErrorsArePositive) {
    expectErrors({
        // A space inside a number: its offset within the number's text.
        {"1 2", 2, 0},
        {"x+1 2", 2, 0},
        {". 5", 3, 0},                                   // "0. 5"
        {("1" + std::string(400, '0')).c_str(), 402, 0}, // beyond the double range
        // Domain errors, reported where reading stopped after the argument or operand.
        {"sqrt(-1)", 9, 0},
        {"ln(0)", 6, 0},
        {"log(-2)", 8, 0},
        {"fact(171)", 10, 0},
        {"tan(pi/2)", 10, 0},
        {"1/0", 4, 0},
        {"1/(1/10^12)", 12, 0},
        {"7%0", 4, 0},
        {"7\\0.4", 6, 0}, // the divisor rounds to 0
        {"0^0", 4, 0},
        {"0^-1", 3, 0}, // 0^(empty)
        {"(-8)^(1/3)", 11, 0},
        {"exp(1000)", 10, 0},
        {"10^400.5", 9, 0}, // a real exponent's overflow is caught at the power
    });
}

TEST(EvaluateExpression, ArithmeticFaults) {
    expectErrors({
        // Outside every parenthesised factor: the faulting operator's position.
        {"10^400", 3, 0},
        {"2^1024", 2, 0},
        {"10^200*10^200", 7, 0},
        {"10^308+10^308", 7, 0},
        {"10^19%2", 6, 0},     // the dividend does not fit 64 bits
        {"0.5^(-1075)", 4, 0}, // 1/0.5/0.5/... overflows
        {"sqr 10^200", 7, 0},  // sqr takes 10; the power lies outside it
        // Inside a parenthesised factor or function: where reading had got to.
        {"(10^200*10^200)", 15, 0},
        {"1+(10^200*10^200)", 17, 0},
        {"(10^19%2)", 9, 0},
        {"sqr(10^200)", 12, 0},
        {"normal(40)", 11, 0}, // e^800 overflows
    });
}

TEST(EvaluateExpression, EpsBoundsDivisorsAndCosines) {
    EXPECT_EQ(eval("1/(1/10^12)", {}, 1e-13).err, 0);
    EXPECT_DOUBLE_EQ(eval("1/(1/10^12)", {}, 1e-13).value, 1e12);

    EXPECT_EQ(eval("1/x", atX(1e-9)).err, 0); // a divisor of exactly Eps is accepted
    EXPECT_DOUBLE_EQ(eval("1/x", atX(1e-9)).value, 1e9);
    EXPECT_EQ(eval("1/x", atX(-0.99e-9)).err, 4);

    const Outcome tan = eval("tan(pi/2)", {}, 1e-17); // cos(pi/2) is about 6e-17
    EXPECT_EQ(tan.err, 0);
    EXPECT_GT(tan.value, 1e16);
}

TEST(EvaluateExpression, IntegralExponentsMultiplyStepByStep) {
    // Just above an integer the exponent is integral; just below it is real.
    EXPECT_EQ(eval("2^3.0000000001").value, 8);
    EXPECT_EQ(eval("(-2)^3.0000000001").value, -8);
    const Outcome below = eval("2^2.9999999999");
    EXPECT_EQ(below.err, 0);
    EXPECT_NE(below.value, 8);
    EXPECT_NEAR(below.value, 8, 1e-8);
    EXPECT_EQ(eval("(-2)^2.9999999999").err, 18);

    // Step-by-step rounding differs from pow in the last bits; the definition rules.
    struct Case {
        const char* text;
        double a;
        long n;
    };
    for (const Case& c :
         {Case{"1.1^25", 1.1, 25}, Case{"(-1.1)^17", -1.1, 17}, Case{"0.7^(-7)", 0.7, -7},
          Case{"0.7^1000", 0.7, 1000}, Case{"1.0000001^1000000", 1.0000001, 1000000}}) {
        SCOPED_TRACE(c.text);
        const Outcome out = eval(c.text);
        EXPECT_EQ(out.err, 0);
        EXPECT_EQ(out.value, stepByStep(c.a, c.n));
    }
    EXPECT_NE(stepByStep(1.1, 25), std::pow(1.1, 25)); // else the loop above proves nothing
}

TEST(EvaluateExpression, HugeIntegralExponentsFinishWithTheStepByStepResult) {
    EXPECT_EQ(eval("2^1000000000").err, 2);
    EXPECT_EQ(eval("0.5^1000000000").value, 0);
    EXPECT_TRUE(std::signbit(eval("(-0.5)^1075").value)); // the sign of zero follows parity
    EXPECT_EQ(eval("(-1)^1000000001").value, -1);
    EXPECT_EQ(eval("(-1)^(10^300)").value, 1);
    // The product stalls at the smallest subnormal, where pow would give 0.
    EXPECT_EQ(eval("0.7^1000000000").value, std::numeric_limits<double>::denorm_min());
    // Near 1 the product is still moving after a million steps; it stays close to the
    // step-by-step value.
    const Outcome near1 = eval("1.0000001^2000000");
    EXPECT_EQ(near1.err, 0);
    EXPECT_NEAR(near1.value, stepByStep(1.0000001, 2000000), 1e-12);
}

TEST(EvaluateExpression, NestingIsBoundedWithoutExhaustingTheStack) {
    const int shallow = 1000, deep = 100000;
    EXPECT_EQ(eval(repeated("(", shallow) + "1" + repeated(")", shallow)).value, 1);
    EXPECT_EQ(eval(repeated("abs ", shallow) + "2").value, 2);
    EXPECT_EQ(eval(repeated("1^", shallow) + "1").value, 1);

    for (const std::string& text :
         {repeated("(", deep) + "1" + repeated(")", deep), repeated("abs ", deep) + "2",
          repeated("1^", deep) + "1", repeated("-(", deep)}) {
        SCOPED_TRACE(text.substr(0, 8));
        const Outcome out = eval(text);
        EXPECT_GT(out.err, 0);
        EXPECT_EQ(out.value, 0);
    }
}

TEST(EvaluateExpression, LongTextsWithManyInsertedZeros) {
    // Longer than any small buffer, and every term grows the working text by one "0".
    const Outcome out = eval(repeated("(.5)+", 300) + "0)");
    EXPECT_EQ(out.err, -1802); // the ")" after 300 inserted zeros
    EXPECT_DOUBLE_EQ(out.value, 150);
    EXPECT_DOUBLE_EQ(eval(repeated("max(.5,.25)+", 300) + "0.5").value, 150.5);
}

} // namespace
