/*
 * Runs a batch of report pictures in the order begin, take, end. begin notes the scene's
 * environment visibility and overlay switch, then opens the off-screen context; take draws only
 * when that succeeded. end puts both settings back even after a failed begin, and closes the
 * context only if one was opened.
 */
#include "view3d/mediator/report_snapshot_pass.h"

#include "view2d/framework/snap3d_pass.h"
#include "view3d/mediator/logic3d_mediator.h"
#include "view3d/scene/scene.h"

namespace View3D {

namespace {

class ReportSnapshotPass : public Snap3DPass {
public:
    bool begin() override
    {
        if (!Logic3DMediator::Instance())
            Logic3DMediator::create();
        Scene& scene = Scene::Instance();
        environment_ = scene.getVisibility().environment;
        overlay_ = scene.isOverlayOn();
        active_ = Logic3DMediator::Instance()->createSnapshotContext();
        return active_;
    }

    void take(Snap3D& snap) override
    {
        if (active_)
            View3D::take(snap, Scene::Instance());
    }

    void end() override
    {
        Scene& scene = Scene::Instance();
        // Read afresh so that only the environment flag goes back; the other fields keep their
        // present values.
        KindVisibility visibility = scene.getVisibility();
        visibility.environment = environment_;
        scene.setVisibility(visibility);
        scene.setOverlay(overlay_);
        if (active_)
            Logic3DMediator::Instance()->destroySnapshotContext();
        active_ = false;
    }

private:
    bool environment_ = true;
    bool overlay_ = true;
    bool active_ = false;
};

}  // namespace

void installReportSnapshotPass() { installSnap3DPass(std::make_shared<ReportSnapshotPass>()); }

}  // namespace View3D
