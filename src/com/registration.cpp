/*
 * Writes and removes the registry entries through which COM finds this module's classes and type
 * libraries. Before touching an entry, the code works out which file it points at, and a server
 * that yields to others leaves foreign entries alone. Registrar holds the server's description and
 * the module's path and does the work for one class or library at a time. The two functions at the
 * end run it over the whole server, classes first, then libraries, then the repair of imported
 * interfaces.
 */
#include "com/registration.h"

#include <shlwapi.h>

#include <algorithm>
#include <string>

#include "shared/lib/bstr.h"
#include "shared/lib/module_info.h"

namespace vellumar {
namespace {

using std::wstring;

// Keys are named from HKEY_CLASSES_ROOT.

void WriteValue(const wstring& key, const wstring& text, const wchar_t* name = nullptr) {
  // The size is in bytes and includes the terminator: "Both" takes (4 + 1) * 2 = 10.
  const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
  const LSTATUS status = RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), name, REG_SZ, text.c_str(), bytes);
  if (status != ERROR_SUCCESS) ThrowErrorAt(HRESULT_FROM_WIN32(status));
}

// WriteValue always stores a value, so a key that must exist without one is made here.
void WriteEmptyKey(const wstring& key) {
  HKEY created;
  const LSTATUS status = RegCreateKeyW(HKEY_CLASSES_ROOT, key.c_str(), &created);
  if (status != ERROR_SUCCESS) ThrowErrorAt(HRESULT_FROM_WIN32(status));
  RegCloseKey(created);
}

// The key's default value; empty when there is none.
wstring ReadValue(const wstring& key) {
  wstring text(UNICODE_STRING_MAX_CHARS, L'\0');
  auto bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  const LSTATUS status =
      RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, text.data(), &bytes);
  // Going through c_str ends the result at the terminator instead of keeping the whole buffer's
  // length. Any failure reads the same as a missing value.
  return status == ERROR_SUCCESS ? text.c_str() : L"";
}

// Removes the subkeys too. The status is ignored, so a key that does not exist is no error.
void DeleteKey(const wstring& key) { SHDeleteKeyW(HKEY_CLASSES_ROOT, key.c_str()); }

wstring TextOf(REFGUID guid) {
  // A GUID in braces has 38 characters, and the terminator makes 39.
  wchar_t text[39];
  StringFromGUID2(guid, text, std::size(text));
  return text;
}

// Whom a registration points at.
enum class Owner { kNobody, kThisModule, kAnother };

Owner OwnerOfFile(wstring file) {
  std::erase(file, L'"');
  // Paths are compared without case, after the quotes are gone. A file that can no longer be found
  // counts as nobody's, so a stale entry does not block a new registration.
  if (BstrEquals(file.c_str(), ModulePath(ThisModule()).c_str(), /*ignore_case=*/true)) return Owner::kThisModule;
  const bool exists = !file.empty() && SearchPathW(nullptr, file.c_str(), L".dll", 0, nullptr, nullptr) != 0;
  return exists ? Owner::kAnother : Owner::kNobody;
}

Owner OwnerOfClass(const wstring& clsid) {
  const wstring key = L"CLSID\\" + clsid;
  // This module registers no local server, and a command line is no path to look for.
  if (!ReadValue(key + L"\\LocalServer32").empty()) return Owner::kAnother;
  return OwnerOfFile(ReadValue(key + L"\\InprocServer32"));
}

// A ProgID belongs to whoever owns the class it names, so the answer depends on the class's key
// still being there.
Owner OwnerOfProgId(const wstring& prog_id) { return OwnerOfClass(ReadValue(prog_id + L"\\CLSID")); }

// Empty when the library is not registered.
wstring RegisteredPathOf(const TypeLibrary& library) {
  Bstr path;
  QueryPathOfRegTypeLib(library.id, library.major_version, library.minor_version, LOCALE_NEUTRAL, path.Out());
  return path.c_str();
}

Owner OwnerOfLibrary(const TypeLibrary& library) {
  wstring file = RegisteredPathOf(library);
  // A path may end in the number of a resource.
  const size_t last_non_digit = file.find_last_not_of(L"0123456789");
  // Turns C:\a\x.dll\2 into C:\a\x.dll. Digits that do not follow a backslash are part of the file
  // name and stay.
  if (last_non_digit != wstring::npos && file[last_non_digit] == L'\\') file.resize(last_non_digit);
  return OwnerOfFile(file);
}

// A class as the registry spells it.
struct ClassNames {
  explicit ClassNames(const ComClass& of)
      : clsid(TextOf(of.clsid)), description(wstring(of.name) + L" Class"), prog_id(of.ProgId()) {}

  wstring clsid;
  wstring description;
  wstring prog_id;
  // This initializer and the next read prog_id and clsid, so they must be declared after those
  // members.
  wstring versioned_prog_id = prog_id + L".2";
  wstring key = L"CLSID\\" + clsid;
};

class Registrar {
 public:
  explicit Registrar(const Server& server) : server_(server) {}

