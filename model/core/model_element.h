#pragma once
// The base of every object of the house model: a link to its container, a
// nested update bracket that batches the change reports of its children, and
// the root hooks through which the project takes one undo snapshot per action.
#include <utility>
#include <vector>

#include "geometry/values/affine3d.h"
#include "model/core/serialization_support.h"

namespace logic_model {

// Set while a house is read or written by the serialization library and while a
// whole house is copied or assigned: a first attachment then reports nothing
// and the project takes no undo snapshot.
extern unsigned char g_serializing;

// Sets the serializing flag for its lifetime and puts back the value it found,
// so a copy made inside a load does not end the load's flag early.
class SerializingScope {
public:
    SerializingScope() : saved_(g_serializing) { g_serializing = 1; }
    ~SerializingScope() { g_serializing = saved_; }
    SerializingScope(const SerializingScope&) = delete;
    SerializingScope& operator=(const SerializingScope&) = delete;

private:
    unsigned char saved_;
};

class ModelElement {
public:
    virtual ~ModelElement();

    virtual math::geometry3D::Affine localTransform() const;
    // The local frame followed by the parent's global frame.
    virtual math::geometry3D::Affine globalTransform() const;
    // A change of a child (or of the element itself, for a root) arrives here.
    virtual void onChildChanged(ModelElement* source);
    // Root hooks: the outermost bracket of some element below the root opened / closed.
    virtual void onBeginUpdate();
    virtual void onEndUpdate();
    // Containers holding children by value set themselves as their parent after
    // a copy or an assignment.
    virtual void relinkChildren();

    ModelElement* getParent() const { return parent; }
    void setParent(ModelElement* p);

    void beginUpdate();
    void endUpdate();

    // Reports a change of source (null: this element) to the container, at once
    // or queued when the container is inside an update.
    void notifyParent(ModelElement* source = nullptr);
    // Queues a report of source unless it is queued already (at whatever depth).
    void queueChange(ModelElement* source);
    // Drops every queued report of source.
    void removePending(ModelElement* source);
    // Clears this element's pending mark and takes source (null: this element)
    // out of the container's queue.
    void withdrawChange(ModelElement* source = nullptr);

    // The topmost ancestor; null for an element without a parent.
    ModelElement* findRoot() const;
    bool isUpdating() const { return updateCount != 0; }
    void resetUpdateState();

    int getUpdateCount() const { return updateCount; }
    bool isChangePending() const { return changePending != 0; }
    bool isNotifying() const { return notifying != 0; }
    // Queued reports, oldest first: the source and the depth it was queued at.
    const std::vector<std::pair<ModelElement*, int>>& getPending() const { return pending; }

protected:
    explicit ModelElement(ModelElement* parent = nullptr);
    // A copy starts detached and then takes the container of the source, which
    // counts as a first attachment.
    ModelElement(const ModelElement& other);
    // Takes the container of other; the update state is not copied.
    ModelElement& operator=(const ModelElement& other);

    void clearChangePending() { changePending = 0; }

    // The project is the one root whose brackets fire its own hooks.
    virtual bool isProjectRoot() const { return false; }

private:
    // Hands the change of source to container c; reporter is the element that
    // made the report and is marked pending when it is queued.
    static void deliver(ModelElement* c, ModelElement* source, ModelElement* reporter);
    void runChildChanged(ModelElement* source);

    ModelElement* parent = nullptr;
    int updateCount = 0;
    unsigned char changePending = 0;
    unsigned char notifying = 0;
    // The two parallel lists of queued reports kept as one list of pairs; the
    // depths never decrease from front to back.
    std::vector<std::pair<ModelElement*, int>> pending;

    friend class boost::serialization::access;
    // The parent link and the update state are not stored: containers re-link
    // their children when they are read.
    template <class Archive>
    void serialize(Archive&, const unsigned int)
    {
    }
};

}  // namespace logic_model
