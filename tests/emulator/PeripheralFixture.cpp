/*
 * Builds networks around one simulated peripheral under the key "device" and talks to it through
 * its byte streams. A test makes the file text with `device`, links it with `build`, then calls
 * `exchange` or `received`, which look the point up by key and do their stream access on the
 * emulator thread. The point manager is shared by the tests, so names registered by one are taken
 * out again when it ends.
 */
#include "PeripheralFixture.h"

#include "IOPI/IIOPointMGR.h"
#include "IOPMgr/CIOPointMGR.h"
#include "PFE/CEmulatedPoints.h"
#include "PFE/CUartOutputPoint.h"

#include <gtest/gtest.h>

namespace emulatortest {

Bytes bytesOf(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

void PeripheralFixture::SetUp()
{
    NetworkFixture::SetUp();
    PFE::addEmulatorKinds();
    // Static because the manager stays set after the fixture is gone; later tests find it there
    // and keep it.
    static IOPMgr::CIOPointMGR points;
    if (IOPI::IIOPointMGR::getInstance() == nullptr) {
        IOPI::IIOPointMGR::setInstance(&points);
    }
}

void PeripheralFixture::TearDown()
{
    drop();
    // A test registers at most some of these names, hence the check. A point id used by a new test
    // belongs in this list too.
    for (const char* name : {"uartZrg", "uartEmbroidery", "iicNgAtmel"}) {
        if (IOPI::IIOPointMGR::getInstance()->existsIOPoint(name)) {
            IOPI::IIOPointMGR::getInstance()->unregisterIOPoint(name);
        }
    }
    NetworkFixture::TearDown();
}

std::string PeripheralFixture::device(const std::string& kind, const std::string& pointId,
                                      const std::vector<std::pair<std::string, double>>& operands)
{
    std::string inputs;
    std::string references;
    // {"HoopType", 9.0} gives an input "HoopType" starting at 9 and a reference of the same name
    // to it.
    for (const auto& [name, initial] : operands) {
        inputs += input(name, initial);
        references += reference(name, name);
    }
    return inputs +
           expression("device", kind,
                      attribute("PointId", "String", pointId) + attribute("Description", "String", "a peripheral") +
                          attribute("RangeMin", "Unsigned", "0") + attribute("RangeMax", "Unsigned", "1"),
                      references);
}

PFE::CUartOutputPoint& PeripheralFixture::uart()
{
    auto* point = dynamic_cast<PFE::CUartOutputPoint*>(find("device"));
    EXPECT_NE(point, nullptr);
    return *point;
}

Bytes PeripheralFixture::exchange(const Bytes& command)
{
    PFE::CUartOutputPoint& point = uart();
    runOn(m_thread, [&] { point.getWriter()->write(command.data(), static_cast<std::int32_t>(command.size())); });
    return received();
}

Bytes PeripheralFixture::received()
{
    PFE::CUartOutputPoint& point = uart();
    Bytes bytes;
    runOn(m_thread, [&] {
        // Counted and read in one call on the emulator thread, so the buffer has the size of what
        // is read. Reading takes the bytes out: a second call returns just what arrived since.
        bytes.resize(static_cast<std::size_t>(point.getStreamReader().getAvailable()));
        point.getReader()->read(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    });
    return bytes;
}

}  // namespace emulatortest
