// The list of standard I/O point loaders, made by the start-up (nothing in this system adds to it).
#pragma once

namespace IOPMgr {

class CStandardIOPointLoader {
public:
    virtual ~CStandardIOPointLoader() = default;

    // Makes the empty list; asserts when it exists.
    static void createList();
    // Deletes the list with its entries; asserts when there is none.
    static void destroyList();
};

}  // namespace IOPMgr
