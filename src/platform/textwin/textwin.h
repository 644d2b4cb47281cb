#pragma once
// The text-window kit: windows on virtual screens, the attribute table,
// keyboard reading, the time of day and the close-down.
#include "platform/textwin/attributes.h"
#include "platform/textwin/keys.h"
#include "platform/textwin/kit.h"
#include "platform/textwin/packed_time.h"
#include "platform/textwin/window.h"
#include "platform/textwin/write.h"
