// Fixture for the core include check: a core file may not reach the platform layer.
#include "platform/pumps.h"
