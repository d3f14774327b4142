// What is told of every edit command the element-tree editor applies or undoes.
#pragma once

#include "USP/AEditCommand.h"

#include <cstdint>

namespace USP {

// The editor keeps a plain pointer: it neither owns nor releases an observer.
class IEditObserver {
public:
    virtual ~IEditObserver() = default;
    // Also for a redone command. `tag` is the caller's, passed on unchanged.
    virtual void commandApplied(const CEditCommandRef& command, std::int32_t tag) = 0;
    virtual void commandUndone(const CEditCommandRef& command, std::int32_t tag) = 0;
};

}  // namespace USP
