// The thread of a stop layer: colour and three texts.
#pragma once

#include <cstdint>

namespace UEPI {

class IThreadData {
public:
    virtual ~IThreadData() = default;

    virtual std::uint8_t getBlue() const = 0;
    virtual std::uint8_t getGreen() const = 0;
    virtual std::uint8_t getRed() const = 0;
    // The thread name.
    virtual const char* getText1() const = 0;
    // The thread number as decimal text.
    virtual const char* getText2() const = 0;
    virtual const char* getText3() const = 0;
    virtual void setBlue(std::uint8_t value) = 0;
    virtual void setGreen(std::uint8_t value) = 0;
    virtual void setRed(std::uint8_t value) = 0;
    virtual void setText1(const char* text) = 0;
    virtual void setText2(const char* text) = 0;
    virtual void setText3(const char* text) = 0;
};

}  // namespace UEPI
