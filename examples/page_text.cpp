// Prints the text of every object on a page.
//
//   page_text FILE.epf

#include <windows.h>
#include <comdef.h>
#include <fcntl.h>
#include <io.h>
#include <wrl/client.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "vellumar.h"

using Microsoft::WRL::ComPtr;

// Throws a failure with the description that the server left for it.
void Check(HRESULT result) {
  if (SUCCEEDED(result)) return;
  IErrorInfo* information = nullptr;
  GetErrorInfo(0, &information);
  throw _com_error(result, information);
}

_variant_t ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) Check(STG_E_FILENOTFOUND);
  const std::vector<char> bytes(std::istreambuf_iterator<char>(file), {});
  _variant_t data;
  data.parray = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
  if (!data.parray) Check(E_OUTOFMEMORY);
  data.vt = VT_ARRAY | VT_UI1;
  std::ranges::copy(bytes, static_cast<char*>(data.parray->pvData));
  return data;
}

void PrintSection(IVQNSectionInstance* section) {
  ComPtr<IVQNReportObjectInstances> objects;
  long count = 0;
  Check(section->get_ReportObjectInstances(&objects));
  Check(objects->get_Count(&count));
  for (long i = 0; i < count; ++i) {
    ComPtr<IVQNReportObjectInstance> object;
    BSTR text = nullptr;  // Stays null for an object that has none, such as a picture.
    Check(objects->get_Item(i, &object));
    // A text without paragraphs fails to give its text until their collection is made, on the first read.
    if (ComPtr<IVQNTextObjectInstance> text_object; SUCCEEDED(object.As(&text_object))) {
      ComPtr<IVQNRuntimeParagraphs> paragraphs;
      Check(text_object->get_Paragraphs(&paragraphs));
    }
    Check(object->GetObjectText(&text));
    if (text) std::wcout << static_cast<const wchar_t*>(_bstr_t(text, /*fCopy=*/false)) << L'\n';
  }
}

void PrintPage(const VARIANT& epf_data) {
  ComPtr<IVQNEPFFactory> factory;
  ComPtr<IVQNPageObjectInstance> page;
  Check(CoCreateInstance(__uuidof(EPFFactory), nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)));
  Check(factory->GetPageObject(epf_data, &page));

  ComPtr<IVQNSectionInstances> sections;
  long count = 0;
  Check(page->get_SectionInstances(&sections));
  Check(sections->get_Count(&count));
  for (long i = 0; i < count; ++i) {
    ComPtr<IVQNSectionInstance> section;
    Check(sections->get_Item(i, &section));
    PrintSection(section.Get());
  }
}

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::wcerr << L"usage: page_text FILE.epf\n";
    return 2;
  }
  _setmode(_fileno(stdout), _O_U8TEXT);
  try {
    Check(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    PrintPage(ReadBytes(argv[1]));
    CoUninitialize();
    return 0;
  } catch (const _com_error& error) {
    const _bstr_t description = error.Description();
    std::wcerr << (description.length() ? static_cast<const wchar_t*>(description) : error.ErrorMessage()) << L'\n';
    return 1;
  }
}
