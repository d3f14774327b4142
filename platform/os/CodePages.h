// Gives back the pages of code and read-only tables that only the start of the program used.
#pragma once

#include <cstddef>

namespace os {

// Unmaps the resident pages of every segment that is never written (code,
// read-only tables) of the program and the libraries it has loaded. Their
// contents stay in the file's page cache: a page used again comes back from
// there at its next use, so what stays resident is what the running program
// uses, not everything its start ran once. Writable segments (and the ones
// written while loading, such as the relocated tables) are left alone. Does
// nothing while a debugger is attached (its breakpoints live in code pages).
// Answers the bytes of the segments given back.
std::size_t releaseCodePages();

}  // namespace os
