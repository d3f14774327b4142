/*
 * Holds the out-of-line destructor; the member mutex needs no extra cleanup.
 */
#include "oxf/port/posix/PosixMutex.h"

PosixMutex::~PosixMutex() = default;
