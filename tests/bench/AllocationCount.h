#pragma once

#include <cstddef>

/// How often this thread has called `operator new`, which the benchmark program replaces in order to count.
std::size_t allocationCount();
