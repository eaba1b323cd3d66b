// The calculator of function graphs: evaluates one real expression in x, y and t,
// parsing the text afresh on every call (recursive descent, no stored syntax tree).
#pragma once

#include <string>

// Values of the variables X, Y and T; the caller owns them and sets them before each call.
struct EvalVariables {
    double EvalX = 0, EvalY = 0, EvalT = 0;
};

// Evaluates Text. Err = 0: Value holds the result. Err < 0: syntax error found at position -Err
// of the working text (1-based). Err > 0: evaluation error (domain, divisor smaller than Eps,
// arithmetic fault, malformed number) at position Err. Value is 0 after an error, except after
// text left over behind a complete expression, where it is the value of the part that was read.
// Eps is the smallest divisor magnitude "/" accepts and the smallest cosine magnitude TAN accepts.
void EvalExpr(const std::string& Text, double& Value, int& Err, double Eps,
              const EvalVariables& vars);
