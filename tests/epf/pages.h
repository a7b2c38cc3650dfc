#pragma once

// Short ways to read a page and to look at it.

#include <source_location>
#include <string>

#include "support/client.h"
#include "support/sample_pages.h"

namespace vellumar::test {

using Page = ComPtr<IVQNPageObjectInstance>;
using Factory = ComPtr<IVQNEPFFactory>;

Factory NewPageFactory();

Page ReadPage(const StreamBuilder& data, const Factory& factory = NewPageFactory());

// The description of a read that has to fail with that result and leave the page's place alone.
std::wstring FailureOf(const VARIANT& data, HRESULT result = E_FAIL, const Factory& factory = NewPageFactory());

// The beginning of most streams: one of each plain format, a report, a page and an open section. The report's first
// two definitions are kField and kText.
PageBuilder OpenSection();
inline constexpr page::Index kField = 0, kText = 1;

// What a script finds along a path of properties and item numbers, such as "SectionInstances.0.Width".
Variant ValueAt(IUnknown* object, const std::string& path);
ComPtr<IDispatch> At(const ComPtr<IUnknown>& object, const std::string& path);
ComPtr<IDispatch> ObjectOf(const ComPtr<IUnknown>& page, int index, int section = 0);

// Checks a list such as "Width=5 Visible=true Border=null LineColor=#FF ToolTipText= Path=[1,2]".
void ExpectValues(const ComPtr<IUnknown>& object, const std::string& values,
                  std::source_location where = std::source_location::current());

}  // namespace vellumar::test
