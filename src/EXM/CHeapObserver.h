// The exception manager's observable of the heap's use: "HeapUsageKB".
#pragma once

#include "TCSI/IObservable.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace EXM {

class CHeapObserver : public TCSI::IObservable {
public:
    // Registers with the observables' registry for its lifetime.
    explicit CHeapObserver(std::uint32_t channelId);
    ~CHeapObserver() override;

    CHeapObserver(const CHeapObserver&) = delete;
    CHeapObserver& operator=(const CHeapObserver&) = delete;

    // Channel id, "HeapUsageKB", the tag 4 and the usage text.
    void writeTo(BTI::ITypedWriter& writer) const override;

    // "used KB / budget KB (percent %)", or "Error Heapsize = 0".
    static std::string formatUsage(std::size_t budget, std::size_t used);

private:
    std::uint32_t m_channelId{0};
};

}  // namespace EXM
