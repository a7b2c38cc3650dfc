// Prints an outline of each file of page data or group-tree data, as the registered DLL reads it.
//
//   outline FILE...

#include <windows.h>
#include <comdef.h>
#include <fcntl.h>
#include <io.h>
#include <wrl/client.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <type_traits>

#include "support/stream_builder.h"
#include "vellumar.h"

namespace {

using Microsoft::WRL::ComPtr;
using std::to_wstring;
using std::wstring;

// GetErrorInfo takes the thread's error object away, so each one is reported once. The exception
// owns that reference and releases it. Where the server left none, the pointer stays null and the
// description is empty.
void Check(HRESULT result) {
  if (SUCCEEDED(result)) return;
  IErrorInfo* information = nullptr;
  GetErrorInfo(0, &information);
  throw _com_error(result, information);
}

// What a getter answers, as a number, a string or a smart pointer.
template <class I, class Owner, class T>
auto Get(const ComPtr<I>& object, HRESULT (STDMETHODCALLTYPE Owner::*getter)(T*)) {
  // The getter hands over the string it allocated. The _bstr_t takes it without a copy and frees
  // it once the wstring is built. A null BSTR counts as empty text, since a wstring cannot be
  // built from a null pointer.
  if constexpr (std::is_same_v<T, BSTR>) {
    BSTR text = nullptr;
    Check((object.Get()->*getter)(&text));
    return text ? wstring(_bstr_t(text, /*fCopy=*/false)) : wstring();
  } else if constexpr (std::is_pointer_v<T>) {
    // A getter may succeed and still give null, so callers must expect an empty pointer here.
    ComPtr<std::remove_pointer_t<T>> child;
    Check((object.Get()->*getter)(&child));
    return child;
  } else {
    T value{};
    Check((object.Get()->*getter)(&value));
    return value;
  }
}

// Reads the count once, then fetches items from index 0 up. Each item holds its own reference, so
// the vector stays valid after the collection is released. The collection itself must not be null.
template <class Item, class Collection>
std::vector<ComPtr<Item>> ItemsOf(const ComPtr<Collection>& collection) {
  std::vector<ComPtr<Item>> items(Get(collection, &Collection::get_Count));
  for (size_t i = 0; i < items.size(); ++i) Check(collection->get_Item(static_cast<long>(i), &items[i]));
  return items;
}

// The HRESULT is dropped on purpose: an object without the interface leaves the answer null, which
// callers use as a test of its kind.
template <class I>
ComPtr<I> As(const auto& object) {
  ComPtr<I> answer;
  object.As(&answer);
  return answer;
}

void Print(int depth, const wstring& line) { std::wcout << wstring(2 * depth, L' ') << line << L'\n'; }

// On one line, and nothing for no text. A wrapped line keeps the space it broke at, which the joint replaces.
wstring Quoted(const wstring& text) {
  wstring quoted;
  for (const wchar_t letter : text) {
    if (letter == L'\n') {
      // If nothing but spaces came before, find_last_not_of gives npos, and adding one wraps to 0,
      // so all of them go. "Order 3 \r\nshipped" becomes "Order 3 / shipped".
      quoted.erase(quoted.find_last_not_of(L' ') + 1);
      quoted += L" / ";
    } else if (letter != L'\r') {
      quoted += letter;
    }
  }
  return text.empty() ? L"" : L" \"" + quoted + L'"';
}

wstring Pair(long a, const wchar_t* separator, long b) { return to_wstring(a) + separator + to_wstring(b); }

// The index is unsigned, so a negative kind turns into a huge one and gets the first name, just as
// a kind past the end does.
template <size_t kSize>
wstring NameAt(const wchar_t* const (&names)[kSize], size_t index) {
  return index < kSize ? names[index] : names[0];
}

// The position is the value of get_Kind, so the order must not change: 4 gives "Detail". Entry 0
// also serves kinds beyond the table.
constexpr const wchar_t* kSectionKinds[] = {L"Section",      L"Report header", L"Page header",
                                            L"Group header", L"Detail",        L"Group footer",
                                            L"Section",      L"Page footer",   L"Report footer"};

// Indexed by get_Kind as well: 9 gives "Subreport", and 18 or more gives "Object".
constexpr const wchar_t* kObjectKinds[] = {L"Object",     L"Field",     L"Cell",     L"Number",      L"Number cell",
                                           L"Text",       L"Text cell", L"String",   L"String cell", L"Subreport",
                                           L"OLE object", L"Chart",     L"Picture",  L"Map",         L"Placeholder",
                                           L"Cross-tab",  L"OLAP grid", L"OLAP head"};

// Declared ahead because the printing is mutually recursive: an object may hold further objects or
// a whole page.
void PrintPage(const ComPtr<IVQNPageObjectInstance>& page, int depth);
void PrintObjects(const ComPtr<IVQNReportObjectInstances>& objects, int depth);

void PrintObject(const ComPtr<IVQNReportObjectInstance>& object, int depth) {
  using I = IVQNReportObjectInstance;
  // The heading or the grid of an OLAP object may come as null, and then prints nothing.
  if (!object) return;
  wstring line = NameAt(kObjectKinds, Get(object, &I::get_Kind));
  if (const auto subreport = As<IVQNSubreportObjectInstanceBase>(object)) {
    line += Quoted(Get(subreport, &IVQNSubreportObjectInstanceBase::get_SubreportName));
  } else if (const auto text = As<IVQNTextObjectInstance>(object)) {
    Get(text, &IVQNTextObjectInstance::get_Paragraphs);  // An object that has none fails GetObjectText until this read.
  }
  line += Quoted(Get(object, &I::GetObjectText));
  line += L" at " + Pair(Get(object, &I::get_OffsetX), L",", Get(object, &I::get_OffsetY));
  Print(depth, line + L", " + Pair(Get(object, &I::get_Width), L" x ", Get(object, &I::get_Height)));

  // Children are printed one level deeper, by the first interface that the object answers to. An
  // object with none of these ends the recursion.
  if (const auto grid = As<IVQNCrossTabObjectInstance>(object)) {
    PrintObjects(Get(grid, &IVQNCrossTabObjectInstance::get_InGridReportObjectInstances), depth + 1);
  } else if (const auto head = As<IVQNOlapSectHeadObjectInstance>(object)) {
    PrintObjects(Get(head, &IVQNOlapSectHeadObjectInstance::get_InSectHeadObjectInstances), depth + 1);
  } else if (const auto olap = As<IVQNOlapObjectInstance>(object)) {
    PrintObject(Get(olap, &IVQNOlapObjectInstance::get_SectionHeadingInstance), depth + 1);
    PrintObject(Get(olap, &IVQNOlapObjectInstance::get_GridObjectInstance), depth + 1);
  } else if (const auto subreport = As<IVQNSubreportObjectInstance>(object)) {
    ComPtr<IVQNPageObjectInstance> page;
    // Not passed to Check, so a subreport whose page cannot be had is still listed, with nothing
    // below it, and the outline goes on.
    if (SUCCEEDED(subreport->get_SubreportPageObject(&page))) PrintPage(page, depth + 1);
  }
}

void PrintObjects(const ComPtr<IVQNReportObjectInstances>& objects, int depth) {
  for (const auto& object : ItemsOf<IVQNReportObjectInstance>(objects)) PrintObject(object, depth);
}

void PrintDrawing(const wchar_t* kind, const ComPtr<IVQNDrawingObjectInstance>& drawing, int depth) {
  using I = IVQNDrawingObjectInstance;
  // The parentheses make a wstring first; two bare pointers cannot be added.
  Print(depth, kind + (L" from " + Pair(Get(drawing, &I::get_StartX), L",", Get(drawing, &I::get_StartY))) + L" to " +
                   Pair(Get(drawing, &I::get_EndX), L",", Get(drawing, &I::get_EndY)));
}

// Sections come first, each with its objects, then the lines and the boxes. For a page at depth 0,
// sections are indented by two spaces and their objects by four.
void PrintPage(const ComPtr<IVQNPageObjectInstance>& page, int depth) {
  using I = IVQNPageObjectInstance;
  Print(depth, L"Page " + to_wstring(Get(page, &I::get_PageNumber)) + Quoted(Get(page, &I::get_ReportTitle)) + L", " +
                   Pair(Get(page, &I::get_PageWidth), L" x ", Get(page, &I::get_PageHeight)));
  for (const auto& section : ItemsOf<IVQNSectionInstance>(Get(page, &I::get_SectionInstances))) {
    Print(depth + 1, NameAt(kSectionKinds, Get(section, &IVQNSectionInstance::get_Kind)) +
                         Quoted(Get(section, &IVQNSectionInstance::get_GroupNamePath)));
    PrintObjects(Get(section, &IVQNSectionInstance::get_ReportObjectInstances), depth + 2);
  }
  for (const auto& line : ItemsOf<IVQNLineObjectInstance>(Get(page, &I::get_LineObjectInstances))) {
    PrintDrawing(L"Line", line, depth + 1);
  }
  for (const auto& box : ItemsOf<IVQNBoxObjectInstance>(Get(page, &I::get_BoxObjectInstances))) {
    PrintDrawing(L"Box", box, depth + 1);
  }
}

// Prints each group before its subgroups. The parent's own name is left out, so the root never
// shows. A node without subgroups ends the recursion.
void PrintGroups(const ComPtr<IVQNGroupTreeNode>& parent, int depth) {
  for (const auto& group : ItemsOf<IVQNGroupTreeNode>(Get(parent, &IVQNGroupTreeNode::get_SubGroupNodes))) {
    Print(depth, Get(group, &IVQNGroupTreeNode::get_GroupName));
    PrintGroups(group, depth + 1);
  }
}

template <class I>
ComPtr<I> Create(REFCLSID clsid) {
  ComPtr<I> object;
  Check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&object)));
  return object;
}

