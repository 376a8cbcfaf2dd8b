#pragma once

#include <stdexcept>
#include <string>

// Raised when a program cannot be started.
class EProcess : public std::runtime_error {
public:
    explicit EProcess(const std::string& message);
};
