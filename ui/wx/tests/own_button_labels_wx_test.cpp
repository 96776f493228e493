// The buttons of dialogs, message boxes and file dialogs show the program's Russian texts
// on a desktop whose language is not Russian, and keep their standard ids.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

#include <gtk/gtk.h>

#include <clocale>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/surface/user_interface.h"
#include "platform/wx/input_dialog.h"
#include "platform/wx/own_button_labels.h"
#include "platform/wx/toolkit_translations.h"
#include "platform/wx/wx_ui.h"
#include "ui/wx/tests/wx_test_app.h"

namespace {

std::string gtkLabel(wxWindow* button) {
    const char* label = button ? gtk_button_get_label(GTK_BUTTON(button->GetHandle())) : nullptr;
    return label ? label : "";
}

// GTK translates its stock labels in the language of the C library's
// messages: the fault shows under C, as on the test display.
class OwnButtonLabelsWxTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!gui::testing::startWx())
            GTEST_SKIP() << "no display";
        platform::installRussianToolkitTexts();
        platform::keepOwnButtonLabels();
        const char* current = std::setlocale(LC_MESSAGES, nullptr);
        savedMessages_ = current ? current : "C";
        std::setlocale(LC_MESSAGES, "C");
    }
    void TearDown() override {
        if (!savedMessages_.empty())
            std::setlocale(LC_MESSAGES, savedMessages_.c_str());
    }

private:
    std::string savedMessages_;
};

TEST_F(OwnButtonLabelsWxTest, DialogButtonsKeepTheirTextsAndIds) {
    const std::vector<std::pair<wxWindowID, const char*>> rows = {
        {wxID_OK, "OK"},   {wxID_CANCEL, "Отмена"}, {wxID_YES, "Да"},
        {wxID_NO, "Нет"}, {wxID_CLOSE, "Закрыть"}, {wxID_APPLY, "Применить"},
    };
    auto* dialog = new wxDialog(nullptr, wxID_ANY, "buttons");
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (const auto& [id, text] : rows)
        row->Add(new wxButton(dialog, id, wxString::FromUTF8(text)));
    dialog->SetSizerAndFit(row);
    dialog->Show();
    // The labels change when GTK realizes the buttons, and the row makes room
    // for them a few passes of the loop later (more of them on a slow
    // machine or under the sanitizers): the widths are read once the
    // dialog's layout has stopped changing.
    auto widths = [&] {
        std::vector<std::pair<int, int>> seen;  // (width, natural width) per button
        for (const auto& [id, text] : rows) {
            wxWindow* button = dialog->FindWindow(id);
            gint natural = 0;
            if (button)
                gtk_widget_get_preferred_width(button->GetHandle(), nullptr, &natural);
            seen.emplace_back(button ? button->GetSize().x : 0, natural);
        }
        return seen;
    };
    // A loaded machine may hold the row's new layout back past a few quiet
    // passes, so the wait also lasts until every button has its room (or
    // the time is up and the check below tells which has not).
    const auto roomy = [](const std::vector<std::pair<int, int>>& seen) {
        return std::all_of(seen.begin(), seen.end(), [](const auto& w) { return w.first >= w.second; });
    };
    std::vector<std::pair<int, int>> settled;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (int stable = 0; (stable < 3 || !roomy(settled)) && std::chrono::steady_clock::now() < limit;) {
        gui::testing::pump();
        const auto now = widths();
        stable = now == settled ? stable + 1 : 0;
        settled = now;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [id, text] = rows[i];
        wxWindow* button = dialog->FindWindow(id);
        ASSERT_NE(button, nullptr) << text;
        EXPECT_EQ(gtkLabel(button), text);
        // Room for the whole text, which may be wider than GTK's.
        EXPECT_GE(settled[i].first, settled[i].second) << text;
    }
    dialog->Destroy();

    platform::InputDialog input(nullptr, "caption", "value");
    input.Show();
    gui::testing::pump();
    EXPECT_EQ(gtkLabel(input.FindWindow(wxID_OK)), "OK");
    EXPECT_EQ(gtkLabel(input.FindWindow(wxID_CANCEL)), "Отмена");
    input.Hide();
}

