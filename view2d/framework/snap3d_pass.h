#pragma once
// How report makers reach the 3D pictures without knowing the 3D scene: a
// pass that the 3D layer installs. begin makes the picture context and the
// scene (false when it could not; then nothing is taken), take renders one
// picture per snapshot, end restores what begin changed and gives the main
// view its context back.
#include <memory>

#include "view2d/framework/snap3d.h"

namespace View3D {

class Scene;

// Renders the snapshot's camera in the scene and stores the picture: rows
// and columns of the viewport less a 9 and 12 pixel border, blue, green,
// red and alpha bytes, bottom row first. Needs the picture context current.
void take(Snap3D& snap, Scene& scene);

class Snap3DPass {
public:
    virtual ~Snap3DPass() = default;
    virtual bool begin() = 0;
    virtual void take(Snap3D& snap) = 0;
    virtual void end() = 0;
};

namespace detail {
inline std::shared_ptr<Snap3DPass>& installedSnap3DPass()
{
    static std::shared_ptr<Snap3DPass> pass;
    return pass;
}
}  // namespace detail

inline void installSnap3DPass(std::shared_ptr<Snap3DPass> pass) { detail::installedSnap3DPass() = std::move(pass); }
// Null while the 3D layer has installed none.
inline Snap3DPass* snap3DPass() { return detail::installedSnap3DPass().get(); }

}  // namespace View3D
