// Told by the channel client that a message waits on the data-exchange channel.
#pragma once

namespace ADX {

class IDataReceivedCB {
public:
    virtual ~IDataReceivedCB() = default;

    // Called on the protocol's thread or on the caller of `armDataReceived`;
    // posts and returns. False: the announcement was refused (the message is
    // announced again at the next arming).
    virtual bool dataReceived() = 0;
};

}  // namespace ADX
