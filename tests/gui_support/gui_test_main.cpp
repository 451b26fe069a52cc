// The entry point of every GUI test program: a wx application around GoogleTest.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/display.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/toplevel.h>

#include "gui/app/karvelon_app.h"
#include "gui_support/gui_test.h"

namespace {

constexpr int kScreenWidth = 1280, kScreenHeight = 1024, kScreenDepth = 24;

// The program's application class with its start-up and shut-down skipped: a test builds what
// it needs (KarvelonApp's own test entry points) and tears it down itself.
class HarnessApp final : public karvelon::gui::KarvelonApp {
public:
    int OnRun() override { return wxApp::OnRun(); }
    int OnExit() override { return wxApp::OnExit(); }
    bool OnInit() override {
        wxInitAllImageHandlers();
        // Logged errors go to the test's output, not into message boxes of their own.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        SetExitOnFrameDelete(false);  // tests open and close frames; the loop ends after the last test
        return true;
    }
};

// Between tests: flush deferred deletions and make sure no top-level window was left behind.
class WindowLeakCheck final : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        karvelon::testing::Settle();
        std::vector<wxWindow*> left;
        for (wxWindow* window : wxTopLevelWindows)
            if (!wxPendingDelete.Member(window)) left.push_back(window);
        for (wxWindow* window : left) {
            ADD_FAILURE() << "the test left a window open: " << wxString(window->GetClassInfo()->GetClassName()).utf8_string()
                          << " \"" << window->GetLabel().utf8_string() << "\"";
            window->Destroy();
        }
        if (!left.empty()) karvelon::testing::Settle();
    }
};

// Without a display, run again under xvfb-run with a screen the tests can rely on.
void RunUnderXvfbIfNoDisplay(char** argv) {
    if (std::getenv("DISPLAY") || std::getenv("KARVELON_XVFB_STARTED")) return;
    setenv("KARVELON_XVFB_STARTED", "1", 1);
    std::vector<char*> args;
    std::string screen = "-screen 0 " + std::to_string(kScreenWidth) + "x" +
                         std::to_string(kScreenHeight) + "x" + std::to_string(kScreenDepth) +
                         " -nolisten tcp";
    args.push_back(const_cast<char*>("xvfb-run"));
    args.push_back(const_cast<char*>("-a"));
    args.push_back(const_cast<char*>("-s"));
    args.push_back(screen.data());
    for (char** arg = argv; *arg; ++arg) args.push_back(*arg);
    args.push_back(nullptr);
    execvp("xvfb-run", args.data());
    std::perror("xvfb-run");
}

bool ScreenIsUsable() {
    const wxRect screen = wxDisplay(0u).GetGeometry();
    const int depth = wxDisplayDepth();
    if (screen.width >= kScreenWidth && screen.height >= kScreenHeight && depth >= kScreenDepth)
        return true;
    std::fprintf(stderr,
                 "GUI tests need a %dx%d screen of %d bits (have %dx%d, %d bits): run under\n"
                 "  xvfb-run -a -s \"-screen 0 1280x1024x24\" <test program>\n",
                 kScreenWidth, kScreenHeight, kScreenDepth, screen.width, screen.height, depth);
    return false;
}

}  // namespace

// KarvelonApp declares wxGetApp(); the harness's application is one.
karvelon::gui::KarvelonApp& wxGetApp() {
    return *static_cast<karvelon::gui::KarvelonApp*>(wxApp::GetInstance());
}

int main(int argc, char** argv) {
    RunUnderXvfbIfNoDisplay(argv);
    // Screenshots should not depend on the desktop the tests happen to run on.
    setenv("GTK_THEME", "Adwaita", 0);
    setenv("NO_AT_BRIDGE", "1", 0);
    setenv("GDK_BACKEND", "x11", 1);

    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new WindowLeakCheck);

    // A failed wx assertion fails the running test instead of opening a dialog.
    wxSetAssertHandler([](const wxString& file, int line, const wxString& func, const wxString& cond,
                          const wxString& msg) {
        ADD_FAILURE_AT(file.utf8_str(), line) << "wx assertion " << cond.utf8_string() << " in "
                                              << func.utf8_string() << ": " << msg.utf8_string();
    });
    wxApp::SetInstance(new HarnessApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start the wx application (no display?)\n");
        return 2;
    }
    int result = 2;
    if (ScreenIsUsable() && wxTheApp->CallOnInit()) {
        // The tests run from inside the main loop, as the program's command handlers do.
        wxTheApp->CallAfter([&result] {
            result = RUN_ALL_TESTS();
            wxTheApp->ExitMainLoop();
        });
        wxTheApp->OnRun();
        wxTheApp->OnExit();
    }
    wxEntryCleanup();
    return result;
}
