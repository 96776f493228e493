/*
 * Holds one table that gives each panel button its picture and tooltip, and finds a button's row
 * in it. Both functions work on the same static table, so the references they return stay valid
 * after the call.
 */
#include "ui/panels/panel_button_looks.h"

#include <algorithm>

namespace gui {

const std::vector<PanelButtonLook>& panelButtonLooks()
{
    using B = PanelButton;
    // Every PanelButton value has a row here, and a new value needs one too, because
    // panelButtonLook relies on finding it. The order of rows is free, since the search compares
    // the button and not the position. Preview and print take their pictures from the theme, the
    // others from drawings.
    static const std::vector<PanelButtonLook> looks{
        {B::LongerAtStart, CommandPicture::drawing("length-longer-start"), "Удлинить в начале"},
        {B::ShorterAtStart, CommandPicture::drawing("length-shorter-start"), "Укоротить в начале"},
        {B::ShorterAtEnd, CommandPicture::drawing("length-shorter-end"), "Укоротить в конце"},
        {B::LongerAtEnd, CommandPicture::drawing("length-longer-end"), "Удлинить в конце"},
        {B::CutFromStart, CommandPicture::drawing("cut-from-start"), "Разрез на расстоянии от начала"},
        {B::CutFromEnd, CommandPicture::drawing("cut-from-end"), "Разрез на расстоянии от конца"},
        {B::DowelFromStart, CommandPicture::drawing("dowel-from-start"), "Нагель на расстоянии от начала"},
        {B::DowelFromEnd, CommandPicture::drawing("dowel-from-end"), "Нагель на расстоянии от конца"},
        {B::PreviousPage, CommandPicture::drawing("page-previous"), "Предыдущая страница"},
        {B::NextPage, CommandPicture::drawing("page-next"), "Следующая страница"},
        {B::AutomaticScale, CommandPicture::drawing("scale-automatic"), "Масштаб автоматически"},
        {B::PreviewReport, CommandPicture::theme("document-print-preview"), "Предварительный просмотр"},
        {B::PrintReports, CommandPicture::theme("document-print"), "Печать"},
        {B::ExportPdf, CommandPicture::drawing("export-pdf"), "Экспорт в PDF"},
        {B::ExportDxf, CommandPicture::drawing("export-dxf"), "Экспорт в DXF"},
        {B::DeleteReports, CommandPicture::drawing("reports-delete"), "Удалить отчеты"},
    };
    return looks;
}

const PanelButtonLook& panelButtonLook(PanelButton button)
{
    const auto& looks = panelButtonLooks();
    // The result is dereferenced without a test for the end, which is valid only while the table
    // covers the whole enum. With two rows for one button the first would win.
    return *std::find_if(looks.begin(), looks.end(), [button](const PanelButtonLook& l) { return l.button == button; });
}

}  // namespace gui
