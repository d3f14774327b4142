// The result callback of an asynchronous storage request.
#pragma once

#include <cstdint>

namespace PLAI {

// Result codes of `receiveResult`.
enum StorageResult : std::int32_t {
    // The class cannot list its objects (its objects are files).
    kResultNotListable = 0,
    kResultSuccess = 1,
    // Class not in the catalog, object not found or not readable, storing failed.
    kResultFailure = 2,
    kResultCatalogStoreFailed = 3,
    kResultDeleteAllFailed = 4,
};

// Every request is answered exactly once, on the storage handler's thread:
// with `receiveData` (a loaded or selected object, given as its address) or
// with `receiveResult`. An implementation only records and signals.
class IReceiveDataCB {
public:
    IReceiveDataCB() = default;
    virtual ~IReceiveDataCB() = default;
    IReceiveDataCB(const IReceiveDataCB&) = delete;
    IReceiveDataCB& operator=(const IReceiveDataCB&) = delete;

    // A value wide enough for an object's address; 0 means nothing was delivered.
    virtual void receiveData(std::uintptr_t value) = 0;
    // A code of `StorageResult`: 1 success, anything else failure.
    virtual void receiveResult(std::int32_t code) = 0;
};

}  // namespace PLAI
