// Fixture for the core include check: a core file may not reach the windows.
#include "gui/common/message_window.h"
