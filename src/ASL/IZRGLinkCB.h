// The clients of the foot's byte link: told when the reply is in their buffer, or sent.
#pragma once

namespace ASL {

class IZRGReaderCB {
public:
    virtual ~IZRGReaderCB() = default;
    // The requested bytes are in the buffer.
    virtual void dataReceived() = 0;
    virtual void readTimeout() = 0;
    // A UART error; `retry` false once the reader's limit of errors in a row is reached.
    virtual void streamErrorOccurred(bool retry) = 0;
};

// Told on the regulator's thread when the foot's line tells that the foot
// came or went (the reader's `isFootAbsent` then says which).
class IZRGLineCB {
public:
    virtual ~IZRGLineCB() = default;
    virtual void footLineChanged() = 0;
};

class IZRGWriterCB {
public:
    virtual ~IZRGWriterCB() = default;
    virtual void dataSent() = 0;
};

}  // namespace ASL
