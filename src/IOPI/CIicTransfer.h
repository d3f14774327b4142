// One read or write of the I2C script commands: its buffer and the device's callback, kept until the device has finished with them.
#pragma once

#include "IOPI/IStreamerClientCB.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace IOPI {

// The device writes into (or reads from) the buffer and calls back, on its
// own thread, possibly before its `read` or `write` returns. An owner that
// goes while the transfer is pending abandons it: the transfer then lives
// on until the device is done and deletes itself, so the device never
// touches freed memory.
class CIicTransfer final : public IStreamerClientCB {
public:
    class IOwner {
    public:
        virtual void onTransferError(std::int32_t code) = 0;
        virtual void onTransferDone(const std::vector<std::uint8_t>& data) = 0;

    protected:
        ~IOwner() = default;
    };

    CIicTransfer(IOwner& owner, std::vector<std::uint8_t> data);
    ~CIicTransfer() override;
    CIicTransfer(const CIicTransfer&) = delete;
    CIicTransfer& operator=(const CIicTransfer&) = delete;

    // Marks the transfer pending; call before handing the buffer to the device.
    void begin();
    std::uint8_t* getData() { return m_data.data(); }
    std::int32_t getLength() const { return static_cast<std::int32_t>(m_data.size()); }

    // The owner leaves: deletes `transfer` now when nothing is pending,
    // otherwise when the device has finished.
    static void abandon(CIicTransfer* transfer);

    void onError(std::int32_t code) override;
    void onReadDone() override { finish(); }
    void onWriteDone() override { finish(); }

private:
    void finish();

    // Recursive: the device may call back inside `begin`'s caller, which holds it.
    std::recursive_mutex m_mutex;
    IOwner* m_owner{nullptr};
    bool m_pending{false};
    std::vector<std::uint8_t> m_data;
};

}  // namespace IOPI
