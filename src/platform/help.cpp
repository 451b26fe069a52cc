#include "platform/help.h"

#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/html/helpctrl.h>
#include <wx/stdpaths.h>
#include <wx/toplevel.h>

namespace karvelon::platform {

namespace {

constexpr int kStyle = wxHF_DEFAULT_STYLE & ~wxHF_BOOKMARKS;  // bookmarks would need a config file

// The book is a zip: its pages are read through the archive file system.
void EnsureArchiveHandler() {
    static bool added = false;
    if (added) return;
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
    added = true;
}

// The running modal dialog that owner belongs to, if any.
wxDialog* ModalOwner(wxWindow* owner) {
    if (!owner) return nullptr;
    auto* dialog = wxDynamicCast(wxGetTopLevelParent(owner), wxDialog);
    return dialog && dialog->IsModal() ? dialog : nullptr;
}

bool Display(wxHtmlHelpController& controller, int what, int contextId) {
    switch (what) {
    case 0: return controller.DisplayContents();
    case 1: return controller.DisplayIndex();
    default: return controller.Display(contextId);
    }
}

}  // namespace

std::string Help::BookBesideProgram() {
    wxFileName book(wxStandardPaths::Get().GetExecutablePath());
    book.SetFullName("karvelon.htb");
    return book.GetFullPath().utf8_string();
}

Help::Help(std::string bookPath) : bookPath_(std::move(bookPath)) {
    EnsureArchiveHandler();
    modeless_ = std::make_unique<wxHtmlHelpController>(kStyle);
    modeless_->SetShouldPreventAppExit(false);
    loaded_ = wxFileName::FileExists(wxString::FromUTF8(bookPath_)) &&
              modeless_->AddBook(wxFileName(wxString::FromUTF8(bookPath_)));
}

Help::~Help() { Close(); }

bool Help::HasTopic(int contextId) const {
    return loaded_ && !modeless_->GetHelpData()->FindPageById(contextId).empty();
}

bool Help::ShowContents(wxWindow* owner) { return Show(What::Contents, 0, owner); }
bool Help::ShowIndex(wxWindow* owner) { return Show(What::Index, 0, owner); }

bool Help::ShowTopic(int contextId, wxWindow* owner) {
    if (!HasTopic(contextId)) {
        Show(What::Contents, 0, owner);
        return false;
    }
    return Show(What::Topic, contextId, owner);
}

bool Help::Show(What what, int contextId, wxWindow* owner) {
    if (!loaded_) return false;
    const int kind = what == What::Contents ? 0 : what == What::Index ? 1 : 2;
    if (wxDialog* modal = ModalOwner(owner)) {
        // A help dialog of its own, modal over the asking dialog; returns once closed.
        wxHtmlHelpController help(kStyle | wxHF_DIALOG | wxHF_MODAL, modal);
        help.SetShouldPreventAppExit(false);
        if (!help.AddBook(wxFileName(wxString::FromUTF8(bookPath_)))) return false;
        return Display(help, kind, contextId);
    }
    // The modeless window has no parent: it outlives whichever window asked first.
    return Display(*modeless_, kind, contextId);
}

wxHtmlHelpWindow* Help::OpenWindow() const {
    return modeless_->GetFrame() ? modeless_->GetHelpWindow() : nullptr;
}

void Help::Close() {
    if (modeless_ && modeless_->GetFrame()) modeless_->Quit();
}

}  // namespace karvelon::platform
