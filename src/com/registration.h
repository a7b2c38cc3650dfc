#pragma once

#include "com/server.h"

namespace vellumar {

// Writes the keys of every class in table order, then the type libraries. Raises the first failure.
void RegisterServer(const Server& server);

// Removes as much of that as it can.
void UnregisterServer(const Server& server) noexcept;

}  // namespace vellumar
