#pragma once

#include <istream>
#include <string_view>

namespace playtest {

class Driver;

/// Runs the commands as they are read. At the first that fails, it prints `name`, the line's number and the reason,
/// and returns false.
bool RunScript(Driver& driver, std::istream& script, std::string_view name);

}  // namespace playtest
