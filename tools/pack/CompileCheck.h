#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace felt::pack {

// The VM's message when `source` does not compile, as "fileName:line: what", and nothing when it does.
// Nothing runs. It uses a VM of its own, so any thread may call it while another VM runs.
std::optional<std::string> CompileError(std::string_view source, const std::string& fileName);

}  // namespace felt::pack
