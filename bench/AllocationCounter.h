#pragma once

// The number of heap allocations that the process has made so far, from every thread and every library
// loaded into it. Only an executable that links AllocationCounter.cpp counts.
unsigned long long allocationCount();