// The open GTK message box: its buttons' labels by response, then Cancel (or
// the only button) to end it.
struct MessageBoxSeen {
    GType kind = GTK_TYPE_MESSAGE_DIALOG;
    std::map<int, std::string> labels;
    bool found = false;
};

gboolean readAndAnswer(gpointer data) {
    auto* seen = static_cast<MessageBoxSeen*>(data);
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next) {
        if (!G_TYPE_CHECK_INSTANCE_TYPE(item->data, seen->kind) || !gtk_widget_get_visible(GTK_WIDGET(item->data)))
            continue;
        GtkDialog* box = GTK_DIALOG(item->data);
        for (int response :
             {GTK_RESPONSE_OK, GTK_RESPONSE_CANCEL, GTK_RESPONSE_YES, GTK_RESPONSE_NO, GTK_RESPONSE_ACCEPT}) {
            if (GtkWidget* button = gtk_dialog_get_widget_for_response(box, response)) {
                const char* label = gtk_button_get_label(GTK_BUTTON(button));
                seen->labels[response] = label ? label : "";
            }
        }
        seen->found = true;
        gtk_dialog_response(box, seen->labels.count(GTK_RESPONSE_CANCEL) ? GTK_RESPONSE_CANCEL
                                                                          : GTK_RESPONSE_OK);
        break;
    }
    g_list_free(windows);
    return seen->found ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
}

TEST_F(OwnButtonLabelsWxTest, MessageBoxesSpeakRussian) {
    const struct {
        MessageType::MessageTypesEnum kind;
        std::map<int, std::string> labels;
    } rows[] = {
        {MessageType::Ok, {{GTK_RESPONSE_OK, "OK"}}},
        {MessageType::OkCancel, {{GTK_RESPONSE_OK, "OK"}, {GTK_RESPONSE_CANCEL, "Отмена"}}},
        {MessageType::YesNo, {{GTK_RESPONSE_YES, "Да"}, {GTK_RESPONSE_NO, "Нет"}}},
        {MessageType::YesNoCancel,
         {{GTK_RESPONSE_YES, "Да"}, {GTK_RESPONSE_NO, "Нет"}, {GTK_RESPONSE_CANCEL, "Отмена"}}},
    };
    platform::WxUi ui;
    for (const auto& row : rows) {
        MessageBoxSeen seen;
        const guint watch = g_timeout_add(50, readAndAnswer, &seen);
        ui.showTitledMessage("text", "title", row.kind);
        if (!seen.found)
            g_source_remove(watch);
        ASSERT_TRUE(seen.found) << row.kind;
        EXPECT_EQ(seen.labels, row.labels) << row.kind;
    }
}

TEST_F(OwnButtonLabelsWxTest, FileDialogsSpeakRussian)
{
    platform::WxUi ui;
    for (const auto mode : {platform::FileDialogMode::Open, platform::FileDialogMode::Save}) {
        MessageBoxSeen seen;
        seen.kind = GTK_TYPE_FILE_CHOOSER_DIALOG;
        const guint watch = g_timeout_add(50, readAndAnswer, &seen);
        platform::FileDialogRequest request;
        request.mode = mode;
        ui.chooseFile(request);
        if (!seen.found)
            g_source_remove(watch);
        ASSERT_TRUE(seen.found);
        EXPECT_EQ(seen.labels[GTK_RESPONSE_CANCEL], "Отмена");
        EXPECT_EQ(seen.labels[GTK_RESPONSE_ACCEPT], mode == platform::FileDialogMode::Save ? "Сохранить" : "Открыть");
    }
}

}  // namespace
