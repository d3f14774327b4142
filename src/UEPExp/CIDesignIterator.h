// The walk over the designs a combined design holds directly, along their next links.
#pragma once

#include "UEPI/IDesignIterator.h"

#include <cstdint>

namespace UEPExp {

class CDesignContainer;

class CIDesignIterator : public UEPI::IDesignIterator {
public:
    explicit CIDesignIterator(CDesignContainer* start) : m_start(start), m_current(start) {}
    CIDesignIterator(const CIDesignIterator&) = delete;
    CIDesignIterator& operator=(const CIDesignIterator&) = delete;

    void destroySelf() override { delete this; }
    std::int32_t getCount() override;
    UEPI::IDesign* getCurrent() override;
    UEPI::IDesign* next() override;

private:
    CDesignContainer* m_start{nullptr};
    CDesignContainer* m_current{nullptr};
};

}  // namespace UEPExp
