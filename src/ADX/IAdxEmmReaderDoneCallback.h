// What a design reader handed to the embroidery reports back: read, or released unread.
#pragma once

namespace ADX {

class IAdxEmmReaderDoneCallback {
public:
    virtual ~IAdxEmmReaderDoneCallback() = default;
    // The reader was released without being read.
    virtual void onCancel() = 0;
    // The reader has been read.
    virtual void onReadDone() = 0;
};

}  // namespace ADX
