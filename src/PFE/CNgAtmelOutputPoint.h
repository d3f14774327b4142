// The simulated microcontroller of the newer embroidery module's sensor board: an I2C point with a command protocol, a page memory and a status block that follows the lower-thread counter.
#pragma once

#include "PFE/CIicDeviceOutputPoint.h"

#include <array>
#include <cstdint>
#include <map>
#include <mutex>

namespace PFE {

// "NgAtmelOutputPoint" with the operands "BobbinCaseCover",
// "HookSwingPosition", "LtoAbCounter" and "LtoCSignal" (only the counter is
// read). `transfer` executes the command in the buffer and writes the reply
// over it; a command it cannot carry out (no page selected, a reply or data
// beyond the buffer or the page) leaves the buffer unchanged. `read` answers
// the status block whatever the address. `write` is ignored.
class CNgAtmelOutputPoint : public CIicDeviceOutputPoint {
public:
    static constexpr std::size_t kPageSize = 64;
    static constexpr std::int32_t kStatusSize = 8;
    static constexpr std::uint32_t kCounterBase = 10000;
    static constexpr std::int32_t kCounterWrap = 255;

    CNgAtmelOutputPoint() = default;

    const char* getClassName() const override { return "NgAtmelOutputPoint"; }
    using SERI::IComplexType::read;
    using SERI::IComplexType::write;

    // The model has no size: 0.
    std::int32_t getSize() override { return 0; }
    void transfer(std::uint8_t* buffer, std::int32_t length, IOPI::IStreamerClientCB* callback) override;
    bool read(std::uint32_t address, std::uint8_t* buffer, std::int32_t length,
              IOPI::IStreamerClientCB* callback) override;
    void write(std::uint32_t address, const std::uint8_t* data, std::int32_t length,
               IOPI::IStreamerClientCB* callback) override;

protected:
    void resolve() override;

private:
    using Page = std::array<std::uint8_t, kPageSize>;

    void execute(std::uint8_t* buffer, std::size_t length);
    std::uint32_t nextCounterTotal();

    std::mutex m_lock;
    CExpression* m_counter{nullptr};
    std::int32_t m_lastCounter{0};
    std::int64_t m_wrapOffset{0};
    std::map<std::uint16_t, Page> m_pages;
    std::uint16_t m_pageAddress{0};
    Page* m_page{nullptr};
    std::uint16_t m_readIndex{0};
};

}  // namespace PFE
