// The factory of machine defaults that hands out machine control links.
#pragma once

namespace USP {

class IMachineDefaultFactory {
public:
    virtual ~IMachineDefaultFactory() = default;
};

}  // namespace USP
