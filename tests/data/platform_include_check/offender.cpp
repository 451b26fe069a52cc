// Fixture for the platform include check: a platform file may not reach the windows.
#include "gui/common/message_window.h"
