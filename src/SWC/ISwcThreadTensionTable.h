// A stored two-key table of thread-tension values, looked up by two keys (stitch width and length, or needle offset and length).
#pragma once

namespace SWC {

class ISwcThreadTensionTable {
public:
    ISwcThreadTensionTable() = default;
    virtual ~ISwcThreadTensionTable() = default;
    ISwcThreadTensionTable(const ISwcThreadTensionTable&) = delete;
    ISwcThreadTensionTable& operator=(const ISwcThreadTensionTable&) = delete;

    // False, writing nothing, where the table has no answer.
    virtual bool getCorrespondingThreadTensionValue(double /*aKey1*/, double /*aKey2*/, double& /*aValue*/)
    {
        return false;
    }
};

}  // namespace SWC
