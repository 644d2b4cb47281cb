"""English messages of the language file ENGLISH.TXT (UTF-8 here, CP437 on disk).

A "\n" inside a message becomes CR LF in the file. Where each message is shown
and how long it may be is checked by tests/data_files/message_layout_test.cpp.
"""

FILE_NAME = "ENGLISH.TXT"
KEY = "E"
DESCRIPTION = "E = English (press Shift+E)"

MESSAGES = {
    # Main menu items, heading, title and help rows.
    1: "Applications that profit from a coprocessor",
    2: "Fractals: curves, a tree, a fern, a Julia set",
    3: "Earth and Moon: a 3D animation",
    4: "Calculations: emulation against coprocessor",
    5: "Exit the program",
    6: "Main Menu",
    7: "Floating-Point Coprocessor Demonstration",
    8: "Move the bar with the arrow keys, Home and End.",
    9: "Press Enter to start the highlighted entry.",

    # Fractal submenu.
    10: "Hilbert curve",
    11: "Branching tree",
    12: "Twin dragon curve",
    13: "Fern by random iteration",
    14: "Julia set",
    15: "Back to the main menu",
    16: "Fractal Demonstrations",
    17: "Press any key to return to the menu.",

    # Applications list.
    18: "The applications list APPLLST.TXT cannot be read.\n"
        "It must be in the same directory as the program.",
    19: "There is not enough memory for the applications list APPLLST.TXT,\n"
        "or the file holds no complete line.",
    20: "Arrows, PgUp, PgDn, Home, End, Ctrl+Home, Ctrl+End: move    Esc: back",
    21: "Applications that profit from a floating-point coprocessor",
    22: "Programs of these kinds spend much of their time on floating-point work:",

    # Shared texts of the demonstrations.
    23: "Press Esc to stop the demonstration.",
    24: "Press Enter while drawing to switch between coprocessor and emulation.",
    25: "Compound interest, credited every hour",
    26: "Coprocessor mode - the arithmetic runs in hardware",
    27: "Emulation mode - the arithmetic runs in software",

    # Start-up checks.
    28: "This program needs an EGA or VGA display adapter,\n"
        "but none was found in this computer.\n"
        "\n"
        "Press any key to end the program.",
    29: "No floating-point coprocessor was found in this computer.\n"
        "\n"
        "The demonstrations will run with the software emulator only. Each of them\n"
        "tells you how much faster it would be with a coprocessor.\n"
        "\n"
        "Press Enter to continue with emulation, or Esc to quit.",

    30: "Press Esc to stop the drawing.",
    31: "The picture shows the Mandelbrot set: the points c for which the "
        "iteration that replaces z by z\u00b2 + c, started at zero, stays "
        "bounded. Starting the same iteration at every point of the screen "
        "with one fixed c gives a Julia set. The program now computes the "
        "Julia set of c = 0.1089 - 0.6705i pixel by pixel, with up to 32 "
        "iterations for each of more than 200,000 points. If a coprocessor "
        "is installed, it always does this work. Press Enter to start, or "
        "Esc to go back.",

    # Calculation submenu labels (34, 35 and 39 are not shown).
    32: "Compound interest, hourly",
    33: "Loss of value, daily",
    34: "(not used)",
    35: "(not used)",
    36: "Table of sines",
    37: "Table of square roots",
    38: "Table of arc tangents",
    39: "(not used)",
    40: "Division by 3.14159",
    41: "Multiplication by 3.14159",
    42: "Back to the main menu",
    43: "Calculation Demonstrations",
    44: "Press any key to return to the calculation menu.",

    # Descriptions of calculations 1 to 7.
    45: "A deposit of $2000 earns 9.8 percent interest a year, credited "
        "every hour: in one year the interest is worked out and added 8760 "
        "times, and every new balance is shown.\n"
        "\n"
        "First the software emulator does the arithmetic, then the "
        "coprocessor, if one is installed. The times appear on the left.",
    46: "A machine worth $10000 loses 4 percent of its value a year, "
        "booked day by day: 365 steps a year for 25 years, 9125 steps in "
        "all. In the end it is worth about $3679, close to 10000 divided "
        "by e.\n"
        "\n"
        "First the software emulator does the arithmetic, then the "
        "coprocessor, if one is installed.",
    47: "The sine of 2000 angles from 0 to 5 radians is computed and shown "
        "one after the other.\n"
        "\n"
        "The emulator builds every sine from a long series of additions "
        "and multiplications in software; the coprocessor does most of "
        "the work in hardware.",
    48: "The square roots of 2000 numbers from 0 to 5 are computed and "
        "shown one after the other.\n"
        "\n"
        "The coprocessor finds a square root with a single instruction; "
        "the emulator needs a long series of integer operations for each "
        "one.",
    49: "The arc tangents of 2000 numbers from 0 to 5 are computed, in "
        "radians, and shown one after the other.\n"
        "\n"
        "The coprocessor has an instruction of its own for the arc "
        "tangent; the emulator has to build it from many basic "
        "operations.",
    50: "2000 numbers from 1 to 6 are divided by 3.14159 and the results "
        "shown one after the other.\n"
        "\n"
        "Division is the slowest of the four basic operations in "
        "software: the emulator works through the digits bit by bit, the "
        "coprocessor divides in hardware.",
    51: "2000 numbers from 0 to 5 are multiplied by 3.14159 and the "
        "results shown one after the other.\n"
        "\n"
        "Even one multiplication costs the emulator dozens of integer "
        "instructions; the coprocessor does it with a single one.",

    # Calculation titles 2 to 7 (title 1 is message 25).
    52: "Loss of value, booked every day",
    53: "Sine table: 2000 values from 0 to 5",
    54: "Square-root table: 2000 values from 0 to 5",
    55: "Arc-tangent table: 2000 values from 0 to 5",
    56: "Division table: x / 3.14159 for x from 1 to 6",
    57: "Multiplication table: x * 3.14159 for x from 0 to 5",

    58: "A floating-point coprocessor is installed in this computer.\n"
        "\n"
        "The demonstrations of this program do the same floating-point work\n"
        "twice: first with the software emulator, which imitates every operation\n"
        "with ordinary integer instructions, then on the coprocessor, which does\n"
        "it in hardware. Both runs are timed, so you can compare them yourself.\n"
        "\n"
        "Press any key to continue.",

    # Time display and the line shown when no coprocessor is installed.
    59: "Elapsed time in",
    60: "Coprocessor mode",
    61: "Emulation mode",
    62: "(not used)",
    63: "would have been",
    64: ".",
    65: "Number of values:",

    # Closing screen.
    66: "Floating-Point Coprocessor Demonstration",
    67: "The same work was done twice in this program:",
    68: "by the software emulator, one integer step at a time,",
    69: "and by the coprocessor, directly in hardware.",
    70: "Thank you for watching!",
    71: "This computer has a coprocessor. Every program that computes with "
        "floating-point numbers gains from it at once, without any change "
        "to the program.",
    72: "Press any key to end the program.",

    # Earth-Moon demonstration.
    73: "Press any key to return to the main menu.",
    74: "Every frame of this animation is computed in floating point: "
        "rotation, perspective and the test for hidden faces. Choose who "
        "does the arithmetic:",
    75: "Press 1 to run on the coprocessor.",
    76: "Press 2 to run under software emulation.",

    77: "Not enough free memory: the number above is the count of free bytes,\n"
        "but the program needs at least 64000.\n"
        "\n"
        "Press any key to end the program.",

    # Coprocessor notes of the graphics demonstrations (78 to 83) and of
    # calculations 1 to 7 (84 to 90).
    78: "up to 5 times faster",
    79: "up to 7 times faster",
    80: "up to 8 times faster",
    81: "up to 6 times faster",
    82: "up to 6 times faster",
    83: "up to 4 times faster",
    84: "up to 3 times faster",
    85: "up to 4 times faster",
    86: "up to 6 times faster",
    87: "up to 4 times faster",
    88: "up to 6 times faster",
    89: "up to 3 times faster",
    90: "up to 3 times faster",

    91: "The graphics driver could not be registered.\n"
        "\n"
        "Press any key to end the program.",
    92: "This computer has no coprocessor. Installing one would speed up "
        "every program that computes with floating-point numbers, without "
        "any change to the programs.",
}
