// The host heap: plug-in objects that the host creates or frees go through these.
#include "maxheap.h"
#include <cstdlib>
#include <new>

namespace {

void* Allocate(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

void* MaxHeapOperators::operator new(std::size_t size) { return Allocate(size); }
void* MaxHeapOperators::operator new[](std::size_t size) { return Allocate(size); }
void MaxHeapOperators::operator delete(void* p) { std::free(p); }
void MaxHeapOperators::operator delete[](void* p) { std::free(p); }
void MaxHeapOperators::operator delete(void* p, std::size_t) { std::free(p); }
void MaxHeapOperators::operator delete[](void* p, std::size_t) { std::free(p); }
