// What every design and combined design is besides its interface: id, counted life, keep flag and its place in a group.
#pragma once

#include <cstdint>

namespace UEPI {
class ICombinedDesign;
class IDesign;
}  // namespace UEPI

namespace UEPExp {

class CDesign;

// Designs form a tree: a combined design holds a list of containers linked
// by `next`, each with the combined design as its owner.
class CDesignContainer {
public:
    CDesignContainer();
    virtual ~CDesignContainer();
    CDesignContainer(const CDesignContainer&) = delete;
    CDesignContainer& operator=(const CDesignContainer&) = delete;

    // Null for a design.
    virtual UEPI::ICombinedDesign* asCombinedDesign() { return nullptr; }
    // Null for a combined design.
    virtual CDesign* asDesign() { return nullptr; }
    virtual UEPI::IDesign* asIDesign() = 0;
    // The design itself; a combined design's first design's (null when it holds none).
    virtual CDesign* getFirstDesign() = 0;
    virtual void refreshStitches() = 0;
    virtual void trimDesign() = 0;
    virtual void mergeStitchlessLayers() = 0;

    std::int32_t getId() const { return m_id; }
    void setId(std::int32_t id) { m_id = id; }
    // Atomic; each answers the new count.
    std::int32_t incrementRefCount();
    std::int32_t decrementRefCount();
    std::int32_t getRefCount() const { return m_refCount; }
    bool isKept() const { return m_keep; }
    void setKept(bool keep) { m_keep = keep; }
    CDesignContainer* getNext() const { return m_next; }
    void setNext(CDesignContainer* next) { m_next = next; }
    CDesignContainer* getOwner() const { return m_owner; }
    void setOwner(CDesignContainer* owner) { m_owner = owner; }

    // Containers alive in the process.
    static std::int32_t getLiveCount();
    // Takes the next id of the counter for a container that a procedure
    // would make at this point but may make later, or not at all.
    static std::int32_t takeId();

    // The design a walk over single designs reaches after `from`: the first
    // design of the next container, else of the owner's next container, and
    // so on upward; climbing stops at `limit` and at the top. Containers
    // without designs are passed over.
    static CDesign* findNextDesign(const CDesignContainer* from, const CDesignContainer* limit);

protected:
    // With an id taken before (`takeId`).
    explicit CDesignContainer(std::int32_t id);

private:
    std::int32_t m_id{0};
    std::int32_t m_refCount{0};
    bool m_keep{false};
    CDesignContainer* m_next{nullptr};
    CDesignContainer* m_owner{nullptr};
};

}  // namespace UEPExp
