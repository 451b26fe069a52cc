// The Wheels menu on the running application: its commands open the wheel dialogs over the
// main frame on the wheel file of the current directory, without any game open.
#include <filesystem>
#include <fstream>
#include <random>

#include <wx/listbox.h>
#include <wx/textctrl.h>

#include "app_fixture.h"
#include "core/app/command_ids.h"
#include "core/wheels/wheel_compiler.h"
#include "gui/wheels/custom_wheel_edit.h"
#include "gui/wheels/custom_wheel_list.h"

namespace karvelon::testing {
namespace {

namespace c = commands;

// Runs the test inside a directory of its own, as the program's current directory.
class WheelsMenuTest : public AppTest {
protected:
    void SetUp() override {
        std::random_device random;
        directory_ = std::filesystem::temp_directory_path() / ("karvelon-wheels-menu-" + std::to_string(random()));
        std::filesystem::create_directories(directory_);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(directory_);
    }
    void TearDown() override {
        AppTest::TearDown();
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

    std::filesystem::path directory_, previous_;
};

TEST_F(WheelsMenuTest, NewOpensTheEditorOverTheFrameAndCreatesTheFile) {
    Start();
    ModalScript script;
    wxWindow* parent = nullptr;
    script.Act([&](wxDialog& d) {
        parent = d.GetParent();
        EXPECT_EQ(d.GetTitle(), "New Wheel");
        ClickOn(d.FindWindow(2));
    }, ModalScript::Match::Template(gui::CustomWheelEdit::TemplateId));
    app.RouteCommand(c::WheelsNew);
    EXPECT_EQ(parent, app.Frame());
    EXPECT_TRUE(std::filesystem::exists(WheelFileName));
    EXPECT_EQ(std::filesystem::file_size(WheelFileName), 0u);
}

TEST_F(WheelsMenuTest, ViewListsEveryWheelAndShowsTheChosenOneReadOnly) {
    const WheelCompileResult wheel = CompileWheel(
        "Name = Pair\nPicks 2\nPoolSize 2\nTickets 1\nBeginItems\nA 0\nB 0\nEndItems\nBeginTemplate\nAB\nEndTemplate\n");
    ASSERT_TRUE(wheel.Ok());
    {
        const std::vector<unsigned char> bytes = wheel.record.Serialize();
        std::ofstream out(WheelFileName, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Start();
    ModalScript script;
    script.Act([&](wxDialog& d) {
        auto* list = dynamic_cast<wxListBox*>(d.FindWindow(gui::CustomWheelList::ListId));
        ASSERT_EQ(list->GetCount(), 1u);
        list->SetSelection(0);
        ClickOn(d.FindWindow(1));
    }, ModalScript::Match::Template(gui::CustomWheelList::TemplateId));
    script.Act([&](wxDialog& d) {
        EXPECT_EQ(d.GetTitle(), "View Pair");
        EXPECT_FALSE(dynamic_cast<wxTextCtrl*>(d.FindWindow(gui::CustomWheelEdit::TextId))->IsEditable());
        ClickOn(d.FindWindow(1));
    }, ModalScript::Match::Template(gui::CustomWheelEdit::TemplateId));
    app.RouteCommand(c::WheelsView);
    EXPECT_TRUE(app.IsCommandEnabled(c::WheelsView));
}

TEST_F(WheelsMenuTest, EditAndDeleteWithoutAWheelFileSaySoUnderTheirCaptions) {
    Start();
    app.RouteCommand(c::WheelsEdit);
    app.RouteCommand(c::WheelsDelete);
    ASSERT_EQ(fakes.prompter.boxes.size(), 2u);
    EXPECT_EQ(fakes.prompter.boxes[0].caption, "Edit Wheel");
    EXPECT_EQ(fakes.prompter.boxes[0].text, "Can not access wheel file.");
    EXPECT_EQ(fakes.prompter.boxes[1].caption, "Delete Wheel");
    EXPECT_FALSE(std::filesystem::exists(WheelFileName));
}

}  // namespace
}  // namespace karvelon::testing
