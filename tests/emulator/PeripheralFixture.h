// Fixture of the simulated serial peripherals: a network with the peripheral and its inputs, a command written as a user would, and the reply read back.
#pragma once

#include "NetworkFixture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace PFE {
class CUartOutputPoint;
}

namespace emulatortest {

using Bytes = std::vector<std::uint8_t>;

// The bytes of a text, without a terminator.
Bytes bytesOf(const std::string& text);

class PeripheralFixture : public NetworkFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A point expression of `kind` under the key "device" with the point name
    // `pointId` and its operands, each a reference to the test input of the
    // same name made beside it with its initial value.
    std::string device(const std::string& kind, const std::string& pointId,
                       const std::vector<std::pair<std::string, double>>& operands);
    PFE::CUartOutputPoint& uart();
    // Writes `command` on the fixture's thread, lets the threads settle and
    // answers what the reader holds then.
    Bytes exchange(const Bytes& command);
    // What the reader holds now.
    Bytes received();
};

}  // namespace emulatortest
