#pragma once

#include <objbase.h>

#include <memory>

namespace vellumar {

// Asking the registry for a class costs a hundred times what making the object does. So the scopes that a thread makes
// in one module share the class objects found, until the last of them is gone.
//
// Every Load opens a scope. A class whose objects another module loads by the thousand also holds one as a member:
// its loads are all outermost ones here, and so the objects already loaded keep the class objects for the next.
// A scope may be destroyed on any thread.
class LoadScope {
 public:
  LoadScope();

  // The class object for a type name of the archive, alive as long as this scope. Only for the thread that made it.
  IClassFactory* ClassObject(const wchar_t* type_name) const;

 private:
  class ClassObjects;

  std::shared_ptr<ClassObjects> class_objects_;
};

}  // namespace vellumar
