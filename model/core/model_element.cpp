/*
 * Passes change reports up a tree of elements. A report goes to the parent, or to the element
 * itself when it has none. A container with an open bracket queues it with the current depth, and
 * closing that depth delivers it. When the outermost bracket of an element below a root closes,
 * the root's end hook runs and the element then reports itself to its parent, so a nested edit
 * travels up level by level.
 */
#include "model/core/model_element.h"

#include <algorithm>

namespace logic_model {

unsigned char g_serializing = 0;

ModelElement::ModelElement(ModelElement* p) : parent(p) {}

ModelElement::ModelElement(const ModelElement& other)
{
    if (&other != this)
        setParent(other.parent);
    // Derived copy constructors re-link their own children once they hold them.
}

ModelElement& ModelElement::operator=(const ModelElement& other)
{
    if (&other == this)
        return *this;
    // Reports queued before the assignment are dropped, so a later endUpdate does not deliver
    // them.
    pending.clear();
    setParent(other.parent);
    relinkChildren();
    return *this;
}

ModelElement::~ModelElement()
{
    // The container's queue holds plain pointers; a report left there would make its endUpdate
    // call through a destroyed element.
    changePending = 0;
    if (parent)
        parent->removePending(this);
}

math::geometry3D::Affine ModelElement::localTransform() const { return math::geometry3D::Affine(); }

math::geometry3D::Affine ModelElement::globalTransform() const
{
    if (!parent)
        return localTransform();
    // Row vectors: a * b applies b first, so this is local, then the parent's frame.
    return parent->globalTransform() * localTransform();
}

void ModelElement::onChildChanged(ModelElement*) {}

void ModelElement::onBeginUpdate() {}

void ModelElement::onEndUpdate() {}

void ModelElement::relinkChildren() {}

void ModelElement::runChildChanged(ModelElement* source)
{
    // Keeps onChildChanged from re-entering itself when it changes the element's own children.
    notifying = 1;
    onChildChanged(source);
    notifying = 0;
}

void ModelElement::deliver(ModelElement* c, ModelElement* source, ModelElement* reporter)
{
    if (c->notifying)
        return;  // a container busy with a change drops further reports
    if (c->updateCount == 0) {
        c->runChildChanged(source);
        return;
    }
    c->queueChange(source);
    reporter->changePending = 1;
}

void ModelElement::notifyParent(ModelElement* source)
{
    ModelElement* s = source ? source : this;
    deliver(parent ? parent : this, s, this);
}

void ModelElement::queueChange(ModelElement* source)
{
    // A repeated report keeps its first depth: queued at depth 1 and reported again at depth 2,
    // the source still waits for the close of depth 1.
    const bool queued = std::any_of(pending.begin(), pending.end(),
                                    [source](const auto& entry) { return entry.first == source; });
    if (!queued)
        pending.emplace_back(source, updateCount);
}

void ModelElement::removePending(ModelElement* source)
{
    pending.erase(std::remove_if(pending.begin(), pending.end(),
                                 [source](const auto& entry) { return entry.first == source; }),
                  pending.end());
}

void ModelElement::withdrawChange(ModelElement* source)
{
    changePending = 0;
    if (parent)
        parent->removePending(source ? source : this);
}

void ModelElement::setParent(ModelElement* p)
{
    if (parent) {
        if (parent == p)
            return;
        parent->removePending(this);
        parent = p;
        // A report still waiting in the old container moves along: it was removed there and is
        // raised again with the new one.
        if (changePending)
            notifyParent();
        return;
    }
    parent = p;
    if (!g_serializing)
        notifyParent();
}

ModelElement* ModelElement::findRoot() const
{
    if (!parent)
        return nullptr;
    ModelElement* root = parent;
    while (root->parent)
        root = root->parent;
    return root;
}

void ModelElement::resetUpdateState()
{
    updateCount = 0;
    notifying = 0;
}

void ModelElement::beginUpdate()
{
    // Inner brackets, and brackets opened while this element handles a change, do not reach the
    // root hook.
    if (updateCount == 0 && !notifying) {
        if (isProjectRoot()) {
            onBeginUpdate();
        } else if (ModelElement* root = findRoot()) {
            root->onBeginUpdate();
        }
    }
    ++updateCount;
}

void ModelElement::endUpdate()
{
    // An unbalanced close (the state was reset inside the bracket, e.g. by the
    // replacement of a house's contents) has nothing left to close.
    if (updateCount == 0)
        return;

    // Children queued at this depth act on the element first, newest first.
    while (!pending.empty() && pending.back().second == updateCount) {
        // The entry leaves the queue before its handler runs, so the handler can queue or remove
        // reports without upsetting this loop.
        ModelElement* source = pending.back().first;
        pending.pop_back();
        runChildChanged(source);
        source->changePending = 0;
    }

    // Going from 2 to 1 stops here: the outer bracket is still open and reports queued at depth 1
    // keep waiting.
    if (--updateCount > 0)
        return;

    if (isProjectRoot()) {
        if (!notifying)
            onEndUpdate();
        return;
    }
    if (!parent)
        return;
    // The parent was checked above, so findRoot is not null here.
    if (!notifying)
        findRoot()->onEndUpdate();
    notifyParent(this);
}

}  // namespace logic_model
