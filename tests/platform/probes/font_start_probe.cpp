// A fresh process that starts the toolkit and then the font system, as the program does. The
// font system reads its configuration on a thread while the toolkit's settings load beside it,
// so nobody may change the environment or the locale meanwhile; and once it has returned, no
// thread it started may still read the environment, which the program may change at any time
// after (a read racing a change can crash it). Exits 1 on a read by another thread after the
// start, 3 on a change during it.
//
// With "measure" it prints instead how texts measure once the font system has started, or
// ("measure plain") once the toolkit has started it its own way.
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/init.h>

#include "platform/dialog_template.h"
#include "platform/fonts.h"
#include "platform/template_dialog.h"

extern char** environ;

namespace {

std::atomic<bool> starting{false};
std::atomic<bool> watching{false};
std::atomic<bool> strayRead{false};
std::atomic<bool> changedWhileStarting{false};
pid_t mainThread = 0;

template <typename Function>
Function Real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void NoteChange() {
    if (starting) changedWhileStarting = true;
}

}  // namespace

// Every library's reads and changes of the environment and the locale come here (the symbols
// are exported for them).
extern "C" char* getenv(const char* name) {
    if (gettid() != mainThread) {
        if (watching) strayRead = true;
        // The first read of another thread during the start is slowed down, so that a thread
        // left running past the start is still reading when it is watched.
        static std::atomic<bool> slowed{false};
        if (starting && !slowed.exchange(true)) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const std::size_t length = std::strlen(name);
    for (char** entry = environ; entry && *entry; ++entry)
        if (std::strncmp(*entry, name, length) == 0 && (*entry)[length] == '=') return *entry + length + 1;
    return nullptr;
}

extern "C" int setenv(const char* name, const char* value, int overwrite) {
    NoteChange();
    return Real<int (*)(const char*, const char*, int)>("setenv")(name, value, overwrite);
}

extern "C" int unsetenv(const char* name) {
    NoteChange();
    return Real<int (*)(const char*)>("unsetenv")(name);
}

extern "C" int putenv(char* entry) {
    NoteChange();
    return Real<int (*)(char*)>("putenv")(entry);
}

extern "C" char* setlocale(int category, const char* locale) {
    if (locale != nullptr) NoteChange();  // a null locale only asks
    return Real<char* (*)(int, const char*)>("setlocale")(category, locale);
}

namespace {

// Dialog units, and extents in a memory DC and in a window, of fonts of several faces and sizes.
int PrintMeasures() {
    using namespace karvelon::platform;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Measures");
    wxBitmap scratch(1, 1);
    wxMemoryDC dc(scratch);
    const char* const texts[] = {"The Karvelon", "Good luck, and may your numbers come up!", "0123456789"};
    for (const char* face : {"MS Sans Serif", "Arial", "Courier New", "Times New Roman"}) {
        for (int points : {8, 10, 14}) {
            DialogTemplate dialog;
            dialog.fontFace = face;
            dialog.fontPointSize = points;
            const wxFont font = TemplateFont(dialog);
            const DialogUnits units = DialogUnits::ForFont(font);
            std::printf("%s %d: units %d %d", face, points, units.baseX, units.baseY);
            dc.SetFont(font);
            frame->SetFont(font);
            for (const char* text : texts) {
                const wxSize inDc = dc.GetTextExtent(text), inWindow = frame->GetTextExtent(text);
                std::printf(", %dx%d %dx%d", inDc.x, inDc.y, inWindow.x, inWindow.y);
            }
            std::printf("\n");
        }
    }
    frame->Destroy();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool plain = argc > 2 && std::string(argv[2]) == "plain";
    mainThread = gettid();
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) return 2;
    starting = true;
    if (!plain) karvelon::platform::StartFontSystem(karvelon::platform::TemplateFont({}));
    starting = false;
    if (mode == "measure") {
        const int status = PrintMeasures();
        wxEntryCleanup();
        return status;
    }
    watching = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    watching = false;
    wxEntryCleanup();
    if (changedWhileStarting) return 3;
    return strayRead ? 1 : 0;
}
