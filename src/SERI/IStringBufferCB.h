// Told when a buffer writer's target string has grown past its threshold, so the owner can drain it.
#pragma once

namespace SERI {

class IStringBufferCB {
public:
    virtual ~IStringBufferCB() = default;

    // Drains the target string (a buffered file writer writes it to its file).
    virtual void flush() = 0;
};

}  // namespace SERI