  void Register(const ComClass& made) const {
    const ClassNames names(made);
    // When the class is left to another owner, its ProgIDs are not written either.
    if (!MayReplace(OwnerOfClass(names.clsid))) return;

    for (const wstring& prog_id : {names.versioned_prog_id, names.prog_id}) {
      if (!MayReplace(OwnerOfProgId(prog_id))) continue;
      WriteValue(prog_id, names.description);
      WriteValue(prog_id + L"\\CLSID", names.clsid);
      // Only the version-independent name points on to the versioned one.
      if (prog_id == names.prog_id) WriteValue(prog_id + L"\\CurVer", names.versioned_prog_id);
    }

    // Clears the old key first, so subkeys that are not rewritten below, such as a LocalServer32,
    // do not survive.
    DeleteKey(names.key);
    WriteValue(names.key, names.description);
    WriteValue(names.key + L"\\ProgID", names.versioned_prog_id);
    WriteValue(names.key + L"\\VersionIndependentProgID", names.prog_id);
    WriteValue(names.key + L"\\InprocServer32", module_);
    WriteValue(names.key + L"\\InprocServer32", L"Both", L"ThreadingModel");
    if (made.library) {
      WriteEmptyKey(names.key + L"\\Programmable");
      WriteValue(names.key + L"\\TypeLib", TextOf(LibraryDeclaring(made).id));
    }
  }

  void Unregister(const ComClass& made) const {
    const ClassNames names(made);
    // The ProgIDs go before the class key. OwnerOfProgId looks through that key, and without it a
    // server that yields would find no owner and leave them behind.
    for (const wstring& prog_id : {names.versioned_prog_id, names.prog_id}) {
      if (MayRemove(OwnerOfProgId(prog_id))) DeleteKey(prog_id);
    }
    if (MayRemove(OwnerOfClass(names.clsid))) DeleteKey(names.key);
  }

  void RegisterLibrary(size_t index) const {
    if (!MayReplace(OwnerOfLibrary(*server_.libraries[index]))) return;
    auto [library, path] = LoadLibraryAt(index);
    // Keeps the trailing separator: C:\app\x.dll gives C:\app\.
    wstring help_folder = module_.substr(0, module_.find_last_of(L"\\/:") + 1);
    CheckHResultAt(RegisterTypeLib(library.Get(), path.data(), help_folder.data()));
  }

  void UnregisterLibrary(const TypeLibrary& library) const {
    if (!MayRemove(OwnerOfLibrary(library))) return;
    UnRegisterTypeLib(library.id, library.major_version, library.minor_version, LOCALE_NEUTRAL,
                      sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32);
  }

  // Registering or unregistering a library does the same to the interfaces copied into it. This gives them back.
  void RestoreImportedInterfaces() const {
    if (!server_.imported) return;
    wstring path = RegisteredPathOf(*server_.imported);
    ComPtr<ITypeLib> library;
    // An unregistered library has an empty path, fails to load and is skipped; a failure here is
    // not raised.
    if (SUCCEEDED(LoadTypeLibEx(path.c_str(), REGKIND_NONE, &library))) {
      RegisterTypeLib(library.Get(), path.data(), nullptr);
    }
  }

 private:
  bool MayReplace(Owner owner) const { return !server_.yields_to_others || owner != Owner::kAnother; }
  // Stricter than MayReplace: a yielding server may overwrite an entry that nobody owns, but
  // removes only its own.
  bool MayRemove(Owner owner) const { return !server_.yields_to_others || owner == Owner::kThisModule; }

  // A coclass whose main interface is imported is still declared in the module's own library.
  const TypeLibrary& LibraryDeclaring(const ComClass& made) const {
    // The fallback needs at least one library in the server's list.
    return std::ranges::count(server_.libraries, made.library) ? *made.library : *server_.libraries.front();
  }

  // An embedded library and its path. The first may also lie beside the module as a .tlb file.
  std::pair<ComPtr<ITypeLib>, wstring> LoadLibraryAt(size_t index) const {
    // Resources count from 1, so index 1 loads x.dll\2, while the bare module path stands for the
    // first.
    wstring path = index == 0 ? module_ : module_ + L'\\' + std::to_wstring(index + 1);
    ComPtr<ITypeLib> library;
    HRESULT result = LoadTypeLibEx(path.c_str(), REGKIND_NONE, &library);
    if (FAILED(result) && index == 0) {
      path = wstring(module_.c_str(), static_cast<const wchar_t*>(PathFindExtensionW(module_.c_str()))) + L".tlb";
      result = LoadTypeLibEx(path.c_str(), REGKIND_NONE, &library);
    }
    CheckHResultAt(result);
    return {library, path};
  }

  const Server& server_;
  const wstring module_ = ModulePath(ThisModule());
};

}  // namespace

void RegisterServer(const Server& server) {
  const Registrar registrar(server);
  for (const ComClass* made : server.classes) registrar.Register(*made);
  // Goes by index because LoadLibraryAt derives the resource number from it.
  for (size_t i = 0; i < server.libraries.size(); ++i) registrar.RegisterLibrary(i);
  registrar.RestoreImportedInterfaces();
}

void UnregisterServer(const Server& server) noexcept {
  AtBoundary<Boundary::kQuiet>([&] {
    const Registrar registrar(server);
    for (const ComClass* made : server.classes) registrar.Unregister(*made);
    for (const TypeLibrary* library : server.libraries) registrar.UnregisterLibrary(*library);
    // Has to come last, since any library removed above may have taken the imported interfaces
    // with it.
    registrar.RestoreImportedInterfaces();
  });
}

}  // namespace vellumar
