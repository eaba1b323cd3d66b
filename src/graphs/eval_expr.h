// The calculator of function graphs: evaluates one real expression in x, y and t,
// parsing the text afresh on every call (recursive descent, no stored syntax tree).
#pragma once

#include <string>

// Values of the variables X, Y and T; the caller owns them and sets them before each call.
struct ExpressionVariables {
    double x = 0, y = 0, t = 0;
};

// Evaluates text. err = 0: value holds the result. err < 0: syntax error found at position -err
// of the working text (1-based). err > 0: evaluation error (domain, divisor smaller than eps,
// arithmetic fault, malformed number) at position err. value is 0 after an error, except after
// text left over behind a complete expression, where it is the value of the part that was read.
// eps is the smallest divisor magnitude "/" accepts and the smallest cosine magnitude TAN accepts.
void evaluateExpression(const std::string& text, double& value, int& err, double eps,
                        const ExpressionVariables& vars);
