// The operation the storage handler applies to every stored object of a class.
#pragma once

namespace SERI {
class IComplexType;
}

namespace PLAI {

// Handed to `updateAllOfClass` in a counted pointer; used on the storage
// handler's thread only. For each stored object of the class: the object is
// loaded into `getLoadTarget` (when it gives one), `update` is applied after
// a successful load, and `getStoreSource` (when it gives one) is stored back.
class IInstanceUpdateOperator {
public:
    IInstanceUpdateOperator() = default;
    virtual ~IInstanceUpdateOperator() = default;
    IInstanceUpdateOperator(const IInstanceUpdateOperator&) = delete;
    IInstanceUpdateOperator& operator=(const IInstanceUpdateOperator&) = delete;

    // Null: the object is not loaded.
    virtual SERI::IComplexType* getLoadTarget() = 0;
    // Null: nothing is stored.
    virtual SERI::IComplexType* getStoreSource() = 0;
    // Answers whether the loaded object was updated.
    virtual bool update() = 0;
};

}  // namespace PLAI
