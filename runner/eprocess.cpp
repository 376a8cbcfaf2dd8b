#include "eprocess.h"

EProcess::EProcess(const std::string& message)
    : std::runtime_error(message) {}
