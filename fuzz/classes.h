#pragma once

// The scriptable classes of both DLLs.

#include <algorithm>
#include <vector>

#include "support/type_browser.h"

namespace vellumar::fuzz {

inline const std::vector<test::Class>& AllClasses() {
  static const std::vector<test::Class> all = [] {
    std::vector<test::Class> classes = test::ProductClasses();
    classes.insert(classes.end(), test::CompanionClasses().begin(), test::CompanionClasses().end());
    return classes;
  }();
  return all;
}

inline bool IsCollection(const test::Class& of) {
  return std::ranges::count(of.properties, test::kCountId, &test::Property::id);
}

}  // namespace vellumar::fuzz
