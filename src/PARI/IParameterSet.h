// A collection of parameters keyed by id, with set algebra, observers and its serialised form.
#pragma once

#include "PARI/CParameter.h"
#include "PARI/EParamLayer.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace PARI {

// At most one parameter per id; walks run in ascending id order. A set holds
// one reference per parameter. It is used by one thread (its owner's) and
// has no lock.
//
// Observers: while a set has observers, its own callback is registered on
// every parameter it holds, and a change of any of them is passed on to every
// observer in registration order. A parameter that leaves the set (removed,
// cleared, replaced, read over) loses the set's callback first. The set does
// not own its observers; one that dies first removes itself.
//
// Serialised as "ParameterSet": the collection "Content", one "Element" per
// parameter holding its "Parameter" object, in ascending id order; the id
// is read from the parameter. Reading lets every parameter leave first; an
// element whose id is present already, or whose parameter could not be read,
// is dropped.
class IParameterSet : public SERI::IComplexType, public CParameter::CParameterCB {
public:
    using ParameterMap = std::map<std::uint16_t, CParameterRef>;
    using CIterator = ParameterMap::const_iterator;

    IParameterSet() = default;
    IParameterSet(const IParameterSet&) = delete;
    IParameterSet& operator=(const IParameterSet&) = delete;
    ~IParameterSet() override;

    const char* getClassName() const override { return "ParameterSet"; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // A read-write set inserts a clone, a read set the parameter itself.
    // Null asserts.
    virtual void insertParameter(const CParameterRef& parameter) = 0;
    // The three sets of a combination must be different sets (asserted).
    // Each result is cleared first and filled through its own
    // `insertParameter`.
    // Parameters of this set not in the other, then those of the other not
    // in this one.
    virtual void symmetricDifference(const IParameterSet& other, IParameterSet& result) const;
    // Parameters of this set whose id is in the other too.
    virtual void intersection(const IParameterSet& other, IParameterSet& result) const;
    // Every parameter of this set, then those of the other whose id is new.
    virtual void unionWith(const IParameterSet& other, IParameterSet& result) const;
    // Parameters of this set that hold a USER value.
    virtual void userLayerSubset(IParameterSet& result) const;
    // `replaced` receives this set's parameters of the ids both hold; then
    // this set becomes the union of the other with this one, the other's
    // parameters winning for common ids.
    virtual void merge(const IParameterSet& other, IParameterSet& replaced) = 0;

    // Walk: `auto it = set.begin(); while (set.isValid(it)) { ... set.nextId(it) ... }`.
    CIterator begin() const { return m_parameters.begin(); }
    bool isValid(const CIterator& it) const { return it != m_parameters.end(); }
    // The id at the iterator, then one further; -1 at the end.
    std::int32_t nextId(CIterator& it) const;
    // The parameter at the iterator (not counted), then one further; null at the end.
    CParameter* nextParameter(CIterator& it) const;

    // Not counted; null when absent.
    CParameter* find(std::int32_t id) const;
    bool contains(std::int32_t id) const;
    std::size_t size() const { return m_parameters.size(); }
    bool isEmpty() const { return m_parameters.empty(); }
    const ParameterMap& getParameters() const { return m_parameters; }

    // Takes a reference; a parameter of the same id leaves the set. Null does nothing.
    void insertShared(const CParameterRef& parameter);
    void remove(std::int32_t id);
    // As `remove`, but the caller gets the parameter (null when absent).
    CParameterRef take(std::int32_t id);
    void clear();

    // The target is cleared and receives this set's parameters themselves,
    // or clones of them.
    void copyAllInto(IParameterSet& target) const;
    void cloneInto(IParameterSet& target) const;

    // Parameters that hold a variant in `layer` (no fall-through).
    std::size_t countWithLayer(EParamLayer layer) const;

    // Null and callbacks registered already are ignored.
    void addObserver(CParameter::CParameterCB* observer);
    void removeObserver(CParameter::CParameterCB* observer);
    bool hasObserver(const CParameter::CParameterCB* observer) const;

    // The whole set in the text encoding, appended.
    void toString(std::string& text);

    // Passes a change of one of the set's parameters on to the observers.
    void onParameterChanged(CParameter& parameter) override;

protected:
    // The other set and the result are different from this one and from each other.
    bool checkDistinct(const IParameterSet& other, const IParameterSet& result) const;

private:
    // The parameter no longer calls the set back.
    void letLeave(CParameter& parameter);

    std::uint16_t m_objectId{0};
    ParameterMap m_parameters;
    std::vector<CParameter::CParameterCB*> m_observers;
};

}  // namespace PARI
