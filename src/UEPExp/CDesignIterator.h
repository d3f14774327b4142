// The walk over the single designs of a group, depth first through nested groups.
#pragma once

#include "UEPI/IDesignIterator.h"

#include <cstdint>

namespace UEPExp {

class CDesign;
class CDesignContainer;

// From the start container's first design on, until the walk would climb to
// the root (the start container's owner).
class CDesignIterator : public UEPI::IDesignIterator {
public:
    explicit CDesignIterator(CDesignContainer* start);
    CDesignIterator(const CDesignIterator&) = delete;
    CDesignIterator& operator=(const CDesignIterator&) = delete;

    void destroySelf() override { delete this; }
    std::int32_t getCount() override;
    UEPI::IDesign* getCurrent() override;
    UEPI::IDesign* next() override;

private:
    const CDesignContainer* m_root{nullptr};
    CDesign* m_first{nullptr};
    CDesign* m_current{nullptr};
};

}  // namespace UEPExp
