#pragma once

#include <cstddef>

// Heap allocations made by the whole benchmark binary so far (global operator new).
std::size_t heapAllocations();
