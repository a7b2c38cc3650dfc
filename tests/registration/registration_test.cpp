// What regsvr32 leaves in the registry. Every test ends with both DLLs registered again.

#include <process.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "shared/lib/module_info.h"
#include "shared/lib/resource_strings.h"
#include "shared/lib/satellite_search.h"
#include "support/client.h"
#include "support/type_browser.h"

namespace vellumar::test {
namespace {

using std::wstring;
using std::filesystem::path;
using testing::IsEmpty;

// Default values by key, and named values by "key:name".
using Keys = std::map<wstring, wstring>;

const path kFolder = path(ModulePath(nullptr)).parent_path();
const path kProduct = kFolder / L"vellumar.dll";
const path kCompanions = kFolder / L"vellumar_companions.dll";

void Regsvr32(const wchar_t* options, const path& server) {
  const wstring quoted = L'"' + server.wstring() + L'"';
  const wchar_t* const program = L"C:\\windows\\system32\\regsvr32.exe";
  ASSERT_EQ(_wspawnl(_P_WAIT, program, program, options, quoted.c_str(), nullptr), 0) << server;
}

void Register(const path& server) { Regsvr32(L"/s", server); }
void Unregister(const path& server) { Regsvr32(L"/s /u", server); }

wstring TextOf(REFGUID guid) {
  wchar_t text[39];
  StringFromGUID2(guid, text, std::size(text));
  return text;
}

void Collect(const wstring& name, Keys& keys) {
  HKEY key;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, name.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
  keys[name];
  wchar_t child[MAX_PATH], text[MAX_PATH];
  for (DWORD i = 0;; ++i) {
    DWORD length = MAX_PATH, bytes = sizeof text;
    if (RegEnumValueW(key, i, child, &length, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &bytes)) break;
    keys[length ? name + L':' + child : name] = text;
  }
  for (DWORD i = 0; RegEnumKeyW(key, i, child, MAX_PATH) == ERROR_SUCCESS; ++i) Collect(name + L'\\' + child, keys);
  RegCloseKey(key);
}

Keys KeysUnder(std::initializer_list<wstring> names) {
  Keys keys;
  for (const wstring& name : names) Collect(name, keys);
  return keys;
}

Keys KeysOf(const Class& of) { return KeysUnder({of.ProgId(), of.ProgId() + L".2", L"CLSID\\" + TextOf(of.clsid)}); }

wstring ValueOf(const wstring& key) { return KeysUnder({key})[key]; }

void SetValue(const wstring& key, const wstring& text) {
  ASSERT_EQ(RegSetValueW(HKEY_CLASSES_ROOT, key.c_str(), REG_SZ, text.c_str(), 0), ERROR_SUCCESS);
}

wstring PathOfLibrary(REFGUID id, WORD major, WORD minor) {
  Bstr file;
  QueryPathOfRegTypeLib(id, major, minor, LOCALE_NEUTRAL, file.Out());
  return file.c_str();
}

// Renames the type of the module's library resource, so that the system finds none there.
void HideTypeLibrary(const path& server) {
  std::fstream file(server, std::ios::in | std::ios::out | std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(file), {});
  const std::u16string_view counted_name = u"\7TYPELIB";
  const size_t place =
      bytes.rfind(reinterpret_cast<const char*>(counted_name.data()), bytes.npos, 2 * counted_name.size());
  ASSERT_NE(place, bytes.npos);
  file.seekp(place + 2).put('X');
}

void ExtractTypeLibrary(const path& server, const path& file) {
  const Library module(LoadLibraryW(server.c_str()));
  const auto bytes = ViewResource(module.get(), FindResourceW(module.get(), MAKEINTRESOURCEW(1), L"TYPELIB"));
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The error object of a search that fails three calls down, in the product's own code.
ComPtr<IErrorInfo> ErrorOfASearchWithoutAPath() {
  const auto tree = Create<IVQNGroupTree>(CLSID_GroupTree);
  ComPtr<IVQNGroupTree> subtree;
  EXPECT_EQ(tree->FindSubtreeByNodeID(Create<IVQNGroupTreeNodeID>(CLSID_GroupTreeNodeID).Get(), &subtree), E_FAIL);
  ComPtr<IErrorInfo> error;
  GetErrorInfo(0, &error);
  return error;
}

class Registration : public testing::Test {
 protected:
  void TearDown() override {
    std::filesystem::remove_all(scratch_);
    Register(kCompanions);
    Register(kProduct);
  }

  // A copy of a DLL in a folder whose name needs care.
  path Copied(const path& server) {
    std::filesystem::create_directories(scratch_);
    std::filesystem::copy_file(server, scratch_ / server.filename(), std::filesystem::copy_options::skip_existing);
    return scratch_ / server.filename();
  }

  const path scratch_ = std::filesystem::temp_directory_path() / L"Vellumar's 100% test";
};

TEST_F(Registration, WritesExactlyTheKeysOfEachClassAndRemovesThemAll) {
  const std::vector<Class> classes = ProductClasses();
  SetValue(L"CLSID\\" + TextOf(CLSID_ViewContext) + L"\\LeftOver", L"from an earlier version");
  const path server = Copied(kProduct);
  Register(server);

  for (const Class& of : classes) {
    const wstring clsid = TextOf(of.clsid), key = L"CLSID\\" + clsid, description = of.name + L" Class";
    const wstring prog_id = of.ProgId(), versioned = prog_id + L".2";
    const Keys expected = {
        {versioned, description},
        {versioned + L"\\CLSID", clsid},
        {prog_id, description},
        {prog_id + L"\\CLSID", clsid},
        {prog_id + L"\\CurVer", versioned},
        {key, description},
        {key + L"\\ProgID", versioned},
        {key + L"\\VersionIndependentProgID", prog_id},
        {key + L"\\Programmable", L""},
        {key + L"\\InprocServer32", server.wstring()},
        {key + L"\\InprocServer32:ThreadingModel", L"Both"},
        {key + L"\\TypeLib", L"{F2F7E7D3-9089-4769-86F5-3055DC827F77}"},
    };
    EXPECT_EQ(KeysOf(of), expected);
  }
  EXPECT_EQ(PathOfLibrary(LIBID_VELLUMARLib, 9, 2), server.wstring());

  Unregister(server);
  for (const Class& of : classes) EXPECT_THAT(KeysOf(of), IsEmpty());
  EXPECT_THAT(KeysUnder({L"TypeLib\\" + TextOf(LIBID_VELLUMARLib), L"Interface\\" + TextOf(IID_IQNViewContext)}),
              IsEmpty());
  Unregister(server);
}

TEST_F(Registration, TakesTheLibraryBesideAModuleThatHoldsNone) {
  const path server = Copied(kProduct), library = path(server).replace_extension(L".tlb");
  HideTypeLibrary(server);
  ExtractTypeLibrary(kProduct, library);
  Register(server);
  EXPECT_EQ(PathOfLibrary(LIBID_VELLUMARLib, 9, 2), library.wstring());
  Unregister(server);
  EXPECT_EQ(PathOfLibrary(LIBID_VELLUMARLib, 9, 2), L"");
}

TEST_F(Registration, ErrorsAreAChainOfPlacesWithTheCompanionsAndStandardObjectsWithout) {
  Unregister(kCompanions);
  Register(kProduct);
  const ComPtr<IErrorInfo> standard = ErrorOfASearchWithoutAPath();
  const wstring description = Get(standard, &IErrorInfo::GetDescription);
  EXPECT_FALSE(As<IQNErrorInfo>(standard));
  EXPECT_EQ(description, L"A group path must be a one-dimensional array.");
  EXPECT_EQ(Get(standard, &IErrorInfo::GetSource), L"vellumar.dll");

  Register(kCompanions);
  using I = IQNErrorInfo;
  std::set<long> lines;
  for (auto link = As<I>(ErrorOfASearchWithoutAPath()); link; link = Get(link, &I::get_InnerError)) {
    EXPECT_EQ(Get(link, &I::get_Description), description);
    EXPECT_EQ(Get(link, &I::get_SourceFile), L"src/vellumar/grouptree/group_tree.cpp");
    lines.insert(Get(link, &I::get_Line));
  }
  EXPECT_EQ(lines.size(), 3u);
}

TEST_F(Registration, LeavesTheImportedInterfacesToTheirOwnLibrary) {
  const wstring key = L"Interface\\" + TextOf(IID_Font) + L"\\TypeLib";
  Register(kProduct);
  EXPECT_EQ(ValueOf(key), TextOf(LIBID_kurptdefmodel));
  Unregister(kProduct);
  EXPECT_EQ(ValueOf(key), TextOf(LIBID_kurptdefmodel));
}

TEST_F(Registration, CompanionsYieldToAnotherServerForAsLongAsItExists) {
  const wstring key = L"CLSID\\" + TextOf(CLSID_QNErrorInfo) + L"\\InprocServer32";
  const path other = Copied(kCompanions);
  Unregister(kCompanions);
  EXPECT_THAT(KeysUnder({key, L"QuillonReports.QNErrorInfo", L"TypeLib\\" + TextOf(LIBID_kucommonmodel)}), IsEmpty());
  Register(other);

  for (const auto action : {Register, Unregister}) {
    action(kCompanions);
    EXPECT_EQ(ValueOf(key), other.wstring());
    EXPECT_EQ(ValueOf(L"QuillonReports.QNErrorInfo\\CLSID"), TextOf(CLSID_QNErrorInfo));
    EXPECT_EQ(PathOfLibrary(LIBID_kucommonmodel, 1, 0), other.wstring() + L"\\3");
  }

  std::filesystem::remove(other);
  Register(kCompanions);
  EXPECT_EQ(ValueOf(key), kCompanions.wstring());
  EXPECT_EQ(PathOfLibrary(LIBID_kucommonmodel, 1, 0), kCompanions.wstring() + L"\\3");
}

}  // namespace
}  // namespace vellumar::test
