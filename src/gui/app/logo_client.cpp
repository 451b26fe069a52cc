#include "gui/app/logo_client.h"

#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include "core/ports/resources.h"

namespace karvelon::gui {

namespace {

wxBitmap LoadLogo(const Resources& resources, int logoId) {
    const auto bytes = resources.Load(ResourceLogo, logoId);
    if (!bytes || bytes->empty()) return wxBitmap();
    wxMemoryInputStream stream(bytes->data(), bytes->size());
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_BMP)) return wxBitmap();
    return wxBitmap(image);
}

}  // namespace

LogoClient::LogoClient(wxWindow* parent, const Resources& resources, int logoId)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
               wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS),
      logo_(LoadLogo(resources, logoId)) {
    SetBackgroundColour(ClientGrey());
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &LogoClient::OnPaint, this);
}

void LogoClient::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    dc.SetBackground(wxBrush(ClientGrey()));
    dc.Clear();
    if (!logo_.IsOk()) return;
    // Centred; a client area smaller than the logo shows its middle (negative offsets).
    const wxSize client = GetClientSize();
    dc.DrawBitmap(logo_, (client.x - logo_.GetWidth()) / 2, (client.y - logo_.GetHeight()) / 2);
}

}  // namespace karvelon::gui
