// The command line's own requests, answered before any window is made.
#pragma once

#include <optional>
#include <string>

// The text that the first of --help, -h or --version among the arguments asks for; nothing when
// none of them is there. Every other argument is ignored, so launchers may pass their own.
std::optional<std::string> CommandLineAnswer(int argc, const char* const argv[]);
