// What the stitch processor's bus client sees of one running recalculation.
#pragma once

#include <cstdint>

namespace ESPI {

class IEmbroideryStitchProcessor {
public:
    // 0 created, 1 running, 2 finished.
    enum EState : std::int32_t { kCreated = 0, kRunning = 1, kFinished = 2 };

    IEmbroideryStitchProcessor() = default;
    virtual ~IEmbroideryStitchProcessor() = default;

    IEmbroideryStitchProcessor(const IEmbroideryStitchProcessor&) = delete;
    IEmbroideryStitchProcessor& operator=(const IEmbroideryStitchProcessor&) = delete;

    // Any thread: the run stops feeding and publishing as soon as it sees it.
    virtual void abort() = 0;
    virtual bool isAborted() const = 0;
    virtual std::int32_t getState() const = 0;
    virtual std::int32_t getRequestReference() const = 0;
};

}  // namespace ESPI
