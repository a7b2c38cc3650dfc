#pragma once

#include <initializer_list>
#include <string>

#include "support/client.h"
#include "support/xml.h"

namespace vellumar::test {

using ReportObject = IVQNReportObjectInstance;

// A new object of the class with that name, through its ProgID.
template <class I = ReportObject>
ComPtr<I> New(const std::wstring& name) {
  CLSID clsid;
  Ok(CLSIDFromProgID((L"QuillonReports." + name).c_str(), &clsid));
  return Create<I>(clsid);
}

// The text that the object saves for one property. Unlike a getter, saving supplies no default.
inline std::wstring Saved(const ComPtr<IUnknown>& object, const wchar_t* property) {
  return InnerXml(ElementAt(SaveToElement(object.Get()), property));
}

inline ComPtr<IStrings> StringsOf(std::initializer_list<const wchar_t*> texts) {
  const auto strings = Create<IStrings>(CLSID_Strings);
  for (const wchar_t* text : texts) Ok(strings->Add(Bstr(text).Get()));
  return strings;
}

// A stream over global memory, positioned at its end.
inline ComPtr<IStream> StreamOf(const std::string& bytes) {
  ComPtr<IStream> stream;
  Ok(CreateStreamOnHGlobal(nullptr, TRUE, &stream));
  Ok(stream->Write(bytes.data(), bytes.size(), nullptr));
  return stream;
}

inline ComPtr<IVQNGroupTreeNodeID> GroupAt(long position, const wchar_t* name) {
  SafeArray path(SafeArrayCreateVector(VT_I4, 0, 1));
  *static_cast<long*>(path->pvData) = position;
  const auto group = New<IVQNGroupTreeNodeID>(L"GroupTreeNodeID");
  Ok(group->put_GroupLevel(1));
  Ok(group->put_GroupPath(Variant(std::move(path), VT_I4)));
  Ok(group->put_GroupName(Bstr(name).Get()));
  return group;
}

inline ComPtr<IReportPartBookmark> BookmarkOf(const wchar_t* first, const wchar_t* second, const wchar_t* own) {
  const auto id = Create<IReportPartID>(CLSID_ReportPartID);
  Ok(id->put_FirstString(Bstr(first).Get()));
  Ok(id->put_SecondString(Bstr(second).Get()));
  const auto bookmark = Create<IReportPartBookmark>(CLSID_ReportPartBookmark);
  Ok(bookmark->put_ReportPartID(id.Get()));
  Ok(bookmark->put_Bookmark(Bstr(own).Get()));
  return bookmark;
}

}  // namespace vellumar::test
