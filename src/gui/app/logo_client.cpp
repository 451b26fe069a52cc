#include "gui/app/logo_client.h"

#include <cstring>

#include <wx/dcclient.h>
#include <wx/image.h>

#include "core/ports/resources.h"

namespace karvelon::gui {

namespace {

wxImage ToImage(const DecodedBitmap& bitmap) {
    wxImage image(bitmap.width, bitmap.height, false);
    std::memcpy(image.GetData(), bitmap.rgb.data(), bitmap.rgb.size());
    return image;
}

wxRect ToRect(const MediaRect& area) {
    return wxRect(wxPoint(area.left, area.top), wxPoint(area.right, area.bottom));
}

}  // namespace

LogoClient::LogoClient(wxWindow* parent, const Resources& resources, int logoId)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
               wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS) {
    SetBackgroundColour(ClientGrey());
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &LogoClient::OnPaint, this);
    Bind(wxEVT_SIZE, &LogoClient::OnSize, this);
    // Centred, loaded when first shown, drawn even while the frame is not yet on the screen.
    logo_ = std::make_unique<wpBitmapData>(logoId, &resources, pictures_, this, PlaceCentred, MediaPoint{},
                                           0, 1, 1, 1, ResourceLogo);
    logo_->Show();
}

LogoClient::~LogoClient() {
    logo_.reset();  // before the table it is registered in
}

wxBitmap LogoClient::Logo() const {
    const DecodedBitmap* bitmap = logo_ ? logo_->Bitmap() : nullptr;
    return bitmap != nullptr ? wxBitmap(ToImage(*bitmap)) : wxBitmap();
}

const wxBitmap& LogoClient::Converted(const DecodedBitmap& bitmap) {
    // Made once: each repaint only copies the bitmap.
    if (convertedFrom_ != bitmap.rgb.data() || !converted_.IsOk()) {
        converted_ = wxBitmap(ToImage(bitmap));
        convertedFrom_ = bitmap.rgb.data();
    }
    return converted_;
}

bool LogoClient::DrawBitmap(const DecodedBitmap& bitmap, int x, int y) {
    if (painting_ == nullptr || bitmap.width <= 0 || bitmap.height <= 0) return false;
    painting_->DrawBitmap(Converted(bitmap), x, y);
    return true;
}

bool LogoClient::DrawStretched(const DecodedBitmap& bitmap) {
    if (painting_ == nullptr || bitmap.width <= 0 || bitmap.height <= 0) return false;
    const wxSize client = GetClientSize();
    if (client.x <= 0 || client.y <= 0) return true;
    painting_->DrawBitmap(wxBitmap(ToImage(bitmap).Scale(client.x, client.y)), 0, 0);
    return true;
}

void LogoClient::FillGrey(const MediaRect& area) {
    // Outside a paint the grey comes with the repaint the picture asks for.
    if (painting_ == nullptr) return;
    painting_->SetPen(*wxTRANSPARENT_PEN);
    painting_->SetBrush(wxBrush(ClientGrey()));
    painting_->DrawRectangle(ToRect(area));
}

void LogoClient::Repaint(const MediaRect& area) { RefreshRect(ToRect(area), false); }

void LogoClient::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    dc.SetBackground(wxBrush(ClientGrey()));
    dc.Clear();
    painting_ = &dc;
    pictures_.Paint(this);
    painting_ = nullptr;
}

void LogoClient::OnSize(wxSizeEvent& event) {
    pictures_.Resized(this);
    event.Skip();
}

}  // namespace karvelon::gui
