#pragma once

#include <span>

#include "com/com_class.h"

namespace vellumar {

// What a DLL serves. The entry points are the same for every DLL and work from this.
struct Server {
  std::span<const ComClass* const> classes;
  // In the order of the module's TYPELIB resources, which count from 1.
  std::span<const TypeLibrary* const> libraries;
  // A library of another module whose interfaces the IDL compiler has copied into one of these.
  const TypeLibrary* imported = nullptr;
  // The DLL only stands in for components that a host may have installed itself, and leaves their registration alone.
  bool yields_to_others = false;
};

// Each DLL defines its own.
extern const Server kServer;

}  // namespace vellumar
