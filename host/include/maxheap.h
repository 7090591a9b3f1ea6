// Objects that the host creates or frees through a class descriptor use the host's heap.
#pragma once
#include <cstddef>

class MaxHeapOperators {
public:
    static void* operator new(std::size_t size);
    static void* operator new[](std::size_t size);
    static void operator delete(void* p);
    static void operator delete[](void* p);
    static void operator delete(void* p, std::size_t);
    static void operator delete[](void* p, std::size_t);
};
