#pragma once
// The document commands' report builders: the mediator's report part.
#include "ui/commands/document_commands.h"

namespace gui {

class MediatorReportBuilders : public DocumentBuilders {
public:
    void buildAllReports() override;
    logic_model::report::CuttingMapsSummary buildCuttingMaps() override;
    // The axes are the house's own: the report part reads them itself.
    logic_model::report::Report* buildRowSpecificationTable(const std::list<logic_model::HouseAxis>& axes, int from,
                                                            int last) override;
};

}  // namespace gui
