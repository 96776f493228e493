#pragma once
// The observer list base of the editors and of the 3D report scene (nothing
// observes them yet).
#include <vector>

namespace model_editor {

class IEventSubject {
public:
    virtual ~IEventSubject() = default;

protected:
    std::vector<void*> observers_;
};

}  // namespace model_editor
