#include "graphs/function_shape.h"

int serch_eq(const std::string& text) {
    int depth = 0;
    int found = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (c == '=' && depth == 0) {
            if (found != 0) return -static_cast<int>(i + 1);
            found = static_cast<int>(i + 1);
        }
    }
    return found;
}