// Data that is no group tree is taken for a page, unless the file's name says otherwise.
void PrintFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // Any failure to open is reported as a missing file. Check serves here just to throw.
  if (!file) Check(STG_E_FILENOTFOUND);
  const _variant_t data = vellumar::test::ToVariant(std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {}));

  ComPtr<IVQNGroupTree> tree;
  // The result is kept rather than checked, since a refusal may only mean that the data is a page.
  const HRESULT as_tree = Create<IVQNETFFactory>(__uuidof(ETFFactory))->GetGroupTree(data, &tree);
  // For an .etf file the tree's own error is thrown, instead of the one that reading it as a page
  // would give.
  if (SUCCEEDED(as_tree) || path.extension() == L".etf") {
    Check(as_tree);
    Print(0, L"Groups");
    PrintGroups(Get(tree, &IVQNGroupTree::get_TreeRoot), 1);
  } else {
    ComPtr<IVQNPageObjectInstance> page;
    Check(Create<IVQNEPFFactory>(__uuidof(EPFFactory))->GetPageObject(data, &page));
    PrintPage(page, 0);
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // Lets names outside the console's code page come out as UTF-8. From here on, these streams take
  // wide output only.
  for (FILE* stream : {stdout, stderr}) _setmode(_fileno(stream), _O_U8TEXT);
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 2;
  for (int i = 1; i < argc; ++i) {
    try {
      // A file refused as a tree but read as a page may leave an error object behind. Without
      // this, a later file that cannot be opened would be reported with that old description.
      SetErrorInfo(0, nullptr);
      PrintFile(argv[i]);
    } catch (const _com_error& error) {
      const _bstr_t description = error.Description();
      std::wcerr << std::filesystem::path(argv[i]).filename().wstring() << L": "
                 << (description.length() ? wstring(description) : error.ErrorMessage()) << L'\n';
      // The first file that fails ends the run, so those after it are not printed.
      return 1;
    }
  }
  // By now PrintFile has released its COM pointers, which must happen before COM closes.
  CoUninitialize();
  return 0;
}
