#pragma once
// The note shown in place of the coprocessor time when no coprocessor is
// installed, one per demonstration: 1 to 7 the calculations in menu order,
// 8 to 13 the graphics demonstrations.
#include <array>

#include "frame/language_file.h"

namespace demoscreen {

inline constexpr int kNotedDemonstrations = 13;

inline constexpr std::array<frame::MessageRef, kNotedDemonstrations> CoprocessorNoteTable{
    84, 85, 86, 87, 88, 89, 90, 78, 79, 80, 81, 82, 83};

// The text of the note for demonstration n (1 to 13); empty outside that range.
const char* CoprocessorNote(int n);

}  // namespace demoscreen
