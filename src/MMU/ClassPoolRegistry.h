// Finds the pool of a pooled class by the class name it was made with.
#pragma once

#include "MMU/CUntypedMemPool.h"

#include <functional>

namespace MMU {

// The pool `createClassPool` made for `name` (the first one, when two
// classes share a name), or null. Objects made by name from outside (a
// script's message, for one) look up their class's pool here before they
// take a block of it.
CUntypedMemPool* findClassPool(const char* name);

// Calls `visit` with every class pool, in the order of their names
// (diagnostics and tests read their figures). `visit` must not make pools.
void visitClassPools(const std::function<void(const CUntypedMemPool&)>& visit);

}  // namespace MMU
