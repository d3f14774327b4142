// Read-only queries of the main shaft's position windows, for any component on any thread.
#pragma once

#include <cstdint>
#include <string>

namespace UMSI {

// One implementation at a time, inside the main drive: constructing it
// installs it (a second one is an assertion and is not installed), destroying
// it takes it out. The static functions ask the installed one and answer 0,
// false and -1 while there is none.
class IWindowData {
public:
    IWindowData(const IWindowData&) = delete;
    IWindowData& operator=(const IWindowData&) = delete;
    virtual ~IWindowData();

    // Encoder increments per shaft revolution.
    virtual std::int32_t getEncoderSize() = 0;
    // The window's bounds; false when no window has the name.
    virtual bool getWindow(const std::string& name, std::uint16_t& start, std::uint16_t& stop) = 0;
    // The window's number of positions, -1 when no window has the name.
    virtual std::int16_t getWindowLength(const std::string& name) = 0;

    static std::int32_t encoderSize();
    static bool window(const std::string& name, std::uint16_t& start, std::uint16_t& stop);
    static std::int16_t windowLength(const std::string& name);

protected:
    IWindowData();
};

}  // namespace UMSI
