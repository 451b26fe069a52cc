#pragma once
// Printed output for the GUI tests: PDFs in the test output folder, read back with poppler's
// tools, and GTK's file printer pointed at a chosen PDF.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/cmndata.h>
#include <wx/gtk/print.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "gui_support/gui_test.h"

namespace karvelon::testing {

// What a shell command writes to standard output.
inline std::string Shell(const std::string& command) {
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return output;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) output.append(buffer.data(), n);
    return output;
}

// <build>/test-output/<name>.pdf
inline std::string PdfPath(const std::string& name) {
    std::string path = OutputPath(name);
    return path.replace(path.size() - 4, 4, ".pdf");
}

// The number of pages pdfinfo reports, -1 when it cannot read the file.
inline int PageCount(const std::string& pdf) {
    const std::string info = Shell("pdfinfo '" + pdf + "'");
    const auto at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// The text of one page by pdftotext with the given option ("-layout", or "-raw" for the order
// it was drawn in).
inline std::string PdfPageText(const std::string& pdf, int page, const std::string& option) {
    const std::string n = std::to_string(page);
    return Shell("pdftotext " + option + " -f " + n + " -l " + n + " '" + pdf + "' -");
}

// GTK's print settings under wx's print data, to point its file printer at a PDF.
inline void PrintToFileSettings(wxPrintData& data, const std::string& pdf) {
    using Set = void (*)(void*, const char*, const char*);
    const auto set = reinterpret_cast<Set>(dlsym(RTLD_DEFAULT, "gtk_print_settings_set"));
    ASSERT_NE(set, nullptr);
    data.SetPrinterName("Print to File");
    data.SetFilename(wxString::FromUTF8(pdf));
    data.ConvertToNative();
    void* config = static_cast<wxGtkPrintNativeData*>(data.GetNativeData())->GetPrintConfig();
    set(config, "printer", "Print to File");
    set(config, "output-file-format", "pdf");
    set(config, "output-uri", ("file://" + pdf).c_str());
}

}  // namespace karvelon::testing
