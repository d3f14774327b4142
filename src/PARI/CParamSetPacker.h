// The stored form of a component's parameter set: a named persistent object holding the set and its TEMP and USER values.
#pragma once

#include "PARI/CParameter.h"
#include "PARI/EParamLayer.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <memory>
#include <string>

namespace SERI {
class IStreamer;
}

namespace PARI {

class CRwParamSet;
class IParameterSet;

// The class name is the set's name, so that the storage loads and stores it
// by that name (object id 1 unless set otherwise). The packer observes its
// own set: any change of one of its parameters marks it modified; every read
// or write clears the mark.
//
// Serialised form:
// - XML file dialect (writing, or reading a "root" document): the set
//   object itself ("ParameterSet"), whose parameters carry all their layers;
// - otherwise: "ParameterSetRef" (the reference to the set), the set object,
//   then the collections "Temp" and "User" (`CParameterSetValueStreamer`).
class CParamSetPacker : public SERI::IComplexType, public CParameter::CParameterCB {
public:
    // The reference to the packer's set ("ParameterSet", alias "ParameterRef").
    class CParameterRef;

    explicit CParamSetPacker(std::string name);
    CParamSetPacker(const CParamSetPacker&) = delete;
    CParamSetPacker& operator=(const CParamSetPacker&) = delete;
    ~CParamSetPacker() override;

    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    SERI::IOutputStreamer& write(SERI::IOutputStreamer& out) override;
    const char* getClassName() const override { return m_name.c_str(); }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    const std::string& getSetName() const { return m_name; }
    CRwParamSet& getSet();
    const CRwParamSet& getSet() const;
    bool isModified() const { return m_modified; }
    // A packer of the same name and object id whose set holds clones of this
    // set's parameters: it can be written on another thread while this one
    // goes on changing.
    CParamSetPacker* makeCopy() const;
    // For the owner, once a copy is stored.
    void clearModified() { m_modified = false; }

    // The set's parameter of the id, or null.
    PARI::CParameterRef getParameter(std::int32_t id) const;
    // A change request applied to the set (`CRwParamSet::applyValue`).
    PARI::CParameterRef applyValue(const PARI::CParameterRef& requested);
    // `layer` cleared in every parameter; those where something was cleared
    // go into `changed`.
    void clearLayerAll(EParamLayer layer, IParameterSet& changed);
    // `layer` of the id's parameter cleared; `cleared` tells whether
    // something was. Null when the set does not hold the id.
    PARI::CParameterRef clearLayerOf(std::int32_t id, EParamLayer layer, bool& cleared);
    // TEMP, then USER, cleared in every parameter whose attribute mask
    // shares a bit with `scopeMask` (USER only where it may be cleared).
    void resetToFactory(IParameterSet& changed, std::uint32_t scopeMask);
    // USER := effective value wherever TEMP is set (`CRwParamSet::moveTempToUser`).
    void commitTemp(IParameterSet& changed);

    void onParameterChanged(CParameter& parameter) override;

private:
    // Whether `describe` runs for the XML file dialect.
    bool isFileForm(const SERI::ISerContext& context) const;
    void describeStoredForm(SERI::ISerContext& context);
    // The set's reference leaves the streamer's object list again: the set
    // was streamed in place, a later walk of the list must not repeat it.
    void forgetReference();

    bool m_modified{false};
    std::string m_name;
    std::uint16_t m_objectId{1};
    std::unique_ptr<CRwParamSet> m_set;
    std::unique_ptr<CParameterRef> m_reference;
    SERI::IStreamer* m_streamer{nullptr};
    bool m_reading{false};
};

}  // namespace PARI
