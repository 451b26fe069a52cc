// Fixture for the core include check: this file must be refused.
#include <wx/string.h>
