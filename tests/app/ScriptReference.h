#pragma once

#include <string>

#include "script/binding/ClassRegistry.h"

namespace felt::test {

// The text of docs/script-reference.md.
std::string WriteScriptReference(const script::ClassRegistry::Map& classes);

}  // namespace felt::test
