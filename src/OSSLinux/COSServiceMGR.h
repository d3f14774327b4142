// The OS-service manager of the Linux build.
#pragma once

#include "OSSI/IOSServiceMGR.h"
#include "oxf/OMProtected.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace OSSLinux {

class COSServiceMGR : public OSSI::IOSServiceMGR {
public:
    // Fills the function table and takes the start of `getTimeSinceStart`.
    COSServiceMGR();
    ~COSServiceMGR() override;

    const char* getName() const override { return "???"; }
    // Budget 50 176 000 bytes; used: what the accounting allocator counts
    // above its baseline.
    void getMemoryStatus(std::size_t& budget, std::size_t& used) override;
    void getHeapStatus(std::size_t& budget, std::size_t& used) override;
    // "Linux " and the kernel release.
    std::string getOSVersionText() override;
    void setThreadName(std::uint32_t osThreadId, const char* name) override;
    // Returns the free pages of every heap arena (`malloc_trim`).
    void releaseFreeHeap() override;
    // `releaseFreeHeap`, then the code pages (`os::releaseCodePages`).
    void releaseStartMemory() override;
    OMProtected& getLock() override { return m_lock; }

private:
    OMProtected m_lock;
};

}  // namespace OSSLinux
