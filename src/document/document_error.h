// The failures of reading and writing documents and settings files that reach the user.
#pragma once

#include <stdexcept>
#include <string>

class DocumentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
