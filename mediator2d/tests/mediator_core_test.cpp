#include "mediator2d/tests/mediator_test_support.h"

#include "mediator2d/annotations_mediator.h"
#include "mediator2d/basement_mediator.h"
#include "mediator2d/plan_mediator.h"
#include "mediator2d/report_mediator.h"
#include "mediator2d/roof_mediator.h"
#include "mediator2d/slab_mediator.h"

namespace mediator_test {
namespace {

using MediatorCore = MediatorFixture;

TEST_F(MediatorCore, IsOneInstanceInstalledAsTheModelsMediator)
{
    EXPECT_EQ(View2D::Logic2DMediatorImpl::createInstance(), &mediator());
    EXPECT_EQ(logic_model::mediatorServices(), &mediator());
    EXPECT_EQ(mediator().walls->mediator, &mediator());
    EXPECT_EQ(mediator().roof->mediator, &mediator());
    EXPECT_EQ(mediator().report->mediator, &mediator());
    EXPECT_EQ(mediator().basement->mediator, &mediator());
    EXPECT_EQ(mediator().annotations->mediator, &mediator());
    EXPECT_EQ(mediator().plan->mediator, &mediator());
    EXPECT_EQ(mediator().slab->mediator, &mediator());
}

}  // namespace
}  // namespace mediator_test
