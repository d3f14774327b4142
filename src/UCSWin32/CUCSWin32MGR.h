// The holder of the host link's TCP server channel, made and deleted by the start-up.
#pragma once

#include <memory>

namespace UCSWin32 {

class CCommunicationChannelTcpIp;

class CUCSWin32MGR {
public:
    // Asserts when the holder exists, and when none results. The channel
    // listens where the settings store says (`CListenSettings`).
    static void createInstance();
    // Asserts when there is none and when its channel is missing; deletes
    // the channel, then the holder.
    static void destroyInstance();

    CUCSWin32MGR(const CUCSWin32MGR&) = delete;
    CUCSWin32MGR& operator=(const CUCSWin32MGR&) = delete;

private:
    CUCSWin32MGR();
    ~CUCSWin32MGR();

    std::unique_ptr<CCommunicationChannelTcpIp> m_channel;
};

}  // namespace UCSWin32
