// Heap allocations made in this process so far.
#ifndef BENCH_HEAP_COUNT_H
#define BENCH_HEAP_COUNT_H

unsigned long long HeapAllocations();

#endif
